/*
 * Measures, line by line, how often the voice chosen for a word is that of the language its side
 * of the separator calls for. Each word is counted twice, once with the voice given within its
 * line and once judged by itself.
 */
#include "voice_share.h"

#include "speech_text.h"
#include "text/course_text.h"

namespace speech {
namespace {

void count(VoiceShare::Count& c, bool own, std::string_view word) {
  ++c.words;
  if (own)
    ++c.own;
  else
    ++c.others[text::toUtf8(word)];
}

}  // namespace

bool isLabelledLine(std::string_view line) {
  // The length test comes first, so that reading the first two characters stays within the line.
  return line.size() > 2 && line[0] == ' ' && line[1] == ' ' &&
         lookup::exampleSeparator(line) != std::string_view::npos;
}

void measureLine(std::string_view line, const lookup::WordLanguage& language, VoiceShare& share) {
  if (!isLabelledLine(line)) return;
  const size_t sep = lookup::exampleSeparator(line);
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
