/*
 * Gathers the Esperanto sentences fit for dictation from two sources: the example lines of lesson
 * pages, then the text of reading blocks. Both passes cut a line down to its Esperanto and hand it
 * to addSentences, which splits it, filters with hearable and drops repeats through one shared
 * set. Sentences are kept by lesson, so the result runs in lesson order, page examples before
 * reading text. A sentence found twice stays where it was met first.
 */
#include "dictation.h"

#include <algorithm>
#include <set>

#include "text/course_text.h"

namespace exercises {

namespace {

constexpr size_t kFewestWords = 3;
constexpr size_t kMostWords = 12;
const std::string kDash = "\x97";  // — in the course encoding

// The lesson of a key line ("*0305..."), 0 for any other line.
int lessonOfKey(const std::string& line) {
  if (line.size() < 5 || line[0] != '*') return 0;
  for (size_t i = 1; i < 5; ++i)
    if (line[i] < '0' || line[i] > '9') return 0;
  // Four digits must follow the star, but only the first two count: "*0305" gives 3. "*0012" gives
  // 0, the same as a line without a key.
  return (line[1] - '0') * 10 + (line[2] - '0');
}

bool hearable(const std::string& s) {
  if (s.empty() || !text::isCourseLetter(static_cast<unsigned char>(s.front()))) return false;
  const char last = s.back();
  if (last != '.' && last != '!' && last != '?') return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b >= '0' && b <= '9') || std::string("()[]\"/:;*").find(s[i]) != std::string::npos)
      return false;
    // Quotation marks, dashes and the ellipsis of Windows-1252.
    if (b == 0x85 || b == 0x91 || b == 0x93 || b == 0x94 || b == 0x96 || b == 0x97 || b == 0xAB ||
        b == 0xBB)
      return false;
    // Only the last character ends the sentence.
    if (i + 1 < s.size() && (s[i] == '.' || s[i] == '!' || s[i] == '?')) return false;
  }
  // Blanks stand for word gaps: "La hundo dormas." has two, so three words, the fewest allowed.
  // The count holds only because double blanks are refused below.
  const size_t words = static_cast<size_t>(std::count(s.begin(), s.end(), ' ')) + 1;
  return words >= kFewestWords && words <= kMostWords && s.find("  ") == std::string::npos;
}

std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The sentences of a line of text: split after ".", "!" or "?" followed by a blank.
void addSentences(const std::string& line, std::vector<std::string>& out,
                  std::set<std::string>& seen) {
  size_t start = 0;
  // Runs one step past the last character so that the final sentence, with no blank after it, is
  // also taken. In "Jes. Li venas nun." the blank at 4 cuts off "Jes.", too short to keep, and the
  // end at 18 yields "Li venas nun."
  for (size_t i = 0; i <= line.size(); ++i) {
    const bool end =
        i == line.size() || (i > 0 && line[i] == ' ' &&
                             (line[i - 1] == '.' || line[i - 1] == '!' || line[i - 1] == '?'));
    if (!end) continue;
    const std::string s = trimmed(line.substr(start, i - start));
    // The filter comes first, so only accepted sentences enter the set.
    if (hearable(s) && seen.insert(s).second) out.push_back(s);
    start = i + 1;
  }
}

// "  Esperanto — Portuguese": the Esperanto, after a dialogue's leading dash.
std::string exampleEsperanto(const std::string& line) {
  if (line.size() < 3 || line.compare(0, 2, "  ") != 0) return {};
  std::string rest = line.substr(2);
  // A dash left at the front would make hearable refuse the sentence.
  if (rest.compare(0, 2, kDash + " ") == 0) rest = rest.substr(2);
  const size_t at = rest.find(" " + kDash + " ");
  return at == std::string::npos ? std::string() : rest.substr(0, at);
}

// "Ana: Saluton!": the words after a speaker's name.
std::string withoutSpeaker(const std::string& line) {
  const size_t colon = line.find(": ");
  // The name must be a single word: with a blank before the colon the line stays whole, and
  // hearable then refuses the sentence holding that colon.
  if (colon == std::string::npos || colon == 0 || line.find(' ') < colon) return line;
  return line.substr(colon + 2);
}

}  // namespace

std::vector<std::string> dictationSentences(const std::vector<std::string>& lessonLines,
                                            const std::vector<std::string>& exerciseLines,
                                            int lastLesson) {
  // A negative lastLesson would turn into a huge size without the max; with none reached, the
  // result is empty.
  std::vector<std::vector<std::string>> byLesson(static_cast<size_t>(std::max(lastLesson, 0)));
  std::set<std::string> seen;
  auto reached = [&](int lesson) { return lesson >= 1 && lesson <= lastLesson; };

  int lesson = 0;
  bool inPage = false;
  for (const std::string& line : lessonLines) {
    if (!inPage) {
      lesson = lessonOfKey(line);
      inPage = lesson != 0;
      continue;
    }
    // Inside a page key lines are not looked for; a line starting with "@" must close it before
    // the next key counts.
    if (line.starts_with("@")) {
      inPage = false;
    } else if (reached(lesson)) {
      addSentences(exampleEsperanto(line), byLesson[static_cast<size_t>(lesson - 1)], seen);
    }
  }

  // A reading block: key line, "*L", title, text, then its glossary (indented lines).
  for (size_t i = 0; i + 1 < exerciseLines.size(); ++i) {
    const int l = lessonOfKey(exerciseLines[i]);
    if (!reached(l) || !exerciseLines[i + 1].starts_with("*L")) continue;
    // Starts at i + 3 to pass the key, "*L" and title lines.
    for (size_t j = i + 3; j < exerciseLines.size() && !exerciseLines[j].starts_with("@@"); ++j) {
      const std::string& text = exerciseLines[j];
      if (text.starts_with("  ")) continue;
      addSentences(withoutSpeaker(text), byLesson[static_cast<size_t>(l - 1)], seen);
    }
  }

  std::vector<std::string> out;
  for (const auto& sentences : byLesson) out.insert(out.end(), sentences.begin(), sentences.end());
  return out;
}

}  // namespace exercises
