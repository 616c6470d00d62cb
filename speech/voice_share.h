#pragma once
// How many words of the course's example and vocabulary lines are read in their own
// language's voice: the left of " — " is Esperanto, the right Portuguese.
#include <map>
#include <string>
#include <string_view>

#include "lookup/word_language.h"

namespace speech {

struct VoiceShare {
  struct Count {
    int words = 0;
    int own = 0;                        // in their own voice
    std::map<std::string, int> others;  // the words read in the other voice (UTF-8)
    double share() const { return words ? static_cast<double>(own) / words : 1.0; }
  };
  // Read as the program reads them: in their line.
  Count esperanto, portuguese;
  // Each word with no line around it, by what the word says alone: a word that says
  // nothing counts as not in its own voice.
  Count esperantoAlone, portugueseAlone;
};

// True for an example or vocabulary line: indented by two blanks, with a dash between
// blanks after its start.
bool isLabelledLine(std::string_view line);

// Adds the words of one line (course text) when it is an example or vocabulary line.
void measureLine(std::string_view line, const lookup::WordLanguage& language, VoiceShare& share);

}  // namespace speech
