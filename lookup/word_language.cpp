#include "word_language.h"

#include <algorithm>

#include "word_forms.h"

namespace lookup {
namespace {

bool isWordLetter(char c) {
  const auto b = static_cast<unsigned char>(c);
  return isLetter(b) || (b >= '0' && b <= '9');
}

bool isEsperantoLetter(char c) {
  return text::withoutSign(c) != c;
}

// Letters of Portuguese words that Esperanto spelling never uses, at their Windows-1252
// bytes: ã Ã õ Õ ç Ç á Á é É í Í ó Ó ú Ú â Â ê Ê ô Ô à À.
bool isPortugueseMark(char c) {
  constexpr std::string_view kMarks =
      "\xE3\xC3\xF5\xD5\xE7\xC7\xE1\xC1\xE9\xC9\xED\xCD\xF3\xD3\xFA\xDA\xE2\xC2\xEA\xCA"
      "\xF4\xD4\xE0\xC0";
  return kMarks.find(c) != std::string_view::npos;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether the hyphen at `i` belongs to a word: between two letters ("ĉi-tie"), opening an
// affix or ending ("-et-", "-n") or closing a root or prefix ("labor-", "mal-").
bool hyphenInWord(std::string_view s, size_t i) {
  const bool letterBefore = i > 0 && isWordLetter(s[i - 1]);
  const bool letterAfter = i + 1 < s.size() && isWordLetter(s[i + 1]);
  const bool hyphenBefore = i > 0 && s[i - 1] == '-';
  const bool hyphenAfter = i + 1 < s.size() && s[i + 1] == '-';
  if (hyphenBefore || hyphenAfter) return false;  // "--" is a dash
  return letterBefore || letterAfter;
}

bool inWord(std::string_view s, size_t i) {
  if (i >= s.size()) return false;
  if (isWordLetter(s[i])) return true;
  if (s[i] == '-') return hyphenInWord(s, i);
  // An apostrophe inside a word, or closing an elided one ("l'", "dom'").
  return s[i] == '\'' && i > 0 && isWordLetter(s[i - 1]);
}

// A hyphen that closes a word ("mal-") may not start the next one: "mal-" + "-et-" is
// two words only when a blank stands between them, so a word starts at a letter or at a
// hyphen with no letter before it.
size_t wordEnd(std::string_view s, size_t begin) {
  size_t end = begin + 1;
  while (inWord(s, end)) {
    // A hyphen after a letter that is not followed by one closes the word.
    if (s[end] == '-' && (end + 1 >= s.size() || !isWordLetter(s[end + 1]))) return end + 1;
    ++end;
  }
  return end;
}

bool isNotation(std::string_view word) {
  return word.size() > 1 && (word.front() == '-' || word.back() == '-');
}

bool opensQuote(unsigned char b) {
  return b == 0x93 || b == 0xAB;  // “ «
}
bool closesQuote(unsigned char b) {
  return b == 0x94 || b == 0xBB;  // ” »
}

// The part of a line a word stands in, and what that part says by itself.
struct Segment {
  Language nominal;
  bool strong;           // the layout decides against the word's own evidence
  bool borrows = false;  // with nothing clear in it, the rest of the line decides
};

// Each word's segment: the sides of an example line (strong when it is indented as the
// lessons set examples), else the quoted parts and the rest of an explanation.
std::vector<size_t> segmentsOf(std::string_view line, const std::vector<WordSpan>& spans,
                               Language prose, std::vector<Segment>& segments) {
  std::vector<size_t> of(spans.size(), 0);
  const size_t sep = exampleSeparator(line);
  if (sep != std::string_view::npos) {
    const bool strong = line.size() >= 2 && line[0] == ' ' && line[1] == ' ';
    segments = {{Language::Esperanto, strong, true}, {Language::Portuguese, strong, true}};
    for (size_t w = 0; w < spans.size(); ++w) of[w] = spans[w].begin > sep ? 1 : 0;
    return of;
  }
  // Segment 0 is the unquoted prose; each quotation gets one of its own.
  segments = {{prose, false}};
  size_t current = 0;
  size_t w = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    while (w < spans.size() && spans[w].begin == i) {
      of[w++] = current;
    }
    const auto b = static_cast<unsigned char>(line[i]);
    const bool plain = b == '"';
    if ((plain && current == 0) || (!plain && opensQuote(b))) {
      segments.push_back({Language::Esperanto, false});
      current = segments.size() - 1;
    } else if (current != 0 && (plain || closesQuote(b))) {
      current = 0;
    }
  }
  return of;
}

}  // namespace

bool isDash(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == 0x97 || b == 0x96;
}

size_t exampleSeparator(std::string_view line) {
  size_t start = 0;
  while (start < line.size() && line[start] == ' ') ++start;
  if (start < line.size() && isDash(line[start])) ++start;
  for (size_t i = start + 1; i + 1 < line.size(); ++i)
    if (isDash(line[i]) && line[i - 1] == ' ' && line[i + 1] == ' ') return i;
  return std::string_view::npos;
}

std::vector<WordSpan> wordSpans(std::string_view line) {
  std::vector<WordSpan> out;
  for (size_t i = 0; i < line.size();) {
    const bool starts = isWordLetter(line[i]) || (line[i] == '-' && inWord(line, i) &&
                                                  (i == 0 || !isWordLetter(line[i - 1])));
    if (!starts) {
      ++i;
      continue;
    }
    const size_t end = wordEnd(line, i);
    out.push_back({i, end, Language::Unknown});
    i = end;
  }
  return out;
}

WordSpan wordSpanAt(std::string_view line, size_t pos) {
  const auto spans = wordSpans(line);
  constexpr size_t none = std::string_view::npos;
  // The word holding the position, else the last one ending before it with nothing
  // but punctuation in between.
  const WordSpan* before = nullptr;
  for (const WordSpan& w : spans) {
    if (w.begin <= pos && pos < w.end) return w;
    if (w.end <= pos) before = &w;
  }
  if (!before) return {none, none, Language::Unknown};
  for (size_t i = before->end; i < pos && i < line.size(); ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (b == ' ' || b == '\t' || isWordLetter(line[i])) return {none, none, Language::Unknown};
  }
  return *before;
}

WordLanguage::WordLanguage(HeadTest isHead) : isHead_(std::move(isHead)) {}

WordLanguage::~WordLanguage() {
  if (loader_.joinable()) loader_.join();
}

void WordLanguage::setPortuguese(std::shared_ptr<const SpellingChecker> checker) {
  std::lock_guard lock(mutex_);
  portuguese_ = std::move(checker);
}

void WordLanguage::loadPortuguese(std::function<std::shared_ptr<const SpellingChecker>()> load) {
  if (loader_.joinable()) return;
  loader_ = std::thread([this, load = std::move(load)] { setPortuguese(load()); });
}

bool WordLanguage::hasPortuguese() const {
  return portuguese() != nullptr;
}

std::shared_ptr<const SpellingChecker> WordLanguage::portuguese() const {
  std::lock_guard lock(mutex_);
  return portuguese_;
}

WordLanguage::Evidence WordLanguage::evidence(std::string_view word,
                                              const SpellingChecker* portuguese) const {
  Evidence e;
  if (isNotation(word)) {
    // An affix or ending as the lessons write it: "-et-", "mal-", "-n"; it says nothing
    // of the words around it.
    e.esperanto = e.sure = e.notation = true;
    return e;
  }
  if (std::any_of(word.begin(), word.end(), isEsperantoLetter)) {
    e.esperanto = e.sure = true;
    return e;
  }
  if (std::all_of(word.begin(), word.end(), [](char c) { return isDigit(c) || c == '-'; }))
    return e;
  // "la-BO-ri" is a word cut into its syllables; "l'" an elided one.
  std::string joined;
  for (char c : word)
    if (c != '-' && c != '\'') joined += c;
  joined = lowerCase(joined);
  // Many Portuguese words look like Esperanto ones to the analyser ("ela", "sem"): it
  // counts only beside the Portuguese dictionary.
  e.esperanto = portuguese && isHead_ && !analyseWord(joined, isHead_).empty();
  e.portuguese = (portuguese && portuguese->knows(word)) ||
                 std::any_of(word.begin(), word.end(), isPortugueseMark);
  return e;
}

std::vector<WordSpan> WordLanguage::words(std::string_view line, Language prose) const {
  std::vector<WordSpan> spans = wordSpans(line);
  std::vector<Segment> segments;
  const std::vector<size_t> segmentOf = segmentsOf(line, spans, prose, segments);
  const auto checker = portuguese();
  std::vector<Evidence> found;
  found.reserve(spans.size());
  // What the clear words of a segment say: the language of its unclear ones.
  std::vector<int> lean(segments.size(), 0);  // > 0 Esperanto, < 0 Portuguese
  int lineLean = 0;
  for (size_t w = 0; w < spans.size(); ++w) {
    const Evidence e =
        evidence(line.substr(spans[w].begin, spans[w].end - spans[w].begin), checker.get());
    found.push_back(e);
    // Without the Portuguese dictionary too few words are clear to speak for the others.
    if (checker && e.esperanto != e.portuguese && !e.notation) {
      lean[segmentOf[w]] += e.esperanto ? 1 : -1;
      lineLean += e.esperanto ? 1 : -1;
    }
  }
  for (size_t w = 0; w < spans.size(); ++w) {
    const Segment& s = segments[segmentOf[w]];
    const Evidence& e = found[w];
    Language language = s.nominal;
    if (e.sure) {
      language = Language::Esperanto;
    } else if (!s.strong) {
      if (e.esperanto != e.portuguese)
        language = e.esperanto ? Language::Esperanto : Language::Portuguese;
      else if (const int l = lean[segmentOf[w]] != 0 || !s.borrows ? lean[segmentOf[w]] : lineLean;
               l != 0)
        language = l > 0 ? Language::Esperanto : Language::Portuguese;
    }
    spans[w].language = language;
  }
  return spans;
}

Language WordLanguage::languageAt(std::string_view line, size_t begin, size_t end,
                                  Language prose) const {
  for (const WordSpan& w : words(line, prose))
    if (w.begin < end && begin < w.end) return w.language;
  return Language::Unknown;
}

Language WordLanguage::languageOfWord(std::string_view word) const {
  const auto checker = portuguese();
  const Evidence e = evidence(word, checker.get());
  if (e.esperanto == e.portuguese) return Language::Unknown;
  return e.esperanto ? Language::Esperanto : Language::Portuguese;
}

}  // namespace lookup
