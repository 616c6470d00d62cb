#include "speech_text.h"

#include "text/course_text.h"

namespace speech {
namespace {

bool isEsperantoLetter(char c) {
  return text::withoutSign(c) != c;
}

// The course's letters, digits, and the other Windows-1252 letters: Š Œ Ž š œ ž Ÿ, ª º.
bool isLetter(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (text::isCourseLetter(b) || (b >= '0' && b <= '9')) return true;
  switch (b) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xBA:
      return true;
    default:
      return false;
  }
}

// Letters of Portuguese words that Esperanto spelling never uses, at their Windows-1252
// bytes: ã Ã õ Õ ç Ç á Á é É í Í ó Ó ú Ú â Â ê Ê ô Ô à À, and q Q.
constexpr std::string_view kPortugueseMarks =
    "\xE3\xC3\xF5\xD5\xE7\xC7\xE1\xC1\xE9\xC9\xED\xCD\xF3\xD3\xFA\xDA\xE2\xC2\xEA\xCA"
    "\xF4\xD4\xE0\xC0qQ";

bool isPortugueseMark(char c) {
  return kPortugueseMarks.find(c) != std::string_view::npos;
}

Voice voiceOf(std::string_view part) {
  bool portuguese = false;
  for (char c : part) {
    if (isEsperantoLetter(c)) return Voice::Esperanto;
    portuguese = portuguese || isPortugueseMark(c);
  }
  return portuguese ? Voice::Portuguese : Voice::Esperanto;
}

// Length of the separator that starts at s[i], or 0.
size_t separatorAt(std::string_view s, size_t i) {
  if (s[i] == '\r' || s[i] == '\n') return 1;
  const auto b = static_cast<unsigned char>(s[i]);
  const bool dash = b == 0x97 || b == 0x96;  // — and – in Windows-1252
  if (dash && i > 0 && s[i - 1] == ' ' && i + 1 < s.size() && s[i + 1] == ' ') return 1;
  return 0;
}

}  // namespace

const char* voiceName(Voice voice) {
  return voice == Voice::Portuguese ? "pt-br" : "eo";
}

bool isSilent(std::string_view course) {
  for (char c : course)
    if (isLetter(c)) return false;
  return true;
}

std::vector<Passage> passagesOf(std::string_view course) {
  std::vector<Passage> out;
  size_t start = 0;
  auto add = [&](size_t end) {
    std::string_view part = course.substr(start, end - start);
    if (isSilent(part)) return;
    while (part.front() == ' ' || part.front() == '\t') part.remove_prefix(1);
    while (part.back() == ' ' || part.back() == '\t') part.remove_suffix(1);
    const Voice voice = voiceOf(part);
    // Neighbours in the same voice are read as one, so that a sentence broken over two
    // lines keeps its tune.
    if (!out.empty() && out.back().voice == voice) {
      out.back().utf8 += ' ';
      out.back().utf8 += text::toUtf8(part);
    } else {
      out.push_back({text::toUtf8(part), voice});
    }
  };
  for (size_t i = 0; i < course.size(); ++i) {
    const size_t n = separatorAt(course, i);
    if (n == 0) continue;
    add(i);
    start = i + n;
  }
  add(course.size());
  return out;
}

std::string wordAround(std::string_view course, size_t pos) {
  auto inWord = [&](size_t i) {
    if (i >= course.size()) return false;
    if (isLetter(course[i])) return true;
    // An apostrophe between letters, or closing an elided word ("l'", "dom'").
    return course[i] == '\'' && i > 0 && isLetter(course[i - 1]);
  };
  if (pos > course.size()) pos = course.size();
  if (!inWord(pos)) {
    if (pos == 0 || !inWord(pos - 1)) return {};
    --pos;
  }
  size_t begin = pos;
  while (begin > 0 && inWord(begin - 1)) --begin;
  size_t end = pos;
  while (inWord(end)) ++end;
  return std::string(course.substr(begin, end - begin));
}

}  // namespace speech
