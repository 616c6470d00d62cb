#include "speech_text.h"

#include "lookup/word_forms.h"
#include "text/course_text.h"

namespace speech {
namespace {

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

std::string lowerOf(std::string_view s) {
  return lookup::lowerCase(s);
}

bool isVowel(char c) {
  switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
      return true;
    default:
      return false;
  }
}

// A word the lessons cut into syllables to show its stress, the stressed one in capitals:
// "la-BO-ri", "HUN-do", "hi-E-raŭ". Hyphenated words and abbreviations have no part in
// capitals beside one in small letters ("ĉi-tie", "s-ro", "Boulogne-sur-Mer").
bool isSyllabified(std::string_view word) {
  if (word.find('-') == std::string_view::npos || word.front() == '-' || word.back() == '-')
    return false;
  bool capitals = false, small = false;
  for (size_t begin = 0; begin <= word.size();) {
    const size_t end = std::min(word.find('-', begin), word.size());
    const std::string_view part = word.substr(begin, end - begin);
    const std::string upper = text::upperCase(part);
    const bool letters = !part.empty() && !isSilent(part);
    if (letters && part == upper && part != lowerOf(part)) capitals = true;
    if (letters && part == lowerOf(part) && part != upper) small = true;
    begin = end + 1;
  }
  return capitals && small;
}

// Read whole, in small letters: the voice puts the stress where Esperanto puts it.
std::string syllablesJoined(std::string_view word) {
  std::string out;
  for (char c : word)
    if (c != '-') out += c;
  return lowerOf(out);
}

// "-et-" is read "et", "mal-" "mal", "-o" "o". An ending of consonants alone ("-n",
// "-j", "-jn") is given as its sounds in the voice's phoneme notation, each with the
// murmured vowel a teacher voices a lone consonant with; read as letters it would say
// their names ("no", "jo"), and a bare consonant lasts too short to be heard.
std::string saidForm(std::string_view word) {
  if (isSyllabified(word)) return syllablesJoined(word);
  if (word.size() < 2 || (word.front() != '-' && word.back() != '-')) return std::string(word);
  std::string_view core = word;
  while (!core.empty() && core.front() == '-') core.remove_prefix(1);
  while (!core.empty() && core.back() == '-') core.remove_suffix(1);
  bool plain = true;  // vowels or letters outside ASCII are read as written
  for (char c : core) plain = plain && !isVowel(c) && static_cast<unsigned char>(c) < 0x80;
  if (!plain) return std::string(core);
  std::string sounds = "[[";
  for (char c : core) sounds.append(1, static_cast<char>(c | 0x20)).append("@");
  return sounds + "]]";
}

// The punctuation that closes a run of words: what follows its last word up to a blank
// before a dash, or to the next word.
std::string_view closing(std::string_view line, size_t from, size_t to) {
  size_t end = from;
  while (end < to && !lookup::isDash(line[end]) &&
         !(line[end] == ' ' && end + 1 < to && lookup::isDash(line[end + 1])))
    ++end;
  return line.substr(from, end - from);
}

// "[[" opens the voice's phoneme notation: course text never means it so.
std::string withoutPhonemeMarks(std::string s) {
  for (size_t i; (i = s.find("[[")) != std::string::npos;) s.erase(i, 1);
  return s;
}

void addPassage(std::vector<Passage>& out, std::string course, Voice voice) {
  if (isSilent(course)) return;
  while (course.back() == ' ') course.pop_back();
  std::string utf8 = text::toUtf8(course);
  if (!out.empty() && out.back().voice == voice) {
    out.back().utf8 += ' ';
    out.back().utf8 += utf8;
  } else {
    out.push_back({std::move(utf8), voice});
  }
}

// The passages of the words of `line` in [from, to).
void addLine(std::vector<Passage>& out, std::string_view line, size_t from, size_t to,
             const lookup::WordLanguage& language, lookup::Language prose) {
  const auto words = voicedWords(line, language, from, to, prose);
  for (size_t w = 0; w < words.size();) {
    // A run: the words of one voice and what stands between them.
    size_t last = w;
    while (last + 1 < words.size() && words[last + 1].voice == words[w].voice) ++last;
    std::string run;
    for (size_t i = w; i <= last; ++i) {
      if (i > w)
        run += withoutPhonemeMarks(
            std::string(line.substr(words[i - 1].end, words[i].begin - words[i - 1].end)));
      run += words[i].said;
    }
    const size_t next = last + 1 < words.size() ? words[last + 1].begin : to;
    run += withoutPhonemeMarks(std::string(closing(line, words[last].end, next)));
    addPassage(out, std::move(run), words[w].voice);
    w = last + 1;
  }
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

std::vector<VoicedWord> voicedWords(std::string_view line, const lookup::WordLanguage& language,
                                    size_t from, size_t to, lookup::Language prose) {
  to = std::min(to, line.size());
  std::vector<VoicedWord> out;
  for (const lookup::WordSpan& w : language.words(line, prose)) {
    const size_t begin = std::max(w.begin, from), end = std::min(w.end, to);
    if (begin >= end) continue;
    const Voice voice =
        w.language == lookup::Language::Portuguese ? Voice::Portuguese : Voice::Esperanto;
    out.push_back({begin, end, voice, saidForm(line.substr(begin, end - begin))});
  }
  return out;
}

std::vector<Passage> passagesOf(std::string_view course, const lookup::WordLanguage& language,
                                lookup::Language prose) {
  std::vector<Passage> out;
  size_t start = 0;
  for (size_t i = 0; i <= course.size(); ++i) {
    if (i < course.size() && course[i] != '\r' && course[i] != '\n') continue;
    const std::string_view line = course.substr(start, i - start);
    addLine(out, line, 0, line.size(), language, prose);
    start = i + 1;
  }
  return out;
}

std::vector<Passage> passagesOf(std::string_view line, size_t from, size_t to,
                                const lookup::WordLanguage& language, lookup::Language prose) {
  std::vector<Passage> out;
  addLine(out, line, from, std::min(to, line.size()), language, prose);
  return out;
}

const lookup::WordLanguage& layoutLanguage() {
  static const lookup::WordLanguage layout{lookup::HeadTest{}};
  return layout;
}

}  // namespace speech
