// Prints, for every drill item of an exercise file, what the answer check takes as its
// answer, or that the learner grades it, then the share of each. Exits non-zero when
// fewer than 85 % of the items can be checked.
#include <cstdio>
#include <exception>

#include "exercises/answer_check.h"
#include "exercises/drill_items.h"
#include "text/course_text.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s EXERCISE-FILE\n", argv[0]);
    return 2;
  }
  try {
    const auto items = exercises::courseDrillItems(argv[1]);
    size_t checkable = 0;
    for (const exercises::DrillItem& item : items) {
      const exercises::AnswerKey key = exercises::answerKeyFor(item.answer);
      checkable += key.checkable ? 1 : 0;
      std::printf("%s  %s\n", item.setKey.c_str(), text::toUtf8(item.question).c_str());
      if (!key.checkable) {
        std::printf("    self-graded: %s\n", text::toUtf8(item.answer).c_str());
        continue;
      }
      for (const std::string& a : key.alternatives)
        std::printf("    = %s\n", text::toUtf8(a).c_str());
    }
    const size_t all = items.size();
    const double share =
        all ? 100.0 * static_cast<double>(checkable) / static_cast<double>(all) : 0;
    std::printf("\n%zu drill items: checkable %zu (%.1f %%), self-graded %zu (%.1f %%)\n", all,
                checkable, share, all - checkable, all ? 100.0 - share : 0.0);
    return share >= 85.0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
}
