// Without voice data the library opens to nothing: it says so, and nothing crashes. The
// library is opened once per run, so these cases have a run of their own.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "speech/espeak_engine.h"
#include "speech/speech_worker.h"
#include "support/temp_dir.h"

namespace {

using speech::Missing;

TEST(NoVoiceData, TheEngineReportsItAndStaysSilent) {
  testing_support::TempWorkDir empty;
  speech::EspeakEngine engine(empty.path().string());
  EXPECT_EQ(engine.missing(), Missing::VoiceData);
  EXPECT_EQ(engine.sampleRate(), 0);
  // The sink's return value tells the engine whether to go on, so this lambda both records the
  // call and would let speech continue.
  bool called = false;
  EXPECT_FALSE(engine.speak("kato", [&](const int16_t*, size_t) { return called = true; }));
  EXPECT_FALSE(called);
  EXPECT_TRUE(engine.phonemes("kato").empty());
}

TEST(NoVoiceData, TheWorkerReportsEveryRequest) {
  testing_support::TempWorkDir empty;
  // These locals are declared before the worker because its callbacks hold references to them:
  // destruction runs in reverse order, so the worker goes first.
  std::mutex m;
  std::condition_variable cv;
  std::vector<std::pair<uint64_t, Missing>> reports;
  int other = 0;
  speech::SpeechWorker worker({[&](uint64_t, int, const int16_t*, size_t) { ++other; },
                               [&](uint64_t) { ++other; },
                               [&](uint64_t ticket, Missing missing) {
                                 std::lock_guard lock(m);
                                 reports.emplace_back(ticket, missing);
                                 cv.notify_all();
                               },
                               {}},
                              empty.path().string());
  for (const char* course : {"kato", "hundo"}) {
    const uint64_t ticket = worker.speak(course);
    std::unique_lock lock(m);
    // Tickets count up from 1 and each request brings one report, so ticket 2 is settled when two
    // reports are in. Waiting inside the loop keeps the second request from replacing the first
    // before it is reported. A timeout ends the test here.
    ASSERT_TRUE(
        cv.wait_for(lock, std::chrono::seconds(10), [&] { return reports.size() == ticket; }));
  }
  EXPECT_EQ(reports, (std::vector<std::pair<uint64_t, Missing>>{{1, Missing::VoiceData},
                                                                {2, Missing::VoiceData}}));
  // Neither a piece of sound nor a finished event may accompany the reports.
  EXPECT_EQ(other, 0);
}

}  // namespace
