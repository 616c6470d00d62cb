#pragma once
// What the voice is given: course text cut into passages, each in UTF-8 with the voice
// that should read it, and the word a pointer rests on.
#include <string>
#include <string_view>
#include <vector>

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

// Splits course text at line breaks and at a dash between blanks (" — ", " – "), the way
// the lessons set an Esperanto example beside its Portuguese meaning. A part is read in
// Portuguese when it holds a letter Esperanto never writes (ã õ ç á é í ó ú â ê ô à, or q)
// and no Esperanto letter; every other part is read in Esperanto. Silent parts are left out.
std::vector<Passage> passagesOf(std::string_view course);

// The word of course text that holds position `pos` (a byte index), or the one that ends
// right before it; empty when there is none. Letters, digits and an apostrophe inside a
// word ("l'") belong to it.
std::string wordAround(std::string_view course, size_t pos);

}  // namespace speech
