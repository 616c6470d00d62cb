// The store through a power cut at any point of its writing, its checkpoints included:
// every change it reported written before the cut is there afterwards, and the file is
// sound.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>

#include "power_loss_vfs.h"
#include "store_dir.h"

namespace {

using namespace progress_testing;
using progress::ProgressStore;

struct Outcome {
  bool cut = false;
  size_t checked = 0;  // changes reported written before the cut
  size_t lost = 0;
  std::string integrity;
  int64_t operations = 0;
};

// A short run of the learner's: answers, pages, idle moments that copy the log into the main
// file, and the close. Records which answers the store reported written while the power held.
Outcome runWithCutAt(int64_t cutAt, int tornSectors, bool syncOff) {
  StoreDir d;
  Outcome out;
  std::set<std::string> written;
  {
    PowerLossVfs vfs(cutAt, tornSectors);
    {
      auto store = std::make_unique<ProgressStore>(d.services());
      if (syncOff)
        sqlite3_exec(store->connection(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
      for (int i = 0; i < 60 && !vfs.cut(); ++i) {
        const std::string w = "vorto" + std::to_string(i);
        store->recordAnswer(word(w), i % 3 == 0, false);
        if (!vfs.cut() && store->saving() && store->waiting() == 0) written.insert(w);
        if (i % 5 == 4) store->recordPageShown({1 + i % 12, i % 11});
        if (i % 15 == 14) store->idle();  // a checkpoint, and the log back to nothing
      }
      store.reset();  // the close checkpoints too
    }
    out.cut = vfs.cut();
    out.operations = vfs.operations();
    vfs.restoreAfterPowerLoss();
  }
  out.checked = written.size();
  if (!fs::exists(d.file())) {
    out.lost = written.size();
    out.integrity = written.empty() ? "ok" : "no file";
    return out;
  }
  out.integrity = integrityOf(d.file());
  sqlite3* db = nullptr;
  sqlite3_open_v2(d.file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  std::set<std::string> there;
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db, "SELECT CAST(head AS TEXT) FROM asked_word", -1, &q, nullptr);
  while (sqlite3_step(q) == SQLITE_ROW)
    there.insert(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
  sqlite3_finalize(q);
  sqlite3_close(db);
  for (const std::string& w : written) out.lost += !there.count(w);
  return out;
}

TEST(StorePowerLoss, EveryChangeReportedWrittenSurvivesACutAnywhere) {
  const int64_t total = runWithCutAt(-1, 0, false).operations;  // a run without a cut
  ASSERT_GT(total, 300);
  std::mt19937 engine(31);
  int cuts = 0, damaged = 0;
  size_t checked = 0, lost = 0;
  for (int64_t at = 1; at <= total; at += 1 + at % 2) {  // several hundred points
    const int sectors = std::uniform_int_distribution<int>(0, 7)(engine);
    const Outcome o = runWithCutAt(at, sectors, false);
    ASSERT_TRUE(o.cut) << at;
    ++cuts;
    checked += o.checked;
    lost += o.lost;
    damaged += o.integrity != "ok";
    EXPECT_EQ(o.integrity, "ok") << "cut at " << at;
    EXPECT_EQ(o.lost, 0u) << "cut at " << at;
  }
  std::printf("power cuts: %d of %lld operations; changes checked %zu, lost %zu, damaged %d\n",
              cuts, static_cast<long long>(total), checked, lost, damaged);
}

TEST(StorePowerLoss, WithoutSyncingChangesReportedWrittenAreLost) {
  const int64_t total = runWithCutAt(-1, 0, true).operations;
  size_t lost = 0;
  for (int64_t at = total / 4; at <= total; at += 7) lost += runWithCutAt(at, 2, true).lost;
  std::printf("with synchronous = OFF: %zu changes reported written were lost\n", lost);
  EXPECT_GT(lost, 0u);
}

}  // namespace
