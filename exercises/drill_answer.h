#pragma once
// Under the drill: the learner's answer, checked on Return or "Kontrolu", then the hidden
// answer revealed with the verdict and the differences marked, in colour and, for a
// screen reader, as words. A line no rule can check says "Komparu mem" and the learner
// grades it ("Mi sciis" / "Mi ne sciis"). Until the answer is checked or shown, nothing
// here holds, shows or says any of it.
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>

#include "answer_check.h"
#include "platform/event_boundary.h"
#include "typing/written_answer_field.h"

namespace exercises {

// How the learner did on one question.
enum class Grade { Right, Near, Wrong, Knew, DidNotKnow };

class DrillAnswer {
 public:
  DrillAnswer(QWidget* panel, platform::EventBoundary& boundary);

  // A new question whose hidden answer is `answerLine`: the field empties, the verdict goes.
  void ask(const std::string& answerLine);
  // The hidden answer was shown ("Resp", or a check): a check from now on is no longer an
  // attempt, and a line no rule checks asks the learner for a grade.
  void answerShown();
  void setVisible(bool visible);

  void onCheck();
  void onSelfGraded(bool knew);

  // Reveals the hidden answer as "Resp" does.
  std::function<void()> reveal;
  // Once per question, for the first check or self-grade made before the answer was shown.
  std::function<void(Grade grade)> onGraded;

  QLabel* caption;
  typing::WrittenAnswerField* field;
  QPushButton* checkButton;
  QLabel* verdict;
  QLabel* differences;
  QPushButton* knewButton;
  QPushButton* notKnewButton;

 private:
  void showCheck(const AnswerCheck& check);
  void hideOutcome();  // the verdict, the marks and the grade buttons
  void graded(Grade grade);

  AnswerKey key_;
  bool attempted_ = false;  // checked, graded or shown: later checks are not recorded
  bool visible_ = true;
};

}  // namespace exercises
