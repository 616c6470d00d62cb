// The shipped course's example and vocabulary words in their own language's voice.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "speech/voice_share.h"
#include "speech/word_languages.h"
#include "text/data_file.h"

namespace {

const std::string kData = TAVOKO_DATA_DIR;

TEST(VoiceShare, TheShippedCourseInItsOwnVoices) {
  speech::WordLanguages languages(kData + "/esppor.txt");
  languages.wait();
  const auto language = languages.current();
  ASSERT_TRUE(language->hasPortuguese()) << "the Portuguese spelling dictionary is installed";
  speech::VoiceShare share;
  for (const char* name : {"/leciono.txt", "/ekzerco.txt"}) {
    text::DataFile file(kData + name);
    for (std::string line; file.readLine(line);) speech::measureLine(line, *language, share);
  }
  // Every lesson has examples on both sides.
  EXPECT_GT(share.esperanto.words, 5000);
  EXPECT_GT(share.portuguese.words, 7000);
  EXPECT_GE(share.esperanto.share(), 0.995);
  EXPECT_GE(share.portuguese.share(), 0.98);
  // Alone, a word says its language in about two cases of three; the rest is left to its line.
  EXPECT_GE(share.esperantoAlone.share(), 0.6);
  EXPECT_GE(share.portugueseAlone.share(), 0.6);
}

// Given the program's copy of the Portuguese dictionary, the voices read none of their own
// and ask that one.
TEST(VoiceShare, TheVoicesAskTheDictionaryTheProgramShares) {
  struct Counting : lookup::SpellingChecker {
    mutable std::atomic<int> asked{0};
    bool knows(std::string_view word) const override {
      ++asked;
      return word == "gato";
    }
  };
  const auto shared = std::make_shared<const Counting>();
  int given = 0;
  speech::WordLanguages languages(kData + "/esppor.txt", [&] {
    ++given;
    return std::shared_ptr<const lookup::SpellingChecker>(shared);
  });
  languages.wait();
  EXPECT_EQ(given, 1);
  ASSERT_TRUE(languages.current()->hasPortuguese());
  speech::VoiceShare share;
  speech::measureLine("  la kato \x97 o gato", *languages.current(), share);
  EXPECT_GT(shared->asked, 0);
}

// The labels: only indented lines with a dash between blanks.
TEST(VoiceShare, TheLabelledLines) {
  const std::pair<const char*, bool> cases[] = {
      {"  la hundo \x97 o c\xE3o", true}, {"  \x97 Saluton! \x97 Ol\xE1!", true},
      {"  kato \x96 gato", true},         {"1905 \x97 Sai o livro", false},
      {"  \x97 Saluton, Ana!", false},    {"  ho-DI-a\xFD", false},
  };
  for (const auto& [line, labelled] : cases)
    EXPECT_EQ(speech::isLabelledLine(line), labelled) << line;
}

}  // namespace
