#pragma once
// What the spaced review adds to the quiz tab: "Ripeto (N)" with the cards due today, the
// choice "Vortoj de la lecionoj" for new rounds, and the written answer of a card that asks
// the Portuguese, which stands over the option rows while such a card is asked.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "platform/event_boundary.h"
#include "typing/written_answer_field.h"

namespace quiz {

// How a written answer was judged: right, nearly right, or wrong.
enum class WrittenVerdict { Right, Near, Wrong };

class ReviewControls : public QObject {
  Q_OBJECT

 public:
  // Builds the controls on `page`, the written answer over `optionArea`.
  ReviewControls(QWidget* page, platform::EventBoundary& boundary, const QRect& optionArea);

  // "Ripeto (N)": the cards due today and the new ones the day still takes; disabled at 0.
  void showDue(int count, const QString& hint);
  // The choice stays open only once there are words of lessons reached to draw from.
  void offerLessonWords(bool possible, const QString& hint);
  bool lessonWordsChosen() const { return lessonWords->isEnabled() && lessonWords->isChecked(); }

  // Opens the written answer, empty and focused; the prompt already shows the Portuguese.
  void askWritten();
  // Closes it, for a round of five options.
  void closeWritten();
  bool writtenOpen() const { return !writtenPanel->isHidden(); }
  // The verdict and the answer expected (course text); the field takes no more input.
  void showVerdict(WrittenVerdict verdict, const std::string& expected);
  // What the learner is to write, above the field.
  void showWrittenHint(const std::string& course);

  QPushButton* dueButton;
  QCheckBox* lessonWords;
  QFrame* writtenPanel;
  QLabel* writtenHint;
  // Typed through the window's key filter (dead keys), with the x-system entry.
  typing::WrittenAnswerField* writtenField;
  QPushButton* checkButton;
  QLabel* verdictLine;

 signals:
  void dueReviewAsked();
  // The learner's answer as course text.
  void writtenAnswerGiven(const std::string& written);

 private:
  void submit();
};

}  // namespace quiz
