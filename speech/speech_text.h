#pragma once
// What the voice is given: course text cut into passages, each in UTF-8 with the voice
// that should read it.
#include <string>
#include <string_view>
#include <vector>

#include "lookup/word_language.h"

namespace speech {

enum class Voice { Esperanto, Portuguese };

// The voice name espeak-ng knows the voice by.
const char* voiceName(Voice voice);

struct Passage {
  std::string utf8;
  Voice voice;
};

// True when the text holds nothing a voice could read (empty, blanks, punctuation only).
bool isSilent(std::string_view course);

// A word of course text with the voice that reads it, and what that voice is given: the
// word itself, or for the affix notation of the lessons the affix or ending alone
// ("-et-" is read "et", "mal-" "mal").
struct VoicedWord {
  size_t begin, end;  // in the line
  Voice voice;
  std::string said;  // course text
};

// The words of one line (no line break) that lie in [from, to), each in its language's
// voice as `language` decides it in the line.
// `prose` as for WordLanguage::words.
std::vector<VoicedWord> voicedWords(std::string_view line, const lookup::WordLanguage& language,
                                    size_t from = 0, size_t to = std::string_view::npos,
                                    lookup::Language prose = lookup::Language::Portuguese);

// Course text as the voices read it: line by line, each run of words in one language a
// passage of its voice, with the punctuation that closes it; the dash between an example
// and its meaning, the bullets and a dialogue's opening dash are not read. Neighbours in
// one voice are joined, so that a sentence broken over two lines keeps its tune. Silent
// text gives none.
std::vector<Passage> passagesOf(std::string_view course, const lookup::WordLanguage& language,
                                lookup::Language prose = lookup::Language::Portuguese);
// The same for a part of one line, [at, at + part length): its words take their language
// from the whole line ("cachorro" on the right of an example line is Portuguese).
std::vector<Passage> passagesOf(std::string_view line, size_t from, size_t to,
                                const lookup::WordLanguage& language,
                                lookup::Language prose = lookup::Language::Portuguese);

// The words' languages from the course's layout and their own letters alone: what
// decides before the dictionaries are there.
const lookup::WordLanguage& layoutLanguage();

}  // namespace speech
