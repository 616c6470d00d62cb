#pragma once
// A learner's store as the benchmarks use it: 10,000 words recorded, every one missed, the
// shipped dictionary's own words where it has them; all eleven pages of three
// lessons seen; a few sets opened. Made once per run in a fresh data home of its own.
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "bench_data.h"
#include "progress/progress_store.h"
#include "quiz/word_index.h"

namespace bench {

inline constexpr int kRecordedWords = 10'000;

inline progress::StoreServices progressServicesIn(const std::filesystem::path& dir) {
  progress::StoreServices s;
  s.directory = [dir] { return dir; };
  s.now = [] { return int64_t(1'700'000'000); };
  return s;
}

// The data home ($XDG_DATA_HOME) that holds the store, in tavoko/progreso.sqlite.
inline const std::filesystem::path& progressHome() {
  static const std::filesystem::path home = [] {
    const std::filesystem::path h = freshTempDir("tavoko-bench-home-");
    const auto dir = h / "tavoko";
    {
      progress::ProgressStore store(progressServicesIn(dir));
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
    sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO asked_word VALUES (?1, ?2, ?3, 0, ?4)", -1,
                       &insert, nullptr);
    const quiz::WordIndex index = quiz::WordIndex::read(kShipped + "/esppor.txt");
    for (int number = 1; number <= kRecordedWords; ++number) {
      text::WordKey word = index.keyOf(number);
      // Beyond the dictionary: words an older edition had, missed least, so the review
      // meets them last.
      const bool gone = word.head.empty();
      if (gone) word = {"malnova" + std::to_string(number), ""};
      sqlite3_bind_blob(insert, 1, word.head.data(), static_cast<int>(word.head.size()),
                        SQLITE_TRANSIENT);
      sqlite3_bind_blob(insert, 2, word.translation.data(),
                        static_cast<int>(word.translation.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 3, gone ? 1 : 2 + number % 7);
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
  return progressServicesIn(dir);
}

}  // namespace bench
