// Coverage rules of the shipped course: the learner finds every vocabulary and glossary
// word in the dictionary, every lesson has a reading, and every exercise reading is
// followed by questions on it. Failures name the lesson page or set and the word.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "exercises/exercise_file.h"
#include "lessons/lesson_file.h"
#include "text/course_text.h"
#include "text/data_file.h"

namespace {

const std::string kData = TAVOKO_DATA_DIR;

std::string two(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string lessonKey(int lesson, int page) {
  return "*" + two(lesson) + two(page);
}

// Lesson 6 keeps its vocabulary on page 9: page 10 is the correlative table.
int vocabularyPage(int lesson) {
  return lesson == 6 ? 9 : 10;
}

bool endsWith(const std::string& s, const std::string& end) {
  return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The dictionary forms a regular inflected word can come from: without -n and -j, a verb
// form (-as -is -os -us -u, participles -anta -inta -onta -ata -ita -ota and their
// adverbs in -e) back to -i. Derivation is not undone: "kvarona" needs its own head.
std::vector<std::string> dictionaryForms(std::string w) {
  std::vector<std::string> forms{w};
  if (endsWith(w, "n")) forms.push_back(w = w.substr(0, w.size() - 1));
  if (endsWith(w, "j")) forms.push_back(w = w.substr(0, w.size() - 1));
  for (const char* tense : {"as", "is", "os", "us", "u"})
    if (endsWith(w, tense))
      forms.push_back(w.substr(0, w.size() - std::string(tense).size()) + "i");
  for (const char* vowel : {"a", "i", "o"})
    for (const char* voice : {"nt", "t"})
      for (const char* ending : {"a", "e", "o"}) {
        const std::string participle = std::string(vowel) + voice + ending;
        if (endsWith(w, participle))
          forms.push_back(w.substr(0, w.size() - participle.size()) + "i");
      }
  return forms;
}

class Heads {
 public:
  Heads() {
    for (const auto& line : text::readAllLines(kData + "/esppor.txt"))
      heads_.insert(text::upperCase(line.substr(0, line.find(" % "))));
  }

  // A vocabulary-page word must itself be a head (case aside: "esperanto", "Esperanto").
  bool has(const std::string& w) const { return w.empty() || heads_.count(text::upperCase(w)); }

  // A glossary item: a word or expression the dictionary has as one head; failing that,
  // each of its "a, b" alternatives or the words of an expression ("je la sepa"), where an
  // inflected word ("ŝatus", "leganta") is found under its dictionary form. Returns the
  // words the learner would not find.
  std::vector<std::string> missingFromGlossary(const std::string& item) const {
    if (has(item)) return {};
    const bool alternatives = item.find(", ") != std::string::npos;
    if (!alternatives && item.find(' ') == std::string::npos) {
      for (const auto& form : dictionaryForms(trimmed(item)))
        if (has(form)) return {};
      // A compound numeral is written with a hyphen ("dek-kvina") and found as its parts.
      const size_t hyphen = item.find('-', 1);
      if (hyphen == std::string::npos || hyphen + 1 >= item.size()) return {item};
      auto out = missingFromGlossary(item.substr(0, hyphen));
      for (const auto& m : missingFromGlossary(item.substr(hyphen + 1))) out.push_back(m);
      return out.empty() ? out : std::vector<std::string>{item};
    }
    const std::string separator = alternatives ? ", " : " ";
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= item.size()) {
      size_t end = item.find(separator, start);
      if (end == std::string::npos) end = item.size();
      for (const auto& m : missingFromGlossary(item.substr(start, end - start))) out.push_back(m);
      start = end + separator.size();
    }
    return out;
  }

 private:
  // Punctuation around a word of an expression ("ĉu vi povus…?") is not part of it.
  static std::string trimmed(std::string w) {
    const std::string ellipsis = text::fromUtf8("…");
    while (!w.empty() && (w.back() == '?' || w.back() == '!' || w.back() == ellipsis[0]))
      w.pop_back();
    return w;
  }
  std::set<std::string> heads_;
};

// "  word — translation": the word, or empty for any other line (a dialogue line begins
// with the dash).
std::string glossaryWord(const std::string& line) {
  static const std::string dash = text::fromUtf8(" — ");
  if (line.size() < 3 || line.compare(0, 2, "  ") != 0 || line[2] == ' ' || line[2] == dash[1])
    return {};
  const size_t at = line.find(dash, 2);
  return at == std::string::npos ? std::string() : line.substr(2, at - 2);
}

exercises::ExerciseBlock exerciseSet(int lesson, int set) {
  text::DataFile file(kData + "/" + exercises::kExerciseFileName);
  auto blocks =
      exercises::readExerciseBlocks(file, exercises::ComposeExerciseKey(lesson - 1, set - 1));
  return blocks.empty() ? exercises::ExerciseBlock{} : blocks.front();
}

TEST(ShippedCoverage, EveryVocabularyAndGlossaryWordIsADictionaryHead) {
  const Heads heads;
  const auto lessonLines = text::readAllLines(kData + "/" + lessons::kLessonFileName);
  int words = 0;
  auto report = [&](const std::string& where, const std::string& word, const std::string& missing) {
    ADD_FAILURE() << where << ": no dictionary head \"" << text::toUtf8(missing) << "\""
                  << (missing == word ? "" : " (from \"" + text::toUtf8(word) + "\")");
  };
  for (int l = 1; l <= 12; ++l) {
    const std::string key = lessonKey(l, vocabularyPage(l));
    const auto page = lessons::scanLessonPage(lessonLines, key);
    ASSERT_TRUE(page.found) << key;
    for (const auto& line : page.textLines) {
      const std::string word = glossaryWord(line);
      if (word.empty()) continue;
      ++words;
      if (!heads.has(word)) report(key + " vocabulary", word, word);
    }
    auto glossary = [&](const std::string& where, const std::vector<std::string>& lines) {
      for (const auto& line : lines) {
        const std::string word = glossaryWord(line);
        if (word.empty()) continue;
        ++words;
        for (const auto& m : heads.missingFromGlossary(word)) report(where, word, m);
      }
    };
    for (int p = 0; p <= 10; ++p) {
      const auto reading = lessons::scanLessonPage(lessonLines, lessonKey(l, p));
      if (!reading.titles.empty() && reading.titles.front().rfind("Leitura", 0) == 0)
        glossary(lessonKey(l, p) + " reading page", reading.textLines);
    }
    for (int s = 1; s <= 10; ++s) {
      const auto set = exerciseSet(l, s);
      if (!set.drill) glossary(lessonKey(l, s) + " reading glossary", set.items);
    }
  }
  EXPECT_GT(words, 400);
}

TEST(ShippedCoverage, EveryExerciseReadingIsFollowedByComprehensionQuestions) {
  const std::string prefix = "Leitura: ";
  int readings = 0;
  for (int l = 1; l <= 12; ++l) {
    for (int s = 1; s <= 10; ++s) {
      if (exerciseSet(l, s).drill) continue;
      ++readings;
      const std::string key = lessonKey(l, s);
      if (s == 10) {
        ADD_FAILURE() << key << ": a reading as the last set has no drill after it";
        continue;
      }
      const auto next = exerciseSet(l, s + 1);
      if (!next.drill) {
        ADD_FAILURE() << key << ": the next set " << lessonKey(l, s + 1) << " is not a drill";
        continue;
      }
      int questions = 0;
      for (size_t i = 0; i < next.items.size(); i += 2)
        if (next.items[i].compare(0, prefix.size(), prefix) == 0) ++questions;
      EXPECT_GE(questions, 3) << key << ": the drill " << lessonKey(l, s + 1) << " has "
                              << questions << " questions beginning \"" << prefix << "\"";
    }
  }
  EXPECT_GE(readings, 12);
}

TEST(ShippedCoverage, EveryLessonHasAReadingPage) {
  const auto lessonLines = text::readAllLines(kData + "/" + lessons::kLessonFileName);
  for (int l = 1; l <= 12; ++l) {
    bool reading = false;
    for (int p = 0; p <= 10 && !reading; ++p) {
      const auto page = lessons::scanLessonPage(lessonLines, lessonKey(l, p));
      reading = !page.titles.empty() && page.titles.front().rfind("Leitura", 0) == 0;
    }
    EXPECT_TRUE(reading) << "lesson " << two(l) << ": no page whose title begins \"Leitura\"";
  }
}

}  // namespace
