/*
 * Checks what the learner wrote for a drill question and hands one grade to its owner. ask() makes
 * a key from the hidden line; a check compares the field with that key, calls reveal, which comes
 * back through answerShown(), and then shows the verdict and reports the grade. When the key is
 * not checkable nothing is compared: answerShown() brings up two buttons and the learner's click
 * gives the grade. attempted_ ties these paths together, since ask() clears it and both a check
 * and a shown answer set it.
 */
#include "drill_answer.h"

#include "answer_marks.h"
#include "controls/announcer.h"
#include "controls/course_labels.h"
#include "controls/fonts.h"
#include "controls/widgets.h"
#include "platform/qt_text.h"
#include "typing/x_system_entry.h"

namespace exercises {

using controls::courseLiteral;
using controls::FontFace;
namespace colors = controls::colors;

namespace {

// Dark on white, each readable on any theme since the labels bring their own background.
const QColor kRightColor{0, 110, 0};
const QColor kNearColor{150, 75, 0};
const QColor kWrongColor{180, 0, 0};
const QColor kMarkColor{180, 0, 0};
const QColor kOrderColor{0, 64, 160};

// The result goes into a rich text label, where an unescaped ampersand or angle bracket in course
// text would be read as markup.
QString html(const std::string& course) {
  return platform::toQt(course).toHtmlEscaped();
}

// A mark is underlined (missing or wrong) or struck through (extra), never colour alone.
QString marked(const std::string& course, const QColor& color, bool strike = false) {
  const QString tag = strike ? "s" : "u";
  return QString("<%1><b><font color=\"%2\">%3</font></b></%1>")
      .arg(tag, color.name(), html(course));
}

// Goes through the marks in order and writes the expected word, except for an extra one, where the
// learner's own is struck through. A Missing "la" followed by a Same "hundo" gives an underlined
// "la", a space and a plain "hundo".
QString markedAnswer(const AnswerCheck& check) {
  QStringList words;
  for (const WordMark& m : check.marks) {
    switch (m.kind) {
      case MarkKind::Same:
        words << html(m.expected);
        break;
      case MarkKind::Missing:
        words << marked(m.expected, kMarkColor);
        break;
      case MarkKind::Extra:
        words << marked(m.written, kMarkColor, true);
        break;
      case MarkKind::Swapped:
        words << marked(m.expected, kOrderColor);
        break;
      case MarkKind::Changed: {
        QString word;
        // Letters are joined without spaces, so the word stays whole: Same "k", Missing "a", Same
        // "t" reads "kat" with the "a" underlined. A letter that is neither Same nor Extra shows
        // what was expected, not what was written.
        for (const LetterMark& l : m.letters) {
          if (l.kind == MarkKind::Same) {
            word += html(l.expected);
          } else if (l.kind == MarkKind::Extra) {
            word += marked(l.written, kMarkColor, true);
          } else {
            word += marked(l.expected, kMarkColor);
          }
        }
        words << word;
        break;
      }
    }
  }
  return words.join(' ');
}

// Speaks the label's text, followed by its accessible description when there is one, so both must
// be set before the call.
void tellChanged(QLabel* verdict) {
  const QString said = verdict->accessibleDescription();
  controls::announce(verdict, said.isEmpty() ? verdict->text() : verdict->text() + ": " + said);
}

QPushButton* button(QWidget* parent, const char* name, const QRect& r, const char* caption,
                    const char* tip) {
  auto* b = controls::make<QPushButton>(parent, name, r);
  b->setText(QString::fromUtf8(caption));
  b->setToolTip(QString::fromUtf8(tip));
  return b;
}

}  // namespace

// The handlers capture this, so the object has to stay at one address while its widgets can send
// signals; a copy would leave them calling the first object.
DrillAnswer::DrillAnswer(QWidget* panel, platform::EventBoundary& boundary) {
  const QFont bold = controls::font(FontFace::Course, 9, true);
  caption = controls::label(panel, "writtenCaption", QRect(8, 262, 200, 20),
                            courseLiteral("Via respondo"), bold, colors::kYellow);
  field = controls::make<WrittenAnswerField>(panel, "writtenAnswer", QRect(8, 284, 447, 28));
  field->setFont(controls::font(FontFace::Exercise, 10));
  controls::setColors(field, colors::kWhite, colors::kBlack);
  field->setAccessibleName(QString::fromUtf8("Via respondo"));
  field->setToolTip(QString::fromUtf8(
      "Skribu vian respondon kaj premu la enigan klavon aŭ \"Kontrolu\". "
      "cx donas ĉ (x-sistemo); ^ aŭ ~ antaŭ c, g, h, j, s, u donas la supersignon."));
  caption->setBuddy(field);
  typing::addXSystemEntry(field, boundary);
  checkButton = button(panel, "checkButton", QRect(463, 284, 80, 28), "Kontrolu",
                       "Komparu vian respondon kun la ĝusta.");

  verdict = controls::label(panel, "verdictLabel", QRect(8, 318, 200, 26), "", bold, kRightColor);
  differences = controls::make<QLabel>(panel, "differenceView", QRect(8, 348, 535, 36));
  differences->setFont(controls::font(FontFace::Exercise, 10));
  differences->setTextFormat(Qt::RichText);
  differences->setWordWrap(true);
  differences->setAccessibleName(QString::fromUtf8("Diferencoj"));
  // A label does not paint its background by default; without the fill the dark verdict colours
  // would stand straight on the panel.
  for (QLabel* l : {verdict, differences}) {
    l->setAutoFillBackground(true);
    l->setContentsMargins(4, 0, 4, 0);
    l->hide();
  }
  controls::setColors(differences, colors::kWhite, colors::kBlack);
  knewButton = button(panel, "knewButton", QRect(216, 316, 110, 30), "Mi sciis",
                      "Mia respondo estis ĝusta.");
  notKnewButton = button(panel, "notKnewButton", QRect(334, 316, 120, 30), "Mi ne sciis",
                         "Mia respondo ne estis ĝusta.");
  knewButton->hide();
  notKnewButton->hide();

  platform::connectHandler(field, &QLineEdit::returnPressed, boundary, [this] { onCheck(); });
  platform::connectHandler(checkButton, &QPushButton::clicked, boundary, [this] { onCheck(); });
  platform::connectHandler(knewButton, &QPushButton::clicked, boundary,
                           [this] { onSelfGraded(true); });
  platform::connectHandler(notKnewButton, &QPushButton::clicked, boundary,
                           [this] { onSelfGraded(false); });
}

// Clears the texts as well as hiding them: a description or tooltip left on a hidden label would
// still hold the former answer's words.
void DrillAnswer::ask(const std::string& answerLine) {
  key_ = answerKeyFor(answerLine);
  attempted_ = false;
  field->clear();
  field->setPlaceholderText(key_.checkable ? QString() : QString::fromUtf8("Komparu mem"));
  hideOutcome();
  verdict->clear();
  // A set accessible name takes the place of the label's text for a screen reader, so the former
  // verdict's name must not outlast its question.
  verdict->setAccessibleName({});
  verdict->setAccessibleDescription({});
  differences->clear();
  differences->setAccessibleDescription({});
  differences->setToolTip({});
}

void DrillAnswer::hideOutcome() {
  for (QWidget* w :
       std::initializer_list<QWidget*>{verdict, differences, knewButton, notKnewButton})
    w->hide();
}

void DrillAnswer::setVisible(bool visible) {
  visible_ = visible;
  for (QWidget* w : std::initializer_list<QWidget*>{caption, field, checkButton})
    w->setVisible(visible);
  if (!visible) hideOutcome();
}

void DrillAnswer::onCheck() {
  if (!visible_) return;
  // Read before reveal(), since that call ends in answerShown(), which sets attempted_.
  const bool first = !attempted_;
  if (!key_.checkable) {
    if (reveal) reveal();  // the answer shown asks for the learner's grade
    return;
  }
  // A field of spaces counts as empty. Leaving before attempted_ is set keeps the attempt open and
  // the answer hidden.
  const std::string written = platform::fromQt(field->text());
  if (written.find_first_not_of(' ') == std::string::npos) return;  // writing is never required
  const AnswerCheck check = checkAnswer(key_, written);
  attempted_ = true;
  if (reveal) reveal();
  showCheck(check);
  // A later check still shows its own verdict but reports nothing: Wrong and then Right on one
  // question counts as Wrong.
  if (!first) return;
  switch (check.verdict) {
    case Verdict::Right:
      return graded(Grade::Right);
    case Verdict::Near:
      return graded(Grade::Near);
    case Verdict::Wrong:
      return graded(Grade::Wrong);
  }
}

void DrillAnswer::answerShown() {
  if (!key_.checkable && !attempted_ && visible_) {
    controls::setCourseText(verdict, courseLiteral("Komparu mem"));
    controls::setColors(verdict, colors::kWhite, colors::kBlack);
    verdict->show();
    knewButton->show();
    notKnewButton->show();
    tellChanged(verdict);
  }
  // Set for a checkable line too: after "Resp" a correct answer still gets its verdict but no
  // grade, and a second "Resp" cannot bring the grade buttons back.
  attempted_ = true;
}

void DrillAnswer::showCheck(const AnswerCheck& check) {
  const QColor color = check.verdict == Verdict::Right  ? kRightColor
                       : check.verdict == Verdict::Near ? kNearColor
                                                        : kWrongColor;
  controls::setCourseText(verdict, verdictCaption(check.verdict));
  controls::setColors(verdict, colors::kWhite, color);
  const std::string said = check.verdict == Verdict::Right ? "" : differencesSaid(check);
  // The verdict says the differences too, so a screen reader hears them with it.
  verdict->setAccessibleName(platform::toQt(verdictCaption(check.verdict)));
  verdict->setAccessibleDescription(platform::toQt(said));
  verdict->show();
  tellChanged(verdict);
  if (said.empty()) {
    differences->hide();
    return;
  }
  differences->setText(markedAnswer(check));
  differences->setAccessibleDescription(platform::toQt(said));
  differences->setToolTip(platform::toQt(said));
  differences->show();
}

// attempted_ is already set here, by the answerShown() that showed the buttons; hiding them leaves
// the learner one click per question.
void DrillAnswer::onSelfGraded(bool knew) {
  knewButton->hide();
  notKnewButton->hide();
  controls::setCourseText(verdict, courseLiteral(knew ? "Mi sciis" : "Mi ne sciis"));
  tellChanged(verdict);
  graded(knew ? Grade::Knew : Grade::DidNotKnow);
}

void DrillAnswer::graded(Grade grade) {
  if (onGraded) onGraded(grade);
}

}  // namespace exercises
