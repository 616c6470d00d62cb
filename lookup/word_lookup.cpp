/*
 * Answers one looked-up word: lookUp() obtains the index through current(), has the analyser
 * propose readings for the word, puts a proper-name reading in front when nameReading() finds one,
 * and gathers each reading's entries. popupLines() then flattens that result into text lines.
 * names_ is filled only while current() loads the index, so nameReading() depends on current()
 * having run before it.
 */
#include "word_lookup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "course_names.h"
#include "dictionary/dictionary_search.h"
#include "word_forms.h"

namespace lookup {

const DictionaryIndex& WordLookup::current() {
  return index_.of(fileName_, [this] {
    // A read that throws leaves before the next two lines, so reads_ counts only completed reads
    // and names_ keeps its earlier content.
    DictionaryIndex fresh = DictionaryIndex::read(fileName_);
    ++reads_;
    names_ = readCourseNames(courseFiles_);
    return fresh;
  });
}

namespace {

// The word without the marks around it, as it is written.
std::string_view written(std::string_view word) {
  // With no letter in the word both ends meet and the result is empty; otherwise it is a view into
  // the caller's text, so it must not outlive it.
  size_t b = 0, e = word.size();
  while (b < e && !isLetter(static_cast<unsigned char>(word[b]))) ++b;
  while (e > b && !isLetter(static_cast<unsigned char>(word[e - 1]))) --e;
  return word.substr(b, e - b);
}

}  // namespace

std::optional<Reading> WordLookup::nameReading(std::string_view word, const DictionaryIndex& index,
                                               const std::vector<Reading>& readings,
                                               WordPlace place) const {
  const std::string folded = foldWord(word);
  const std::string_view asWritten = written(word);
  // A capital alone proves nothing at the start of a sentence, so there the folded word must also
  // be among the course's names.
  if (!isCapitalised(asWritten) || (!place.insideSentence && !names_.count(folded)))
    return std::nullopt;
  // A name the dictionary writes with its capital ("Esperanto", "Ĉinio") is its entry.
  for (const auto& r : readings)
    for (const auto& h : r.heads)
      for (const auto& e : index.entries(h))
        if (isCapitalised(e.head)) return std::nullopt;
  // The reading has no heads, so it adds no entries and the pop-up shows just its note.
  return Reading{{}, std::string(asWritten) + ": nome pr\xF3prio"};  // próprio
}

LookupResult WordLookup::lookUp(std::string_view word, WordPlace place) {
  // Comes before the Portuguese check, so a file that cannot be read is reported even for a word
  // that gets no answer.
  const DictionaryIndex& index = current();
  LookupResult result;
  if (place.portuguese) return result;
  std::vector<Reading> readings = analyseReadings(
      word, [&index](const std::string& h) { return index.contains(h); },
      [&index](const std::string& h, std::string_view label) { return index.hasLabel(h, label); });
  if (auto name = nameReading(word, index, readings, place)) {
    readings.insert(readings.begin(), *name);
  } else if (place.portugueseSpelling && !readings.empty() &&
             std::all_of(readings.begin(), readings.end(),
                         [](const Reading& r) { return r.pieced; }) &&
             place.portugueseSpelling->knows(written(word))) {
    // The empty result makes popupLines() give the not-found line; a single reading that is not
    // pieced is enough to keep them all.
    return result;
  }
  for (const auto& r : readings) {
    ReadingEntries shown{r.note, {}};
    for (const auto& head : r.heads) {
      std::vector<LookupEntry> entries = index.entries(head);
      shown.entries.insert(shown.entries.end(), entries.begin(), entries.end());
      // A head shared by two readings is listed under both, but enters the flat heads and entries
      // once; hence the skip comes after shown is filled.
      if (std::find(result.heads.begin(), result.heads.end(), head) != result.heads.end()) continue;
      result.heads.push_back(head);
      result.entries.insert(result.entries.end(), entries.begin(), entries.end());
    }
    result.readings.push_back(std::move(shown));
  }
  return result;
}

std::vector<std::string> popupLines(const LookupResult& result, std::vector<bool>* notes) {
  std::vector<std::string> lines;
  std::vector<bool> isNote;
  for (const auto& r : result.readings) {
    if (!r.note.empty()) {
      lines.push_back(r.note);
      isNote.push_back(true);
    }
    for (const auto& e : r.entries) {
      lines.push_back(e.head);
      lines.push_back(dictionary::kArrows + e.middle + e.translation);
      // Two flags, for the head and its translation line, keep isNote as long as lines.
      isNote.insert(isNote.end(), 2, false);
    }
  }
  // Tests the lines, not the readings, since a reading may have neither note nor entries.
  if (lines.empty()) {
    lines = {kNotFound};
    isNote = {false};
  }
  if (notes) *notes = std::move(isNote);
  return lines;
}

}  // namespace lookup
