#pragma once
// The state the handlers share, created empty when the program starts; nothing of it is
// saved.
#include "exercises/exercise_state.h"
#include "lessons/lesson_state.h"
#include "quiz/quiz_state.h"
#include "text/data_file.h"

namespace app {

struct ModuleState {
  bool DeadKeyPending = false;
  // One text file open through it at a time: the exercise reader and the start-up check.
  text::DataFile sharedFile;
  lessons::LessonState lessons;
  exercises::ExerciseState exercises;
  quiz::QuizState quiz;
};

}  // namespace app
