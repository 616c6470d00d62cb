// Which voice reads which words: a line cut into runs by language, a part of a line, and
// the word under a position.
#include <gtest/gtest.h>

#include <algorithm>

#include "speech/speech_text.h"
#include "speech/word_languages.h"
#include "text/course_text.h"

namespace {

using speech::Voice;

// Checks by tables how a line of course text is split into passages with a voice, and which word
// span lies at a position. Inputs are written in UTF-8 and converted with text::fromUtf8 before
// the call, while passages come back in UTF-8. The Passages tests share one language object,
// loaded from the data directory on first use and waited for. The WordAround test needs no
// languages, as it works on the text alone.
const std::string kData = TAVOKO_DATA_DIR;

struct PassageCase {
  const char* name;
  const char* utf8;
  std::vector<std::pair<const char*, Voice>> passages;
};

// The languages as the program decides them once its dictionaries are there.
const lookup::WordLanguage& shippedLanguage() {
  // Built at the first call and kept for the whole run, so the dictionaries load once. The wait()
  // must come before current(), or the cases could run before loading is done. The caller gets a
  // plain reference and owns nothing.
  static speech::WordLanguages languages(kData + "/esppor.txt");
  languages.wait();
  return *languages.current();
}

std::vector<std::pair<std::string, Voice>> voiced(const std::vector<speech::Passage>& passages) {
  std::vector<std::pair<std::string, Voice>> out;
  out.reserve(passages.size());
  for (const auto& p : passages) out.emplace_back(p.utf8, p.voice);
  return out;
}

TEST(Passages, EachRunOfWordsInItsOwnVoice) {
  const Voice eo = Voice::Esperanto, pt = Voice::Portuguese;
  // The expected texts also fix where marks go: a separating dash vanishes, an opening quote stays
  // with the passage before it, and a closing quote goes with the quoted word, as in "ĉ\"".
  const PassageCase cases[] = {
      {"example and meaning",
       "  Kiel vi fartas? — Como vai você?",
       {{"Kiel vi fartas?", eo}, {"Como vai você?", pt}}},
      {"an en dash between blanks separates",
       "  Mi vidas la katon. – Eu vejo o gato.",
       {{"Mi vidas la katon.", eo}, {"Eu vejo o gato.", pt}}},
      {"a dash without blanks does not; the words decide",
       "Bonvenon—Bem-vindo",
       {{"Bonvenon", eo}, {"Bem-vindo", pt}}},
      {"a hyphen inside a word keeps it whole",
       "  Ĉi-tie, la 15-an. — Aqui, no dia 15.",
       {{"Ĉi-tie, la 15-an.", eo}, {"Aqui, no dia 15.", pt}}},
      {"a dialogue's opening dash is not read",
       "  — Saluton, Ana! — Olá, Ana!",
       {{"Saluton, Ana!", eo}, {"Olá, Ana!", pt}}},
      {"Portuguese with no accent is Portuguese",
       "Eu vejo o cachorro.",
       {{"Eu vejo o cachorro.", pt}}},
      {"an explanation quoting one Esperanto letter",
       "A letra \"ĉ\" soa como em \"tchau\".",
       {{"A letra \"", pt}, {"ĉ\"", eo}, {"soa como em \"tchau\".", pt}}},
      {"a quoted Esperanto word in its own voice",
       "O verbo \"estas\" não muda.",
       {{"O verbo \"", pt}, {"estas\"", eo}, {"não muda.", pt}}},
      {"affixes and endings as a teacher says them",
       "Os sufixos -et-, -eg- e -aĉ-; o plural -j.",
       {{"Os sufixos", pt},
        {"et, eg", eo},
        {"e", pt},
        {"aĉ;", eo},
        {"o plural", pt},
        {"[[j@]].", eo}}},
      {"lines; neighbours in one voice joined",
       "Nesta lição você\ndá os passos\r\nSaluton!",
       {{"Nesta lição você dá os passos", pt}, {"Saluton!", eo}}},
      {"silent parts dropped", " — \r\n  ", {}},
  };
  for (const auto& c : cases) {
    // Copied into std::string because comparing const char* would compare addresses, not text.
    std::vector<std::pair<std::string, Voice>> want(c.passages.begin(), c.passages.end());
    EXPECT_EQ(voiced(speech::passagesOf(text::fromUtf8(c.utf8), shippedLanguage())), want)
        << c.name;
  }
}

// A word or selection of a line takes its language from the line.
TEST(Passages, APartOfALineInTheLinesLanguage) {
  const Voice eo = Voice::Esperanto, pt = Voice::Portuguese;
  const std::string line = text::fromUtf8("  la hundo — o cão, o cachorro");
  // The part is in course bytes, \xE3 for "ã", because find() searches the converted line; the
  // expected passage is UTF-8.
  const std::pair<const char*, std::pair<const char*, Voice>> cases[] = {
      {"hundo", {"hundo", eo}},
      {"o c\xE3o", {"o cão", pt}},
      {"cachorro", {"cachorro", pt}},
  };
  for (const auto& [part, passage] : cases) {
    // Offsets are bytes with an exclusive end: "o cão" runs from 13 to 18.
    const size_t at = line.find(part);
    const auto got =
        speech::passagesOf(line, at, at + std::string_view(part).size(), shippedLanguage());
    EXPECT_EQ(voiced(got), (std::vector<std::pair<std::string, Voice>>{passage})) << part;
  }
  // A quiz word stands alone: Esperanto where nothing else tells.
  EXPECT_EQ(
      voiced(speech::passagesOf("Ana", speech::layoutLanguage(), lookup::Language::Esperanto)),
      (std::vector<std::pair<std::string, Voice>>{{"Ana", eo}}));
}

TEST(WordAround, TheWordUnderAPosition) {
  struct Case {
    const char* utf8;
    // Counts bytes of the converted text, one per letter: "fartas" fills 6 to 11, so 8 falls
    // inside it.
    size_t pos;
    const char* word;
  };
  const Case cases[] = {
      {"Ĉu vi fartas bone?", 0, "Ĉu"},
      {"Ĉu vi fartas bone?", 1, "Ĉu"},
      {"Ĉu vi fartas bone?", 2, "Ĉu"},
      {"Ĉu vi fartas bone?", 8, "fartas"},
      {"Ĉu vi fartas bone?", 17, "bone"},
      {"Ĉu vi fartas bone?", 18, "bone"},  // after the question mark
      {"la ĵaŭdo", 5, "ĵaŭdo"},
      {"  kato", 0, ""},
      {"l'amiko", 0, "l'amiko"},
      {"dom' kaj", 3, "dom'"},
      {"'kato'", 0, ""},
      {"seĝo — cadeira", 6, ""},
      {"", 0, ""},
      {"kato", 99, "kato"},
  };
  for (const auto& c : cases) {
    const std::string line = text::fromUtf8(c.utf8);
    // The clamp turns 99 in "kato" into 4, the end of the text, which still finds the word before
    // it.
    const auto span = lookup::wordSpanAt(line, std::min(c.pos, line.size()));
    // A begin of npos means no word; substr would throw on it, so it becomes the empty text the
    // table expects.
    const std::string word = span.begin == std::string::npos
                                 ? std::string()
                                 : line.substr(span.begin, span.end - span.begin);
    EXPECT_EQ(word, text::fromUtf8(c.word)) << c.utf8 << " @" << c.pos;
  }
}

}  // namespace
