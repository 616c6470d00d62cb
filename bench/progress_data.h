#pragma once
// A learner's store as the benchmarks use it: 10,000 dictionary lines recorded, every one
// missed, the shipped dictionary's own words where it has them; all eleven pages of three
// lessons seen; a few sets opened. Made once per run in a fresh data home of its own.
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "bench_data.h"
#include "dictionary/dictionary_line.h"
#include "progress/progress_store.h"
#include "text/data_file.h"

namespace bench {

inline constexpr int kRecordedWords = 10'000;

// The data home ($XDG_DATA_HOME) that holds the store, in tavoko/progreso.sqlite.
inline const std::filesystem::path& progressHome() {
  static const std::filesystem::path home = [] {
    const std::filesystem::path h = freshTempDir("tavoko-bench-home-");
    const auto dir = h / "tavoko";
    {
      progress::StoreServices s{[dir] { return dir; }, [] { return int64_t(1'700'000'000); }};
      progress::ProgressStore store(s);
      for (int lesson = 1; lesson <= 3; ++lesson)
        for (int page = 0; page < progress::kPagesPerLesson; ++page)
          store.recordPageShown({lesson, page});
      store.recordPageShown({4, 7});
      for (int set = 1; set <= 4; ++set) store.recordSetOpened(2, set);
    }
    sqlite3* db = nullptr;
    sqlite3_open((dir / progress::kStoreFileName).c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO asked_line VALUES (?1, ?2, ?3, 0, ?4)", -1, &insert,
                       nullptr);
    text::DataFile file(kShipped + "/esppor.txt");
    std::string line;
    for (int number = 1; number <= kRecordedWords; ++number) {
      std::string word = "malnova";  // beyond the dictionary: a line that no longer exists
      if (file.readLine(line)) {
        dictionary::MarkerPositions m;
        word =
            dictionary::SplitDictionaryLine(line, dictionary::TranslationStart::SkipBlank, false, m)
                .head;
      }
      sqlite3_bind_int(insert, 1, number);
      sqlite3_bind_blob(insert, 2, word.data(), static_cast<int>(word.size()), SQLITE_TRANSIENT);
      // The stale lines are missed least, so the review meets them last.
      sqlite3_bind_int(insert, 3, word == "malnova" ? 1 : 2 + number % 7);
      sqlite3_bind_int(insert, 4, 1'600'000'000 + number);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return h;
  }();
  return home;
}

inline progress::StoreServices progressServices() {
  const auto dir = progressHome() / "tavoko";
  return {[dir] { return dir; }, [] { return int64_t(1'700'000'000); }};
}

}  // namespace bench
