/*
 * Runs the exercise page: choosing a lesson or set loads its blocks, shows them as a reading or a
 * drill, and lets the learner step through the questions. onSetChosen() fills the shared
 * ExerciseState through loadExerciseSet() before showExerciseBlocks() reads it, and announceSet()
 * then tells listeners what is on view. A drill's answer lies in its field from the start, white
 * on white, until onShowAnswer() colours it; a check in DrillAnswer takes the same road. While a
 * dictation round is open, the same fields and buttons serve its sentences, and the drill's grade
 * and answer signals are held back.
 */
#include "exercises_page.h"

#include "controls/announcer.h"

#include <QRadioButton>

#include "controls/widgets.h"
#include "platform/qt_text.h"

namespace exercises {

using controls::courseLiteral;
using controls::FontFace;
namespace colors = controls::colors;

namespace {

std::vector<std::string> lessonItems() {
  std::vector<std::string> items;
  for (int i = 1; i <= 12; ++i) items.push_back("Leciono " + std::to_string(i));
  return items;
}

std::vector<std::string> setItems() {
  std::vector<std::string> items;
  for (int i = 1; i <= 10; ++i) items.push_back(std::to_string(i));
  return items;
}

}  // namespace

ExercisesPage::ExercisesPage(QWidget* parent, platform::EventBoundary& boundary,
                             platform::Platform& platform, ExerciseState& state,
                             text::DataFile& dataFile)
    : QWidget(parent),
      boundary_(boundary),
      platform_(platform),
      state_(state),
      dataFile_(dataFile) {
  auto* panel4 = controls::panel(this, "Panel4", QRect(0, 0, 549, 390), colors::kMaroon);
  const QFont course = controls::font(FontFace::Course, 9);
  const QFont courseBold = controls::font(FontFace::Course, 9, true);

  lessonSelector = controls::make<controls::ComboBox>(panel4, "ComboBox1", QRect(8, 16, 150, 26),
                                                      lessonItems(), "Elektu la lecionon");
  lessonSelector->setFont(courseBold);
  lessonSelector->setToolTip("Musklakante, vi elektas la deziratan lecionon");
  controls::nameComboBox(lessonSelector, "Leciono");
  lessonSelector->setAccessibleDescription("Elektu la deziratan lecionon.");

  setSelector = controls::make<controls::RadioGroup>(panel4, "RadioGroup4", QRect(166, 2, 377, 46),
                                                     "Ekzercaro", setItems(), 10);
  setSelector->setFont(courseBold);
  setSelector->setItemFont(courseBold);
  controls::setCaptionColor(setSelector, colors::kYellow);
  setSelector->setToolTip("Klaku sur la numeron por elekti la ekzercaron.");
  setSelector->setAccessibleDescription("Elektu la numeron de la ekzercaro.");

  setHeading = controls::label(panel4, "Label1", QRect(8, 52, 535, 22), "",
                               controls::font(FontFace::Course, 10, true), colors::kYellow);

  readingView = controls::make<controls::LineView>(panel4, "RText2", QRect(8, 78, 535, 304));
  readingView->setFont(course);
  readingView->setAccessibleName("Legoteksto");

  const QFont exercise = controls::font(FontFace::Exercise, 10);
  questionCaption = controls::label(panel4, "RxLabel7", QRect(8, 96, 200, 20), "Demando",
                                    courseBold, colors::kYellow);
  questionField = controls::make<QLineEdit>(panel4, "Edit1", QRect(8, 118, 535, 28));
  answerCaption = controls::label(panel4, "RxLabel9", QRect(8, 160, 200, 20), "Respondo",
                                  courseBold, colors::kYellow);
  answerField = controls::make<QLineEdit>(panel4, "Edit2", QRect(8, 182, 447, 28));
  for (QLineEdit* e : {questionField, answerField}) {
    e->setReadOnly(true);
    e->setFont(exercise);
    e->setText(" ");
  }
  questionField->setAccessibleName("Demando");
  answerField->setAccessibleName("Respondo");
  controls::setColors(questionField, colors::kWhite, colors::kBlack);
  controls::setColors(answerField, colors::kWhite, colors::kWhite);
  answerField->setToolTip("Klaku sur la apuda butono \"RESP\" por vidi la respondon");
  answerField->setAccessibleDescription("Premu la apudan butonon \"RESP\" por vidi la respondon.");

  answerButton = controls::make<QPushButton>(panel4, "btResp", QRect(463, 182, 80, 28));
  answerButton->setText("Resp");
  answerButton->setToolTip("Klaku por vidi la respondon.");
  answerButton->setAccessibleDescription("Premu por vidi la respondon.");

  questionNumber = controls::label(panel4, "Label2", QRect(8, 226, 60, 28), "",
                                   controls::font(FontFace::Course, 12, true), colors::kYellow);
  nextButton = controls::make<QPushButton>(panel4, "btOutra", QRect(463, 222, 80, 36));
  nextButton->setText(QString::fromUtf8("↓"));  // the downward arrow
  nextButton->setFont(controls::font(FontFace::Window, 16, true));
  nextButton->setToolTip("Al la sekvanta demando.");
  nextButton->setAccessibleName("Sekvanta demando");

  setSelector->setOnClick(boundary_.handler([this] { onSetChosen(); }));
  lessonSelector->setOnChange(boundary_.handler([this] { onLessonChosen(); }));
  platform::connectHandler(nextButton, &QPushButton::clicked, boundary_,
                           [this] { onNextQuestion(); });
  platform::connectHandler(answerButton, &QPushButton::clicked, boundary_,
                           [this] { onShowAnswer(); });
  drillAnswer = std::make_unique<DrillAnswer>(panel4, boundary_);
  drillAnswer->reveal = [this] { onShowAnswer(); };
  drillAnswer->onGraded = [this](Grade grade) {
    // A load that showed no drill leaves the question on view but no item to grade.
    if (!dictation_ && state_.DrillPos > 0)
      emit answerGraded(state_.ExerciseKey, state_.item(state_.DrillPos), grade);
  };
  // Comes after the question and answer fields exist, because the button is put between them in
  // the tab order.
  buildDictationButton(panel4);
  connect(lessonSelector, &QComboBox::currentIndexChanged, this, &ExercisesPage::lessonShown);
  connect(lessonSelector, &QComboBox::editTextChanged, this, &ExercisesPage::lessonShown);
}

// Turns the zero-based index into a lesson number; with no lesson chosen, -1 becomes 0, which
// onDictation() raises to 1.
int ExercisesPage::shownLesson() const {
  return lessonSelector->itemIndex() + 1;
}

// The plain colour comes from the group, not from a button, whose palette may still hold the
// colour of an earlier mark.
void ExercisesPage::showSetMarks(const std::vector<SetMark>& marks) {
  // The ten numbers stand too close for a picture: the mark is the number's colour, and
  // for those who cannot tell the colours apart, a line under it (opened) or lines under
  // and over it (done).
  const QColor plain = setSelector->palette().color(QPalette::WindowText);
  for (int i = 0; i < setSelector->count(); ++i) {
    // A short list clears the rest: with three marks, the numbers from 4 on get None and lose an
    // earlier mark.
    const SetMark m =
        i < static_cast<int>(marks.size()) ? marks[static_cast<size_t>(i)] : SetMark::None;
    QRadioButton* b = setSelector->button(i);
    const bool done = m == SetMark::Done, opened = m == SetMark::Opened;
    b->setProperty(kSetMarkProperty, done ? "done" : opened ? "opened" : "");
    QPalette p = b->palette();
    p.setColor(QPalette::WindowText, done     ? QColor(150, 240, 150)
                                     : opened ? QColor(255, 255, 255)
                                              : plain);
    b->setPalette(p);
    QFont f = b->font();
    f.setUnderline(done || opened);
    f.setOverline(done);
    b->setFont(f);
    b->setAccessibleDescription(done ? "farita" : opened ? "malfermita" : "");
    // Unmarked numbers keep the group's hint.
    b->setToolTip(done     ? QString::fromUtf8("Finita ekzercaro: ĉiuj respondoj viditaj "
                                                   "(verda numero inter du strekoj)")
                  : opened ? QString::fromUtf8("Malfermita ekzercaro (blanka kaj substrekita "
                                               "numero)")
                           : QString());
  }
}

// Needs the selectors and state_ already set by the load. The last block decides, as it does for
// what is visible, so a reading after a drill reports a count of 0.
void ExercisesPage::announceSet(const std::vector<ExerciseBlock>& blocks) {
  const bool drill = !blocks.empty() && blocks.back().drill;
  emit setShown(shownLesson(), setSelector->itemIndex() + 1, !blocks.empty(),
                drill ? state_.DrillCount : 0);
}

// Tells listeners about a start-up set the first time the page is shown, since applyStartUp() may
// have laid it out while the page was hidden. A set chosen before that drops it, so it is told
// once or not at all.
void ExercisesPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!startUpUnseen_) return;
  const std::vector<ExerciseBlock> blocks = std::move(*startUpUnseen_);
  // Moving the blocks out leaves the optional engaged, so it needs the reset; doing that before
  // the signal keeps a listener that shows the page from causing a second one.
  startUpUnseen_.reset();
  announceSet(blocks);
}

std::vector<QWidget*> ExercisesPage::drillControls() const {
  return {questionField, answerField,     questionNumber, nextButton,
          answerButton,  questionCaption, answerCaption};
}

// The colour is the whole record of whether the answer is hidden: text equal to the field's base
// means hidden, so a call with white hides and one with maroon reveals.
void ExercisesPage::setAnswerColor(const QColor& c) {
  QPalette p = answerField->palette();
  p.setColor(QPalette::Text, c);
  answerField->setPalette(p);
  // Hidden, the answer is not told to a screen reader either, nor copied out of the field.
  answerField->setEchoMode(c == p.color(QPalette::Base) ? QLineEdit::NoEcho : QLineEdit::Normal);
}

// Gives the text whether or not it has been revealed; answerRevealed() tells the two apart.
std::string ExercisesPage::shownAnswer() const {
  return platform::fromQt(answerField->text());
}

bool ExercisesPage::answerRevealed() const {
  return answerField->palette().color(QPalette::Text) !=
         answerField->palette().color(QPalette::Base);
}

// Positions count from 1 and a question's answer follows it: DrillPos 3 shows item 3 and hides
// item 4. DrillPos must be at least 1, as item(0) makes at() throw.
void ExercisesPage::showQuestion() {
  questionNumber->setText(QString::number(state_.QuestionNumber));
  questionField->setText(platform::toQt(state_.item(state_.DrillPos)));
  askHidden(state_.item(state_.DrillPos + 1));
}

// Shared by drill and dictation. The field goes white before the new text enters it, so a colour
// left from a revealed answer cannot show the next one.
void ExercisesPage::askHidden(const std::string& answer) {
  setAnswerColor(colors::kWhite);
  answerField->setText(platform::toQt(answer));
  drillAnswer->ask(answer);
}

void ExercisesPage::onSetChosen() {
  if (lessonSelector->itemIndex() < 0)
    platform_.messageDialog(
        courseLiteral("Escolha primeiro a lição antes da seqüência de exercícios"));
  // The reading is cleared once the file is open, so a failed open leaves the old text on view.
  const std::vector<ExerciseBlock> blocks =
      loadExerciseSet(state_, dataFile_, lessonSelector->itemIndex(), setSelector->itemIndex(),
                      [this] { readingView->clearLines(); });
  startUpUnseen_.reset();
  endDictation();
  showExerciseBlocks(blocks);
  announceSet(blocks);
}

// Shows a set that was loaded elsewhere, without reading the file. The selectors go first because
// announceSet() takes its lesson and set numbers from them.
void ExercisesPage::applyStartUp(const StartUp& startUp) {
  if (startUp.lessonChosen) lessonSelector->selectItem(0);
  if (startUp.setChosen) setSelector->selectItem(0);
  if (!startUp.blocks) return;
  showExerciseBlocks(*startUp.blocks);
  if (isVisible()) {
    announceSet(*startUp.blocks);
  } else {
    startUpUnseen_ = startUp.blocks;
  }
}

void ExercisesPage::showExerciseBlocks(const std::vector<ExerciseBlock>& blocks) {
  // Every block of the key shows in file order; the last one decides what is visible.
  for (const ExerciseBlock& block : blocks) {
    if (block.title) controls::setCourseText(setHeading, *block.title);
    for (QWidget* w : drillControls()) w->setVisible(block.drill);
    dictationButton->setVisible(block.drill);
    readingView->setVisible(!block.drill);
    drillAnswer->setVisible(block.drill);
    if (block.drill) {
      showQuestion();
    } else {
      // Lines are added, not replaced: two readings under one key stand one below the other, and
      // the clearing is left to the load in onSetChosen().
      readingView->appendLines(block.items);
    }
  }
}

void ExercisesPage::onLessonChosen() {
  // Choosing another lesson while set 1 is chosen reloads set 1 of the new lesson; typing
  // into the field chooses no lesson and so reloads nothing.
  if (setSelector->itemIndex() == 0) {
    if (lessonSelector->itemIndex() < 0) return;
    onSetChosen();
    return;
  }
  setSelector->setItemIndex(0);
}

// A dictation round leaves DrillPos alone, so the drill can resume at its question. With six items
// the drill goes 1, 3, 5 and back to 1, as the answer to 7 would lie at 8.
void ExercisesPage::onNextQuestion() {
  if (dictation_) return nextDictation();
  const DrillPosition next =
      NextDrillQuestion(state_.DrillPos, state_.QuestionNumber, state_.DrillCount);
  state_.DrillPos = next.pos;
  state_.QuestionNumber = next.number;
  showQuestion();
}

// Reached from "Resp" and from a check. The answer is announced before answerShown(), which may
// announce a request to compare, so the two are heard in that order.
void ExercisesPage::onShowAnswer() {
  setAnswerColor(colors::kMaroon);
  controls::announce(this, "Respondo: " + answerField->text().trimmed());
  drillAnswer->answerShown();
  // During dictation state_ still describes the drill, so its question number would be credited
  // with an answer that was not shown.
  if (!dictation_) emit answerShown(state_.QuestionNumber);
}

}  // namespace exercises
