#include "voice_share.h"

#include "speech_text.h"
#include "text/course_text.h"

namespace speech {
namespace {

bool isDash(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b == 0x97 || b == 0x96;
}

// Where the meaning starts: the dash between blanks after the line's start and a
// dialogue's opening dash.
size_t separatorOf(std::string_view line) {
  size_t start = 0;
  while (start < line.size() && line[start] == ' ') ++start;
  if (start < line.size() && isDash(line[start])) ++start;
  for (size_t i = start + 1; i + 1 < line.size(); ++i)
    if (isDash(line[i]) && line[i - 1] == ' ' && line[i + 1] == ' ') return i;
  return std::string_view::npos;
}

void count(VoiceShare::Count& c, bool own, std::string_view word) {
  ++c.words;
  if (own)
    ++c.own;
  else
    ++c.others[text::toUtf8(word)];
}

}  // namespace

bool isLabelledLine(std::string_view line) {
  return line.size() > 2 && line[0] == ' ' && line[1] == ' ' &&
         separatorOf(line) != std::string_view::npos;
}

void measureLine(std::string_view line, const lookup::WordLanguage& language, VoiceShare& share) {
  if (!isLabelledLine(line)) return;
  const size_t sep = separatorOf(line);
  for (const VoicedWord& w : voicedWords(line, language)) {
    const std::string_view word = line.substr(w.begin, w.end - w.begin);
    const bool esperanto = w.begin < sep;
    const Voice own = esperanto ? Voice::Esperanto : Voice::Portuguese;
    const lookup::Language ownLanguage =
        esperanto ? lookup::Language::Esperanto : lookup::Language::Portuguese;
    count(esperanto ? share.esperanto : share.portuguese, w.voice == own, word);
    count(esperanto ? share.esperantoAlone : share.portugueseAlone,
          language.languageOfWord(word) == ownLanguage, word);
  }
}

}  // namespace speech
