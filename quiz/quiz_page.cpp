/*
 * Builds the quiz page and takes a round from draw to score. The constructor creates the widgets
 * and connects them; a drawn round then fills the labels and leaves the position of its answer in
 * the shared QuizState. Choosing a row scores it from that state, updates either the score line or
 * the review tally, and locks the answer group until showRound() opens it again. Listeners hear of
 * draws and answers through signals, sent once the page already shows the result.
 */
#include "quiz_page.h"

#include "answer_score.h"

#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QStyle>

#include "controls/announcer.h"
#include "controls/clocks.h"
#include "controls/widgets.h"
#include "platform/qt_text.h"

namespace quiz {

using controls::courseLiteral;
using controls::FontFace;
namespace colors = controls::colors;

namespace {

// The signs' pictures: a cross for a wrong answer, a tick for a right one.
class SignPicture : public QWidget {
 public:
  SignPicture(QWidget* parent, bool right) : QWidget(parent), right_(right) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline is 2 wide and half of it falls outside the ellipse, so the inset keeps it from
    // being cut off. The 48 by 48 picture gets a circle 42 across.
    const QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
    p.setPen(QPen(colors::kWhite, 2));
    p.setBrush(right_ ? QColor(0, 150, 60) : QColor(170, 0, 0));
    p.drawEllipse(r);
    p.setPen(QPen(colors::kYellow, r.width() / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (right_) {
      // The points are fractions of the circle, so the tick scales with the widget: at 42 across
      // it starts at x = 3 + 42 * 0.25 = 13.5.
      QPainterPath tick;
      tick.moveTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.52);
      tick.lineTo(r.left() + r.width() * 0.43, r.top() + r.height() * 0.70);
      tick.lineTo(r.left() + r.width() * 0.76, r.top() + r.height() * 0.32);
      p.drawPath(tick);
    } else {
      const qreal a = 0.30, b = 0.70;
      p.drawLine(QPointF(r.left() + r.width() * a, r.top() + r.height() * a),
                 QPointF(r.left() + r.width() * b, r.top() + r.height() * b));
      p.drawLine(QPointF(r.left() + r.width() * b, r.top() + r.height() * a),
                 QPointF(r.left() + r.width() * a, r.top() + r.height() * b));
    }
  }

 private:
  bool right_;
};

// Both signs take the same rectangle, which works because showRound() hides the two of them and an
// answer then shows one. The picture is centred by hand: (150 - 48) / 2 = 51.
QFrame* sign(QWidget* parent, const char* name, const QColor& color, bool right,
             const std::string& caption) {
  auto* panel = controls::panel(parent, name, QRect(392, 150, 150, 96), color);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  auto* picture = new SignPicture(panel, right);
  picture->setGeometry(51, 6, 48, 48);
  controls::label(panel, "", QRect(4, 60, 142, 28), caption,
                  controls::font(FontFace::Course, 12, true), colors::kYellow, Qt::AlignCenter);
  panel->hide();
  return panel;
}

}  // namespace

// The state and the boundary are kept by reference, so both must outlive the page.
QuizPage::QuizPage(QWidget* parent, platform::EventBoundary& boundary, QuizState& state,
                   uint64_t seed)
    : QWidget(parent),
      boundary_(boundary),
      state_(state),
      random_(std::make_unique<QuizRandom>(seed)) {
  controls::setColors(this, QColor(255, 250, 235), colors::kBlack);
  const QFont course = controls::font(FontFace::Course, 9);
  const QFont bold = controls::font(FontFace::Course, 9, true);

  controls::shadowLabel(this, "RxLabel12", QRect(8, 2, 370, 26), "Praktiku vian vortaron",
                        controls::pixelFont(FontFace::Heading, 17, true), colors::kNavy,
                        QColor(180, 180, 180));
  prompt = controls::label(this, "Label3", QRect(8, 30, 380, 22),
                           courseLiteral("Por starti la demandaron, simple klaku sur la ĵetkubon!"),
                           bold, colors::kMaroon);

  die = controls::make<controls::Die>(this, "RxDice1", QRect(446, 6, 56, 56), 4);
  die->setToolTip("Musklaku sur la kubon kaj komencu vian ludon!");
  die->setAccessibleDescription("Premu la kubon kaj komencu vian ludon!");
  die->setAccessibleName(QString::fromUtf8("Ĵetkubo"));
  newQuestionButton = controls::make<QPushButton>(this, "BitBtn1", QRect(392, 70, 150, 30));
  newQuestionButton->setText("Nova Demando");
  newQuestionButton->setIcon(controls::lazyStyleIcon(QStyle::SP_BrowserReload));
  newQuestionButton->setToolTip("Musklaku sur la butonon kaj komencu vian ludon!");
  newQuestionButton->setAccessibleDescription("Premu la butonon kaj komencu vian ludon!");

  // Creates answerGroup, so it has to run before the click handler is set on the group below.
  buildOptionRows(course, bold);

  wrongSign = sign(this, "Panel10", QColor(200, 0, 0), false, courseLiteral("Ne ĝuste!"));
  rightSign = sign(this, "Panel11", colors::kNavy, true, "Tre bone!");

  auto* clock = controls::make<controls::AnalogClock>(this, "RxClock1", QRect(432, 256, 70, 70));
  clock->setAccessibleName(QString::fromUtf8("Horloĝo"));

  buildScoreLine(bold);

  resetButton = controls::make<QPushButton>(this, "Button1", QRect(8, 338, 170, 30));
  resetButton->setText("Purigu la rezultojn");
  resetButton->setAccessibleDescription("Nuligas la rezultojn de la ludo.");
  hiddenMemo = controls::make<QPlainTextEdit>(this, "Memo1", QRect(200, 338, 100, 30));
  hiddenMemo->hide();

  die->setOnClick(boundary_.handler([this] { onNewRound(); }));
  platform::connectHandler(newQuestionButton, &QPushButton::clicked, boundary_,
                           [this] { onNewRound(); });
  answerGroup->setOnClick(boundary_.handler([this] {
    // Clearing at a new round selects nothing and so runs nothing.
    if (answerGroup->itemIndex() >= 0) onAnswerChosen();
  }));
  platform::connectHandler(resetButton, &QPushButton::clicked, boundary_,
                           [this] { onResetScore(); });

  // Under "Nova Demando", above the signs.
  reviewButton = controls::make<QPushButton>(this, "reviewButton", QRect(392, 106, 150, 30));
  reviewButton->setText("Ripetu miajn erarojn");
  reviewButton->setAccessibleName("Ripetu miajn erarojn");
  // The page draws nothing for a review itself; it passes the click on, and a review round comes
  // back through showRound() with Round::Review.
  connect(reviewButton, &QPushButton::clicked, this, &QuizPage::reviewAsked);
  reviewScore = controls::make<QLabel>(this, "reviewScore", QRect(392, 142, 150, 40));
  reviewScore->setWordWrap(true);
  reviewScore->setAlignment(Qt::AlignCenter);
  reviewScore->setFont(bold);
  controls::setTextColor(reviewScore, colors::kNavy);
  reviewScore->hide();
  setTabOrder(newQuestionButton, reviewButton);  // the column of buttons under the die
  // Covers the area of the option rows, whose place a written answer takes: 5 rows of 48 make the
  // height of 240, and the labels end at x = 66 + 318 = 384 = 8 + 376.
  reviewControls = new ReviewControls(this, boundary_, QRect(8, 56, 376, 240));
}

void QuizPage::setOnKeyPress(controls::KeyPressHandler handler) {
  reviewControls->writtenField->setOnKeyPress(std::move(handler));
}

void QuizPage::focusNext() {
  // The cast gives both arms of the choice below one type, since a button and the die are
  // different classes.
  QPushButton* next = reviewControls->dueButton;
  (next->isEnabled() ? static_cast<QWidget*>(next) : die)->setFocus();
}

// With 3 left the button reads "Ripetu miajn erarojn (3)"; with 0 it loses the number and is
// disabled. That enabled state is what reviewOffered() reports, so nothing else should switch it.
void QuizPage::showReviewOffer(int64_t left, const QString& hint) {
  reviewButton->setEnabled(left > 0);
  reviewButton->setText(left > 0 ? QString("Ripetu miajn erarojn (%1)").arg(left)
                                 : QString("Ripetu miajn erarojn"));
  reviewButton->setAccessibleDescription(hint);
  reviewButton->setToolTip(hint);
}

// The ending follows the number asked, not the number right: 1 el 1 takes the singular, 1 el 2 the
// plural.
QString QuizPage::reviewSentence() const {
  return platform::toQt(courseLiteral("Ripeto: ")) +
         QString("%1 el %2 ").arg(reviewRight_).arg(reviewAsked_) +
         platform::toQt(courseLiteral(reviewAsked_ == 1 ? "ĝusta" : "ĝustaj"));
}

// The label keeps the tally with the message after it until the next review answer rewrites it,
// while the announcement carries the message alone.
void QuizPage::tellReviewDone(const QString& told) {
  reviewScore->setText(reviewSentence() + ". " + told);
  reviewScore->show();
  controls::announce(this, told);
}

void QuizPage::buildOptionRows(const QFont& course, const QFont& bold) {
  // Option rows: the answer item, the translation, and under it the reveal line.
  const int top = 56, rowH = 48;
  answerGroup = controls::make<controls::RadioGroup>(
      this, "RadioGroup2", QRect(8, top, 52, rowH * kSlots), "",
      std::vector<std::string>{"1.", "2.", "3.", "4.", "5."});
  answerGroup->setItemFont(bold);
  answerGroup->setAccessibleName("Respondoj");
  answerGroup->setArrowsChoose(false);     // an answer is final: the arrows only look
  answerGroup->alignRows(top + 16, rowH);  // each item level with its option (Label4 ...)
  const char* optionNames[kSlots] = {"Label4", "Label5", "Label118", "Label119", "Label120"};
  const char* revealNames[kSlots] = {"Label121", "Label122", "Label123", "Label124", "Label125"};
  for (size_t r = 0; r < kSlots; ++r) {
    // Row 2 starts at 56 + 2 * 48 = 152: its option runs from 158 to 178, its reveal from 178 to
    // 196, and row 3 begins at 200. A taller label needs a larger rowH.
    const int y = top + static_cast<int>(r) * rowH;
    options[r] = controls::label(this, optionNames[r], QRect(66, y + 6, 318, 20), "", course,
                                 colors::kBlack);
    reveals[r] = controls::label(this, revealNames[r], QRect(66, y + 26, 318, 18), "", course,
                                 colors::kNavy);
    // The labels are still empty here, so the buttons get their spoken names later, from
    // nameAnswers(), once a round has filled the options.
    options[r]->setBuddy(answerGroup->button(static_cast<int>(r)));
  }
}

void QuizPage::buildScoreLine(const QFont& bold) {
  const int sy = 310;
  int x = 8;
  // Each call places its label where the previous one ended, so the order of the calls is the
  // order on screen: the first part fills 8 to 132, and the right count starts at 132.
  auto part = [&](const char* name, const std::string& text, int w, const QColor& c) {
    auto* l = controls::label(this, name, QRect(x, sy, w, 20), text, bold, c);
    x += w;
    return l;
  };
  scoreHead_ = part("Label126", "Jen viaj rezultoj", 124, colors::kNavy);
  rightCount = part("RxLabel10", "000", 36, colors::kDeepRed);
  QLabel* in = part("Label127", "en", 20, colors::kNavy);
  roundCount = part("RxLabel11", "000", 40, colors::kDeepRed);
  QLabel* open = part("Label128", "(", 10, colors::kNavy);
  percentage = part("Label129", "0.00", 44, colors::kDeepRed);
  percentage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QLabel* close = part("Label130", " %)", 26, colors::kNavy);
  rightCount->setAlignment(Qt::AlignCenter);
  roundCount->setAlignment(Qt::AlignCenter);
  // A screen reader reads the line as one sentence, from its first part; the other parts
  // have nothing more to say.
  for (QLabel* rest : {rightCount, in, roundCount, open, percentage, close})
    rest->setAccessibleName(" ");
  // Comes last because the sentence is read from the count and percentage labels made above.
  nameScore();
}

void QuizPage::nameScore() {
  scoreHead_->setAccessibleName(scoreSentence());
}

void QuizPage::onNewRound() {
  // The die draws before the round and from the same generator, so for a given seed swapping the
  // two would change both the face and the question.
  die->setFace(controls::Die::nextFace(die->face(), random_->draw(5)));
  const QuizRound round = roundDraw_ ? roundDraw_(*random_) : DrawQuizRound(*random_);
  showRound(round);
  // Sent after showRound(), so a slot finds the new round already on the page.
  emit roundDrawn(round);
}

void QuizPage::showRound(const QuizRound& round, Round kind) {
  // Remembered until the answer comes, when it decides which of the two tallies counts it.
  round_ = kind;
  reviewControls->closeWritten();
  wrongSign->hide();
  rightSign->hide();
  // Set for review rounds too, since scoring reads the position from the state for both kinds.
  state_.AnswerPosition = round.answerPosition;
  controls::setCourseText(prompt, round.question);
  roundWord_ = round.question;
  for (size_t r = 0; r < kSlots; ++r) {
    controls::setCourseText(options[r], round.options[r]);
    controls::setCourseText(reveals[r], round.reveals[r]);
  }
  // Reads the option labels, so it must follow the loop that fills them.
  nameAnswers();
  // Undoes the lock left by the last answer or by a written card.
  answerGroup->setEnabled(true);
  answerGroup->clearSelection();
  // A round counts when it is shown, not when it is answered: draw one, skip it and draw another,
  // and the state holds 2. The label on the page catches up at the next answer.
  if (kind == Round::New) ++state_.RoundCount;
  for (QLabel* l : reveals) l->hide();
  controls::announce(this, prompt->text());
}

// Leaves the round count, the answer position and the round's kind alone, as the written field
// takes the answer. Disabling the group also stops the keys 1 to 5, which check for it.
void QuizPage::showWrittenRound(const std::string& question) {
  wrongSign->hide();
  rightSign->hide();
  controls::setCourseText(prompt, question);
  roundWord_ = question;
  answerGroup->clearSelection();
  answerGroup->setEnabled(false);
  reviewControls->askWritten();
  controls::announce(this, prompt->text());
}

void QuizPage::nameAnswers() {
  for (size_t r = 0; r < kSlots; ++r) {
    QRadioButton* item = answerGroup->button(static_cast<int>(r));
    const QString option = options[r]->text();
    // Gives "1. casa" for the first row with the option "casa", and just "1." when the option is
    // empty.
    item->setAccessibleName(option.isEmpty() ? item->text() : item->text() + " " + option);
  }
}

// Built from the labels' texts, so callers must set those first. The last percent sign has no
// digit after it and therefore stays as it is.
QString QuizPage::scoreSentence() const {
  return QString("Jen viaj rezultoj %1 en %2 (%3 %)")
      .arg(rightCount->text(), roundCount->text(), percentage->text());
}

void QuizPage::keyPressEvent(QKeyEvent* event) {
  // Key 3 gives row 2, and key 0 gives -1, which the range check below turns away along with
  // letters.
  const int row = event->key() - Qt::Key_1;
  // The keypad flag is masked out so that digits of the number pad count as well; with Ctrl, Alt
  // or Shift held the key goes on to the base class.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && row >= 0 && row < answerGroup->count() && answerGroup->isEnabled()) {
    // The focus moves first, because choosing the row leads to onAnswerChosen(), which sends the
    // focus on to the die and disables the group.
    answerGroup->button(row)->setFocus(Qt::ShortcutFocusReason);
    answerGroup->setItemIndex(row);
    return;
  }
  QWidget::keyPressEvent(event);
}

void QuizPage::onAnswerChosen() {
  const QString point = QLocale().decimalPoint();
  // The group counts rows from 0 and the scoring from 1, so the third row is passed as 3.
  const AnswerScore score = scoreAnswer(state_, answerGroup->itemIndex() + 1,
                                        point.isEmpty() ? '.' : point.at(0).toLatin1());
  QString tally;
  if (round_ == Round::New) {
    state_.CorrectCount = score.correctCount;
    // Written back because scoring may raise it: after a reset with the round still open it goes
    // from 0 to 1.
    state_.RoundCount = score.roundCount;
    rightCount->setText(QString::number(state_.CorrectCount));
    roundCount->setText(QString::number(state_.RoundCount));
    percentage->setText(QString::fromStdString(score.scoreText));
    nameScore();
    tally = scoreSentence();
  } else {
    // The review tally lives in the page and not in QuizState, so clearing the score does not
    // touch it.
    ++reviewAsked_;
    reviewRight_ += score.right ? 1 : 0;
    reviewScore->setText(reviewSentence());
    reviewScore->show();
    tally = reviewSentence();
  }
  (score.right ? rightSign : wrongSign)->show();
  // Done before the group is disabled: Qt moves the focus away from a widget that is being
  // disabled, and it could land on another control.
  die->setFocus();
  answerGroup->setEnabled(false);
  for (QLabel* l : reveals) l->show();
  controls::announce(
      this, (score.right ? QString("Tre bone!") : platform::toQt(courseLiteral("Ne ĝuste!"))) +
                " " + tally);
  // Sent last, so a slot that shows the next round at once is not overwritten by the steps above.
  emit answerChosen(score.right);
}

// Leaves the answer group and the answer position as they are, so a round still open can be
// answered after the reset.
void QuizPage::onResetScore() {
  state_.RoundCount = 0;
  state_.CorrectCount = 0;
  rightCount->setText("0");
  roundCount->setText("0");
  wrongSign->hide();
  rightSign->hide();
  nameScore();
}

}  // namespace quiz
