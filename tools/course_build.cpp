/*
 * Turns UTF-8 source texts into the lines of one course data file and collects problems on the way
 * instead of stopping at the first. compile() is the entry: it splits a source at LF, converts its
 * lines to one-byte course text, runs the checker for the chosen kind and appends the lines.
 * Conversion comes first because the checkers measure lengths, cut keys and compare letters byte
 * by byte. A source line gives exactly one output line, so index plus 1 is the line number in
 * messages. Lines come back even when problems were found, so a caller has to look at both.
 */
#include "course_build.h"

#include <algorithm>
#include <map>
#include <set>

#include "text/course_text.h"
#include "text/file_sums.h"

namespace course {

namespace {

// The order here is the sort order: sortKey() ranks letters by their place in this list. The
// entries are UTF-8 and go through text::fromUtf8 before use.
const std::string kAlphabet[] = {"a", "b", "c", "ĉ", "d", "e", "f", "g", "ĝ", "h",
                                 "ĥ", "i", "j", "ĵ", "k", "l", "m", "n", "o", "p",
                                 "r", "s", "ŝ", "t", "u", "ŭ", "v", "z"};
const std::set<std::string> kLabels = {"(s.)",    "(adj.)",  "(adv.)",  "(v.t.)", "(v.i.)",
                                       "(prep.)", "(conj.)", "(pron.)", "(num.)", "(interj.)",
                                       "(part.)", "(pref.)", "(suf.)",  "(expr.)"};
// The problem messages spell these limits out as digits, so a changed limit needs its message
// changed as well.
constexpr size_t kMaxTextLine = 72;
constexpr size_t kMaxTitle = 40;
constexpr size_t kMaxDrillItem = 60;
constexpr size_t kDrillCapacity = 24;

// Ties the problem list to one source name, so a checker passes just a line number and a message.
// Both members are references: a Reporter must not outlive the Compiled and the Source it was made
// from.
struct Reporter {
  std::vector<Problem>& out;
  const std::string& file;
  void operator()(int line, const std::string& msg) { out.push_back({file, line, msg}); }
};

// UTF-8 source line to course text, reporting what the encoding cannot hold.
std::string toCourse(const std::string& utf8, Reporter& report, int lineNo) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const size_t at = i;
    // nextCodePoint moves i forward, so the loop has no step of its own. The old position stays in
    // at, which lets a message quote the refused character.
    const long cp = text::nextCodePoint(utf8, i);
    const std::string ch = utf8.substr(at, i - at);
    // A refused character is left out and the rest of the line is still converted, so later length
    // checks count only what was kept.
    if (cp < 0) {
      report(lineNo, "malformed UTF-8");
      continue;
    }
    if (cp == '\t') {
      report(lineNo, "a tab; use blanks");
      continue;
    }
    if (cp == '\r') {
      report(lineNo, "a carriage return; use LF line ends");
      continue;
    }
    const int b = text::fromCodePoint(static_cast<char32_t>(cp));
    if (b < 0) {
      // These code points have numbers that fit one byte, yet the course encoding did not accept
      // this one. The message tells that case from characters that lie wholly outside the byte
      // range.
      const bool esperantoByte = cp >= 0xA0 && cp <= 0xFF;
      report(lineNo, "\"" + ch + "\"" +
                         (esperantoByte ? " stands at the byte of an Esperanto letter"
                                        : " cannot be held in course text"));
      continue;
    }
    if (b < 0x20) {
      report(lineNo, "a control character");
      continue;
    }
    out += static_cast<char>(b);
  }
  return out;
}

// Text after the last LF still counts as a line, and an LF at the very end adds no empty one.
std::vector<std::string> splitLines(const std::string& content) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < content.size()) {
    size_t nl = content.find('\n', start);
    if (nl == std::string::npos) nl = content.size();
    lines.push_back(content.substr(start, nl - start));
    start = nl + 1;
  }
  return lines;
}

// Builds the allowed keys as "*" plus two parts of two characters, five in all, which is the
// length the checkers cut from a header line. With an empty lead, l = 3 and p = 7 give "*0307";
// with lead "I0", p = 10 gives "*I010".
std::set<std::string> validKeys(const std::string& lead, int from, int to, int pFrom, int pTo) {
  std::set<std::string> keys;
  auto two = [](int n) {
    std::string s = std::to_string(n);
    if (n < 10) s.insert(0, 1, '0');
    return s;
  };
  for (int l = from; l <= to; ++l)
    for (int p = pFrom; p <= pTo; ++p) keys.insert("*" + (lead.empty() ? two(l) : lead) + two(p));
  return keys;
}

// Counts characters as the learner sees them (one per course byte).
size_t shownLength(const std::string& course) {
  return course.size();
}

// Walks the pages: a header line with the key, then content up to a line starting with "@". Empty
// lines between pages are allowed.
void checkLessons(const std::vector<std::string>& lines, Reporter& report,
                  std::set<std::string>& seen) {
  static const std::set<std::string> keys = [] {
    auto k = validKeys("I0", 0, 0, 0, 10);
    auto l = validKeys("", 1, 12, 0, 10);
    k.insert(l.begin(), l.end());
    return k;
  }();
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const int no = static_cast<int>(i) + 1;
    if (line.empty()) continue;
    if (!line.starts_with("*")) {
      report(no, "text outside a page");
      continue;
    }
    const std::string key = line.substr(0, 5);
    // A wrong or repeated key does not stop the page from being read; otherwise its body would be
    // reported line by line as text outside a page.
    if (!keys.count(key)) report(no, "\"" + key + "\" is not a page key");
    if (!seen.insert(key).second) report(no, "page key \"" + key + "\" stands twice");
    size_t j = i + 1;
    for (; j < lines.size() && !lines[j].starts_with("@"); ++j) {
      const std::string& l = lines[j];
      const int lno = static_cast<int>(j) + 1;
      if (l.starts_with("-x-")) {
        // The "-x-" mark is not part of the title, so a line of 43 characters passes and one of 44
        // is refused.
        if (shownLength(l) - 3 > kMaxTitle) report(lno, "title longer than 40 characters");
      } else if (l.starts_with("*")) {
        report(lno, "a line beginning with \"*\" inside a page");
      } else if (shownLength(l) > kMaxTextLine) {
        report(lno, "text line longer than 72 characters");
      }
    }
    if (j >= lines.size()) report(no, "page \"" + key + "\" has no end line");
    // j stands on the end line and the loop's own step moves past it. Without an end line j is
    // lines.size() and the walk is over.
    i = j;
  }
}

// Reads blocks made of key, kind line, title line, items and an end line starting with "@@". A
// single "@" does not end a block, unlike a lesson page.
void checkExercises(const std::vector<std::string>& lines, Reporter& report,
                    std::set<std::string>& seen) {
  static const std::set<std::string> keys = validKeys("", 1, 12, 1, 10);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const int no = static_cast<int>(i) + 1;
    if (line.empty()) continue;
    if (!line.starts_with("*")) {
      report(no, "text outside an exercise block");
      continue;
    }
    const std::string key = line.substr(0, 5);
    if (!keys.count(key)) report(no, "\"" + key + "\" is not an exercise key");
    if (!seen.insert(key).second) report(no, "exercise key \"" + key + "\" stands twice");
    if (i + 1 >= lines.size() || (lines[i + 1] != "*D" && lines[i + 1] != "*L")) {
      report(no, "block \"" + key + "\" has no kind line (\"*D\" or \"*L\")");
      continue;
    }
    const bool drill = lines[i + 1] == "*D";
    // A line starting with "@@" must not pass as the title, or the item loop would run on into the
    // next block.
    if (i + 2 >= lines.size() || lines[i + 2].starts_with("@@") || lines[i + 2].size() < 3) {
      report(no, "block \"" + key + "\" has no title line");
      // Steps over the kind line, which starts with "*" and would be taken for the next key.
      i += 1;
      continue;
    }
    size_t j = i + 3;
    size_t items = 0;
    for (; j < lines.size() && !lines[j].starts_with("@@"); ++j) {
      ++items;
      if (drill && shownLength(lines[j]) > kMaxDrillItem)
        report(static_cast<int>(j) + 1, "drill item longer than 60 characters");
    }
    if (j >= lines.size()) report(no, "block \"" + key + "\" has no end line");
    // Zero needs its own test because 0 % 2 is 0. Only drills are limited; 24 items pass, 7 and 26
    // do not.
    if (drill && (items > kDrillCapacity || items % 2 || items == 0))
      report(no, "drill \"" + key + "\" has " + std::to_string(items) +
                     " items; a drill has 2 to 24, an even number");
    i = j;
  }
}

// Esperanto alphabetical key of a head: letters by rank, case, blanks and hyphens ignored.
std::vector<int> sortKey(const std::string& courseHead) {
  static const std::map<unsigned char, int> rank = [] {
    std::map<unsigned char, int> r;
    int n = 0;
    for (const auto& l : kAlphabet) {
      const std::string small = text::fromUtf8(l);
      const std::string big = text::upperCase(small);
      // Ranks rise in twos to leave gaps: p is 40 and r is 42, so q gets 41. The letters w, x and
      // y share 55, between v at 54 and z at 56.
      n += 2;
      r[static_cast<unsigned char>(small[0])] = n;
      r[static_cast<unsigned char>(big[0])] = n;
    }
    // Letters outside the alphabet, in names, sort beside their Latin neighbours.
    r['q'] = r['Q'] = r['p'] + 1;
    r['w'] = r['W'] = r['v'] + 1;
    r['x'] = r['X'] = r['y'] = r['Y'] = r['v'] + 1;
    return r;
  }();
  std::vector<int> key;
  for (const char byte : courseHead) {
    const auto c = static_cast<unsigned char>(byte);
    if (c == ' ' || c == '-' || c == '\'' || c == '.' || c == ',' || c == '!' || c == '?') continue;
    auto it = rank.find(c);
    // A byte without a rank sorts after the letters; the digit "1" becomes 1049.
    key.push_back(it != rank.end() ? it->second : 1000 + c);
  }
  return key;
}

// Checks one entry per line. The sets and the previous key are local, so repeats and order are
// judged within one source. Empty lines are not skipped here: they fail the layout test.
void checkDictionary(const std::vector<std::string>& lines, Reporter& report,
                     const std::string& letter) {
  const std::string letterCourse = text::fromUtf8(letter);
  std::set<std::pair<std::string, std::string>> heads;
  std::vector<int> previous;
  bool havePrevious = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const int no = static_cast<int>(i) + 1;
    const size_t pct = line.find(" % ");
    const size_t hash = line.find(" # ");
    // The middle starts at pct + 3, so hash must lie beyond that to leave it at least one byte. In
    // "domo % (s.) # house" pct is 4 and hash is 11, which makes the middle the 4 bytes from 7 on.
    const bool layout = pct != std::string::npos && hash != std::string::npos && pct > 0 &&
                        hash > pct + 3 && hash + 3 < line.size() &&
                        std::count(line.begin(), line.end(), '%') == 1 &&
                        std::count(line.begin(), line.end(), '#') == 1;
    if (!layout) {
      report(no, "not in the layout \"head % middle # translation\"");
      continue;
    }
    const std::string head = line.substr(0, pct);
    const std::string middle = line.substr(pct + 3, hash - pct - 3);
    const std::string translation = line.substr(hash + 3);
    auto blankAtEdge = [](const std::string& s) {
      return s.empty() || s.front() == ' ' || s.back() == ' ';
    };
    if (blankAtEdge(head) || blankAtEdge(middle) || blankAtEdge(translation)) {
      report(no, "a field is empty or has blanks at its edge");
      continue;
    }
    if (!kLabels.count(middle)) report(no, "unknown word-class label \"" + middle + "\"");
    // A head with a leading hyphen is judged by the letter after it. One byte is one letter here,
    // so substr(0, 1) holds even ĉ whole.
    const std::string bare = head[0] == '-' ? head.substr(1) : head;
    const std::string first = text::upperCase(bare.substr(0, 1));
    if (!letterCourse.empty() && first != text::upperCase(letterCourse))
      report(no, "\"" + text::toUtf8(head) + "\" does not begin with \"" + letter + "\"");
    // The pair must be unique, so one head may stand again under another label.
    if (!heads.insert({head, middle}).second)
      report(no, "\"" + text::toUtf8(head) + " % " + text::toUtf8(middle) + "\" stands twice");
    const std::vector<int> key = sortKey(head);
    // Equal keys count as ordered, which lets heads that differ only in case or label follow each
    // other.
    if (havePrevious && key < previous)
      report(no, "\"" + text::toUtf8(head) + "\" is out of alphabetical order");
    previous = key;
    havePrevious = true;
  }
}

}  // namespace

// Takes the text between the first "-" and the last "." of the base name: "dict/04-ĉ.txt" gives
// "ĉ". Folders are cut off first so that a dash or dot in them does not count. Any other pattern
// gives an empty string, and checkDictionary() then skips its first-letter test.
std::string dictionaryLetter(const std::string& fileName) {
  const size_t slash = fileName.find_last_of('/');
  std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  const size_t dash = base.find('-');
  const size_t dot = base.rfind('.');
  if (dash == std::string::npos || dot == std::string::npos || dot <= dash) return {};
  return base.substr(dash + 1, dot - dash - 1);
}

// Each source is checked alone, so a page or block must end in the source where it starts. Only
// seen spans the sources, which catches a lesson or exercise key used in two of them.
Compiled compile(Kind kind, const std::vector<Source>& sources) {
  Compiled out;
  std::set<std::string> seen;
  for (const Source& src : sources) {
    Reporter report{out.problems, src.name};
    std::vector<std::string> lines;
    const auto raw = splitLines(src.content);
    for (size_t i = 0; i < raw.size(); ++i)
      lines.push_back(toCourse(raw[i], report, static_cast<int>(i) + 1));
    switch (kind) {
      case Kind::Lessons:
        checkLessons(lines, report, seen);
        break;
      case Kind::Exercises:
        checkExercises(lines, report, seen);
        break;
      case Kind::Dictionary:
        checkDictionary(lines, report, dictionaryLetter(src.name));
        break;
    }
    out.lines.insert(out.lines.end(), lines.begin(), lines.end());
  }
  return out;
}

std::string fileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  return bytes;
}

// The additions go through text::wrapAdd because plain signed addition past the int32_t range is
// undefined in C++.
int32_t byteSum(const std::vector<std::string>& lines) {
  int32_t sum = 0;
  for (const auto& l : lines)
    sum = text::wrapAdd(sum, static_cast<uint32_t>(text::byteSumOfLines(l)));
  return sum;
}

// Line breaks are not counted: "abc" and "de" give 5, while fileBytes() makes 9 bytes of them.
int32_t charCount(const std::vector<std::string>& lines) {
  int32_t n = 0;
  for (const auto& l : lines) n = text::wrapAdd(n, static_cast<uint32_t>(l.size()));
  return n;
}

}  // namespace course
