#pragma once
// What the learner is told about a checked answer: the verdict's caption and, for a
// screen reader, the marked differences as words.
#include <string>

#include "answer_check.h"

namespace exercises {

// "Ĝuste!", "Preskaŭ ĝuste", "Ne ĝuste"; course text.
std::string verdictCaption(Verdict verdict);

// The differences in Portuguese, one phrase for each ("falta «la»", "sobra «granda»",
// "«hundon» (você escreveu «hundo»)", "a ordem é «ne estas»"), joined by "; "; course
// text, empty when there is none.
std::string differencesSaid(const AnswerCheck& check);

}  // namespace exercises
