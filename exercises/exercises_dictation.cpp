// "Diktaĵo" on the exercise page: the program reads out a sentence of the lessons reached,
// the learner writes it in the answer field, and it is checked as a drill answer. The
// sentence stands in the hidden answer field meanwhile, as a drill's answer does.
#include <algorithm>
#include <random>

#include "controls/course_labels.h"
#include "controls/widgets.h"
#include "dictation.h"
#include "exercises_page.h"
#include "platform/qt_text.h"
#include "text/data_file.h"
#include "text/data_file_names.h"

namespace exercises {

namespace {

const char* const kDictationTip =
    "Aŭskultu frazon el la lecionoj ĝis la elektita kaj skribu ĝin. "
    "F5 en la respondejo ripetas ĝin, Shift+F5 malrapide.";

}  // namespace

void ExercisesPage::buildDictationButton(QWidget* panel) {
  dictationButton = controls::make<QPushButton>(panel, "dictationButton", QRect(463, 150, 80, 28));
  dictationButton->setText(QString::fromUtf8("Diktaĵo"));
  dictationButton->setToolTip(QString::fromUtf8(kDictationTip));
  platform::connectHandler(dictationButton, &QPushButton::clicked, boundary_,
                           [this] { onDictation(); });
  // Beside "Resp", above it: in the chain between the question and the answer.
  setTabOrder(questionField, dictationButton);
  setTabOrder(dictationButton, answerField);
}

void ExercisesPage::tellNoSound(const std::string& why) {
  dictationButton->setToolTip(platform::toQt(why));
  platform_.messageDialog(why);
}

void ExercisesPage::onDictation() {
  const std::string missing = soundMissing ? soundMissing() : std::string();
  if (!missing.empty()) return tellNoSound(missing);
  const int lesson = std::max(1, shownLesson());
  if (!dictation_ || dictation_->lesson != lesson) {
    Dictation d;
    d.lesson = lesson;
    d.sentences = dictationSentences(text::readAllLines(text::kLessonFileName),
                                     text::readAllLines(kExerciseFileName), lesson);
    if (d.sentences.empty()) {
      platform_.messageDialog(
          controls::courseLiteral("Ainda não há frases para o ditado até esta lição."));
      return;
    }
    std::shuffle(d.sentences.begin(), d.sentences.end(), std::mt19937_64(platform_.randomSeed()));
    dictation_ = std::move(d);
    drillAnswer->field->onListen = [this](bool slowly) { sayDictation(slowly); };
  }
  nextDictation();
}

void ExercisesPage::nextDictation() {
  Dictation& d = *dictation_;
  d.sentence = d.sentences[d.next++ % d.sentences.size()];
  questionNumber->setText(QString::number(d.next));
  questionField->setText(
      QString::fromUtf8("Diktaĵo: aŭskultu kaj skribu (F5 denove, Shift+F5 malrapide)"));
  askHidden(d.sentence);
  drillAnswer->field->setFocus();
  sayDictation(false);
}

void ExercisesPage::sayDictation(bool slowly) {
  if (!dictation_) return;
  if (sayAloud) sayAloud(dictation_->sentence, slowly);
  // Sound found missing on the way: the round ends, and the button says why from now on.
  const std::string missing = soundMissing ? soundMissing() : std::string();
  if (missing.empty()) return;
  dictationButton->setToolTip(platform::toQt(missing));
  endDictation();
  if (state_.DrillPos > 0) showQuestion();
}

void ExercisesPage::endDictation() {
  if (!dictation_) return;
  dictation_.reset();
  drillAnswer->field->onListen = {};
}

}  // namespace exercises
