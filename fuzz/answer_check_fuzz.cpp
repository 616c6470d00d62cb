// The answer check on any answer line and any written answer (the input's first line and
// the rest): it ends, every alternative written as it stands is right, and the marks name
// every expected word once.
#include <string>

#include "exercises/answer_check.h"
#include "exercises/answer_marks.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::asText(data, size);
  const size_t cut = input.find('\n');
  const std::string_view line = input.substr(0, cut);
  const std::string_view written = cut == std::string_view::npos ? "" : input.substr(cut + 1);

  const exercises::AnswerKey key = exercises::answerKeyFor(line);
  FUZZ_CHECK(key.checkable == !key.alternatives.empty());
  const exercises::AnswerCheck check = exercises::checkAnswer(key, written);
  exercises::differencesSaid(check);
  size_t expectedMarks = 0;
  for (const exercises::WordMark& m : check.marks)
    expectedMarks += m.kind != exercises::MarkKind::Extra ? 1 : 0;
  const exercises::AnswerCheck asIs = exercises::checkAnswer(key, check.answer);
  if (key.checkable) {
    FUZZ_CHECK(asIs.verdict == exercises::Verdict::Right);
    FUZZ_CHECK(!check.marks.empty() || check.verdict == exercises::Verdict::Wrong);
    FUZZ_CHECK(expectedMarks == 0 || expectedMarks == asIs.marks.size());
  }
  return 0;
}
