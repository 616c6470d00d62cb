/*
 * Trims a word to its outermost letters, keeping whatever stands between them; without any letter
 * the result is empty.
 */
#include "word_forms.h"

namespace lookup {

std::string foldWord(std::string_view word) {
  size_t b = 0, e = word.size();
  while (b < e && !isLetter(static_cast<unsigned char>(word[b]))) ++b;
  while (e > b && !isLetter(static_cast<unsigned char>(word[e - 1]))) --e;
  return lowerCase(word.substr(b, e - b));
}

}  // namespace lookup
