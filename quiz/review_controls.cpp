/*
 * Builds the controls that the spaced review adds to the quiz page and passes the learner's
 * actions on as signals. A written card goes through askWritten(), submit() and showVerdict(): the
 * first opens an empty panel, the second sends out the typed text, the third locks the field until
 * askWritten() opens it again. Judging is left to the receiver of writtenAnswerGiven. submit()
 * decides from the panel's hidden state and the field's read-only flag whether an answer may go
 * out.
 */
#include "review_controls.h"

#include "controls/announcer.h"
#include "controls/widgets.h"
#include "platform/qt_text.h"
#include "typing/written_answer_field.h"
#include "typing/x_system_entry.h"

namespace quiz {

namespace colors = controls::colors;

namespace {

QString qt(const char* utf8) {
  return QString::fromUtf8(utf8);
}

}  // namespace

ReviewControls::ReviewControls(QWidget* page, platform::EventBoundary& boundary,
                               const QRect& optionArea)
    : QObject(page) {
  const QFont course = controls::font(controls::FontFace::Course, 9);
  const QFont bold = controls::font(controls::FontFace::Course, 9, true);

  // Below the clock, level with "Purigu la rezultojn".
  dueButton = controls::make<QPushButton>(page, "dueReviewButton", QRect(392, 338, 150, 30));
  dueButton->setText("Ripeto (0)");
  dueButton->setEnabled(false);
  connect(dueButton, &QPushButton::clicked, this, &ReviewControls::dueReviewAsked);

  lessonWords = controls::make<QCheckBox>(page, "lessonWordsChoice", QRect(186, 342, 200, 22));
  lessonWords->setText("Vortoj de la lecionoj");
  lessonWords->setFont(course);
  lessonWords->setEnabled(false);

  writtenPanel = controls::make<QFrame>(page, "writtenPanel", optionArea);
  writtenPanel->setAccessibleName(qt("Skribu la respondon"));
  writtenPanel->setAutoFillBackground(true);  // the options of the round before stay under it
  writtenHint = controls::label(writtenPanel, "writtenHint", QRect(4, 8, 360, 20),
                                controls::courseLiteral("Escreva a palavra em Esperanto:"), course,
                                colors::kNavy);
  writtenField = controls::make<typing::WrittenAnswerField>(writtenPanel, "writtenField",
                                                            QRect(4, 34, 260, 26));
  writtenField->setFont(bold);
  writtenField->setAccessibleName(qt("Via respondo"));
  writtenField->setToolTip(
      qt("Skribu la respondon kaj premu la enigan klavon aŭ \"Kontrolu\". cx validas por ĉ."));
  typing::addXSystemEntry(writtenField, boundary);
  checkButton = controls::make<QPushButton>(writtenPanel, "checkButton", QRect(272, 32, 96, 30));
  checkButton->setText("Kontrolu");
  verdictLine = controls::label(writtenPanel, "verdictLine", QRect(4, 72, 364, 60), "", bold,
                                colors::kMaroon);
  verdictLine->setWordWrap(true);
  // An explicit hide keeps the panel closed when the page is shown; Qt would otherwise show it
  // together with its parent.
  writtenPanel->hide();
  connect(checkButton, &QPushButton::clicked, this, &ReviewControls::submit);
  // Disabling the button does not stop the Return key, so submit() makes its own check for both
  // ways in.
  connect(writtenField, &QLineEdit::returnPressed, this, &ReviewControls::submit);
}

void ReviewControls::showDue(int count, const QString& hint) {
  dueButton->setText(QString("Ripeto (%1)").arg(count));
  dueButton->setAccessibleName(dueButton->text());
  dueButton->setEnabled(count > 0);
  dueButton->setToolTip(hint);
}

void ReviewControls::offerLessonWords(bool possible, const QString& hint) {
  // Disabling leaves a tick in place. lessonWordsChosen() asks for enabled and ticked, so the tick
  // counts again once the choice is possible.
  lessonWords->setEnabled(possible);
  lessonWords->setToolTip(hint);
}

void ReviewControls::askWritten() {
  writtenField->clear();
  // Undoes the lock that showVerdict() left; without this and the next line a second written card
  // could not be answered.
  writtenField->setReadOnly(false);
  checkButton->setEnabled(true);
  verdictLine->clear();
  writtenPanel->show();
  // Puts the panel above its sibling widgets, whatever order the page built them in.
  writtenPanel->raise();
  writtenField->setFocus();
}

void ReviewControls::closeWritten() {
  writtenPanel->hide();
}

void ReviewControls::showVerdict(WrittenVerdict verdict, const std::string& expected) {
  writtenField->setReadOnly(true);
  checkButton->setEnabled(false);
  const QString answer = platform::toQt(expected);
  const QString text = (verdict == WrittenVerdict::Right  ? qt("Certo! ")
                        : verdict == WrittenVerdict::Near ? qt("Quase certo. A resposta: ")
                                                          : qt("Não está certo. A resposta: ")) +
                       answer;
  verdictLine->setText(text);
  // A near miss shares the maroon of a wrong answer, so the wording alone tells the two apart.
  controls::setTextColor(verdictLine,
                         verdict == WrittenVerdict::Right ? colors::kGreen : colors::kMaroon);
  verdictLine->setAccessibleName(text);
  controls::announce(writtenPanel, text);
}

void ReviewControls::showWrittenHint(const std::string& course) {
  controls::setCourseText(writtenHint, course);
}

void ReviewControls::submit() {
  // Read-only means the verdict is already out: a further Return then sends nothing, and one card
  // is not answered twice.
  if (!writtenOpen() || writtenField->isReadOnly()) return;
  emit writtenAnswerGiven(platform::fromQt(writtenField->text()));
}

}  // namespace quiz
