// Prints how many words of the shipped course's example and vocabulary lines the program
// reads in their own language's voice, and the words it reads in the other.
//   tavoko_voice_share <esppor.txt> <leciono.txt> <ekzerco.txt>... [--words] [--layout]
// --layout: as before the dictionaries are read, the course's layout alone deciding.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "speech_text.h"
#include "text/data_file.h"
#include "text/io_error.h"
#include "voice_share.h"
#include "word_languages.h"

namespace {

void print(const char* what, const speech::VoiceShare::Count& c, bool words) {
  std::printf("%-32s %6d words, %6d in their own voice: %.2f %%\n", what, c.words, c.own,
              100.0 * c.share());
  if (!words) return;
  for (const auto& [word, times] : c.others) std::printf("    %s ×%d\n", word.c_str(), times);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files;
  bool words = false, layout = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--words") == 0)
      words = true;
    else if (std::strcmp(argv[i], "--layout") == 0)
      layout = true;
    else
      files.emplace_back(argv[i]);
  }
  if (files.size() < 2) {
    std::fprintf(stderr, "usage: %s esppor.txt leciono.txt [ekzerco.txt...] [--words] [--layout]\n",
                 argv[0]);
    return 2;
  }
  speech::WordLanguages languages(files.front());
  languages.wait();
  const lookup::WordLanguage& language = layout ? speech::layoutLanguage() : *languages.current();
  if (!layout && !language.hasPortuguese())
    std::fprintf(stderr,
                 "no Portuguese spelling dictionary (hunspell-pt-br): the layout decides\n");
  speech::VoiceShare share;
  try {
    for (size_t f = 1; f < files.size(); ++f) {
      text::DataFile file(files[f]);
      for (std::string line; file.readLine(line);) speech::measureLine(line, language, share);
    }
  } catch (const text::IoError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  print("Esperanto, in its line", share.esperanto, words);
  print("Portuguese, in its line", share.portuguese, words);
  print("Esperanto, the word alone", share.esperantoAlone, false);
  print("Portuguese, the word alone", share.portugueseAlone, false);
  return 0;
}
