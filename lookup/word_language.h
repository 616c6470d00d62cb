#pragma once
// Which language a word of course text is in: Esperanto, Portuguese, or, for a word on
// its own that nothing tells, unknown. The course's layout says most of it: on an example
// or vocabulary line ("  la hundo — o cão") the words left of the dash are Esperanto and
// those right of it Portuguese; other lines are Portuguese explanations that quote
// Esperanto. The word itself says the rest: an Esperanto letter, a word the look-up
// analyser finds in the dictionary, a word the Portuguese spelling dictionary knows.
// Thread-safe: the spelling dictionary can arrive from another thread at any time.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "word_analyser.h"

namespace lookup {

enum class Language { Unknown, Esperanto, Portuguese };

// A spelling dictionary of one language.
class SpellingChecker {
 public:
  virtual ~SpellingChecker() = default;
  // Whether the word (course text, one word) is spelt as the language writes it.
  virtual bool knows(std::string_view word) const = 0;
};

// A word of a line: bytes [begin, end).
struct WordSpan {
  size_t begin = 0;
  size_t end = 0;
  Language language = Language::Unknown;
};

// The words of course text: letters and digits, with the apostrophe of an elided word
// ("l'") and the hyphens that join or mark its parts ("ĉi-tie", "15-an", "s-ro", and the
// affix notation "-et-", "mal-", "-n"). A dash with a blank on both sides, or doubled,
// separates words.
std::vector<WordSpan> wordSpans(std::string_view line);
// The word that holds byte `pos`, or else the one that ends right before it (a caret after
// a word or its final punctuation, "Paŭlo.|"); {npos, npos} when there is none.
WordSpan wordSpanAt(std::string_view line, size_t pos);

// Whether a course byte is a dash, — or –.
bool isDash(char c);
// Where the meaning of an example or vocabulary line starts: the dash between blanks
// after the line's start (and after a dialogue's opening "— "); npos when there is none.
size_t exampleSeparator(std::string_view line);

class WordLanguage {
 public:
  // `isHead` tells the dictionary's heads (as HeadTest); it must stay valid, and be safe to
  // call from any thread that asks this object.
  explicit WordLanguage(HeadTest isHead);
  ~WordLanguage();
  WordLanguage(const WordLanguage&) = delete;
  WordLanguage& operator=(const WordLanguage&) = delete;

  // The Portuguese spelling dictionary; without it the layout decides what the word
  // leaves open.
  void setPortuguese(std::shared_ptr<const SpellingChecker> checker);
  // Runs `load` on a thread of its own and takes what it gives as the Portuguese
  // dictionary. Once per object; the thread is joined when the object goes.
  void loadPortuguese(std::function<std::shared_ptr<const SpellingChecker>()> load);
  bool hasPortuguese() const;
  // The Portuguese spelling dictionary as it stands now; null until it is there.
  std::shared_ptr<const SpellingChecker> portuguese() const;

  // The language of the word [begin, end) in its line; Esperanto or Portuguese for a word.
  // `prose` is what a line outside the examples is written in where its words leave it
  // open: the course's explanations are Portuguese, a quiz word or the typing pad Esperanto.
  Language languageAt(std::string_view line, size_t begin, size_t end,
                      Language prose = Language::Portuguese) const;
  // Every word of a line (course text, no line break) with its language.
  std::vector<WordSpan> words(std::string_view line, Language prose = Language::Portuguese) const;
  // A word with no line around it: what the word itself says, Unknown when it says
  // both or neither.
  Language languageOfWord(std::string_view word) const;

 private:
  struct Evidence {
    bool esperanto = false;
    bool portuguese = false;
    bool sure = false;      // an Esperanto letter or affix: nothing else counts
    bool notation = false;  // an affix or ending written with its hyphens
  };
  Evidence evidence(std::string_view word, const SpellingChecker* portuguese) const;

  HeadTest isHead_;
  mutable std::mutex mutex_;
  std::shared_ptr<const SpellingChecker> portuguese_;
  std::thread loader_;
};

}  // namespace lookup
