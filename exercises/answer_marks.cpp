/*
 * Puts a checked answer into words: the verdict becomes a caption, and the marks, taken in the
 * answer's order, become Portuguese phrases. Literals with accented letters go through
 * text::fromUtf8, since the words they are joined to are already course text.
 */
#include "answer_marks.h"

#include "text/course_text.h"

namespace exercises {

namespace {

std::string quoted(const std::string& word) {
  return "\xAB" + word + "\xBB";  // « »
}

}  // namespace

std::string verdictCaption(Verdict verdict) {
  switch (verdict) {
    case Verdict::Right:
      return text::fromUtf8("Ĝuste!");
    case Verdict::Near:
      return text::fromUtf8("Preskaŭ ĝuste");
    case Verdict::Wrong:
      break;
  }
  return text::fromUtf8("Ne ĝuste");
}

std::string differencesSaid(const AnswerCheck& check) {
  std::string said;
  auto add = [&said](const std::string& phrase) {
    if (!said.empty()) said += "; ";
    said += phrase;
  };
  const auto& marks = check.marks;
  for (size_t i = 0; i < marks.size(); ++i) {
    const WordMark& m = marks[i];
    switch (m.kind) {
      case MarkKind::Same:
        break;
      case MarkKind::Missing:
        add("falta " + quoted(m.expected));
        break;
      case MarkKind::Extra:
        add("sobra " + quoted(m.written));
        break;
      case MarkKind::Changed:
        add(quoted(m.expected) + text::fromUtf8(" (você escreveu ") + quoted(m.written) + ")");
        break;
      case MarkKind::Swapped:
        // Swapped words come in pairs.
        if (i + 1 < marks.size() && marks[i + 1].kind == MarkKind::Swapped) {
          // For the answer "ne estas" written as "estas ne", the marks hold "ne" and then "estas",
          // so joining their expected words gives the right order.
          add(text::fromUtf8("a ordem é ") + quoted(m.expected + " " + marks[i + 1].expected));
          // Skips the partner, which would otherwise be paired again with a swap that follows
          // directly.
          ++i;
        }
        break;
    }
  }
  return said;
}

}  // namespace exercises
