#pragma once
// A teacher's comparison of a written answer with a drill's hidden answer. Case, spaces,
// punctuation and quotation marks do not count, the x-system ("cx") stands for its letter,
// and an answer line may offer alternatives. Differences are found word by word (an edit
// distance over words, adjacent swaps included), then letter by letter inside a changed word.
#include <string>
#include <string_view>
#include <vector>

namespace exercises {

// What the comparison takes as the answer of one answer line.
struct AnswerKey {
  // False when no rule can tell the answer apart: the learner compares and grades.
  bool checkable = false;
  // Every accepted answer, as course text: " / " separates whole answers, "a/b" two words
  // in the same place, "(x)" a part that may be left out, and "Short: Long sentence." offers
  // both the short answer and the sentence.
  std::vector<std::string> alternatives;
};

AnswerKey answerKeyFor(std::string_view answerLine);

enum class Verdict { Right, Near, Wrong };

enum class MarkKind {
  Same,
  Changed,  // the written word differs from the expected one
  Missing,  // an expected word not written
  Extra,    // a written word not expected
  Swapped,  // two neighbouring words in the wrong order (marked on both)
};

// One letter of a changed word: `expected` empty for an extra letter, `written` empty for
// a missing one.
struct LetterMark {
  MarkKind kind = MarkKind::Same;
  std::string expected;
  std::string written;
  bool operator==(const LetterMark&) const = default;
};

// One word of the alignment, as the answer and the learner wrote it (punctuation aside).
struct WordMark {
  MarkKind kind = MarkKind::Same;
  std::string expected;
  std::string written;
  std::vector<LetterMark> letters;  // only for Changed
  bool operator==(const WordMark&) const = default;
};

struct AnswerCheck {
  Verdict verdict = Verdict::Wrong;
  std::string answer;  // the alternative closest to what was written
  std::vector<WordMark> marks;
};

// `written` is course text as typed; an empty or blank answer is Wrong.
AnswerCheck checkAnswer(const AnswerKey& key, std::string_view written);

}  // namespace exercises
