// Synthesis from course text: phonemes of the 8-bit bytes, samples, the worker thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>

#include "speech/espeak_engine.h"
#include "speech/speech_text.h"
#include "speech/speech_worker.h"
#include "support/temp_dir.h"
#include "text/course_text.h"
#include "text/data_file.h"

namespace {

using speech::EspeakEngine;
using speech::Missing;
using speech::Voice;

const std::string kData = TAVOKO_DATA_DIR;

struct PhonemeCase {
  const char* name;
  const char* course;  // course bytes: Esperanto letters at their ISO-8859-3 positions
  const char* ipa;
};

// The 8-bit bytes are written out, not taken from UTF-8: the engine must convert them.
const PhonemeCase kPhonemes[] = {
    {"c circumflex", "\xE6u", "tʃu"},
    {"g circumflex", "\xF8is", "dʒˈis"},
    {"h circumflex", "\xB6oro", "xˈoro"},
    {"j circumflex",
     "\xBC"
     "a\xFD"
     "do",
     "ʒˈaʊdo"},
    {"s circumflex", "\xFEipo", "ʃˈipo"},
    {"u breve",
     "a\xFD"
     "di",
     "ˈaʊdi"},
    {"capitals",
     "\xC6"
     "u \xDE"
     "i",
     "tʃu ʃi"},
    {"diphthong au", "a\xFDto", "ˈaʊto"},
    {"diphthong eu", "e\xFDro", "ˈeʊro"},
    {"diphthong aj", "kaj", "kaɪ"},
    {"diphthong oj", "hundoj", "hˈundoɪ"},
    {"stress on the last but one: familio", "familio", "fˌamilˈio"},
    {"stress on the last but one: Esperanto", "Esperanto", "ˌesperˈanto"},
    {"accusative", "Mi vidas la katon.", "mi vˈidas la kˈaton"},
    {"question", "\xC6u vi fartas bone?", "tʃu vi fˈartas bˈone"},
};

// The fixture is built anew for each test and its engine destroyed afterwards. That matters
// because an engine made while another is alive reports Missing::Library.
class EngineTest : public ::testing::Test {
 protected:
  EspeakEngine engine;
};

TEST_F(EngineTest, PhonemesOfCourseBytes) {
  ASSERT_EQ(engine.missing(), Missing::Nothing);
  for (const auto& c : kPhonemes) EXPECT_EQ(engine.phonemes(c.course), c.ipa) << c.name;
}

// The Esperanto half of an example line of lesson 1, as the build ships it.
TEST_F(EngineTest, PhonemesOfAShippedLessonLine) {
  text::DataFile file(kData + "/leciono.txt");
  std::string line;
  bool any = false;
  ASSERT_TRUE(file.readLineMatching(
      line, [](const char* s, size_t n) { return std::string_view(s, n).find("Dankon! ") == 2; },
      any));
  const auto passages = speech::passagesOf(line, speech::layoutLanguage());
  ASSERT_EQ(passages.size(), 2u);
  EXPECT_EQ(passages[0].voice, Voice::Esperanto);
  EXPECT_EQ(passages[1].voice, Voice::Portuguese);
  EXPECT_EQ(engine.phonemes(line.substr(0, line.find('\x97'))), "dˈankon dʒis revˈido");
}

// Gathers all pieces into one vector; the sink returns true each time so that the text runs to its
// end. Through `ok` a caller can tell silence from failure, since both leave the vector empty.
std::vector<int16_t> spoken(EspeakEngine& engine, std::string_view course, bool* ok = nullptr) {
  std::vector<int16_t> all;
  const bool done = engine.speak(course, [&](const int16_t* s, size_t n) {
    all.insert(all.end(), s, s + n);
    return true;
  });
  if (ok) *ok = done;
  return all;
}

std::vector<int16_t> spoken(EspeakEngine& engine, const speech::SpeechRequest& request) {
  std::vector<int16_t> all;
  engine.speak(request, speech::layoutLanguage(), [&](const int16_t* s, size_t n) {
    all.insert(all.end(), s, s + n);
    return true;
  });
  return all;
}

// The longest run of silence in samples, in seconds.
double longestSilence(const std::vector<int16_t>& samples, int rate) {
  size_t longest = 0, run = 0;
  for (int16_t s : samples) {
    run = std::abs(s) < 50 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return static_cast<double>(longest) / rate;
}

// Between the example and its meaning the learner hears a pause as between two sentences;
// slowly, the same words take longer and keep their voices.
TEST_F(EngineTest, APauseBetweenTheLanguagesAndASlowPace) {
  const speech::SpeechRequest example(text::fromUtf8("  Bonan tagon. — Bom dia."));
  const auto normal = spoken(engine, example);
  EXPECT_GT(longestSilence(normal, engine.sampleRate()), 0.33);
  const speech::SpeechRequest word(text::fromUtf8("Bonan tagon."));
  EXPECT_LT(longestSilence(spoken(engine, word), engine.sampleRate()), 0.2);
  const auto slow = spoken(engine, speech::SpeechRequest(example.course, true));
  EXPECT_GT(static_cast<double>(slow.size()), 1.25 * static_cast<double>(normal.size()));
  // The pace does not stay behind for the next request (the voice varies a little).
  EXPECT_NEAR(static_cast<double>(spoken(engine, example).size()),
              static_cast<double>(normal.size()), 0.02 * static_cast<double>(normal.size()));
}

TEST_F(EngineTest, ASentenceGivesSoundOfPlausibleLength) {
  const auto samples = spoken(engine, "\xC6u vi fartas bone?");
  // Samples divided by samples per second: at a rate of 22050, for instance, 33075 samples would
  // be 1.5 seconds.
  const double seconds = static_cast<double>(samples.size()) / engine.sampleRate();
  EXPECT_GT(seconds, 0.6);
  EXPECT_LT(seconds, 3.0);
  double energy = 0;
  // The sum is kept in double because squares add up fast: 239 samples of 3000 already exceed a
  // 32-bit int.
  for (int16_t s : samples) energy += double(s) * s;
  EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())),
            300.0);  // speech, not near-silence
  EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 3000);
}

TEST_F(EngineTest, SilentTextGivesNoSoundAndNoError) {
  for (const char* course : {"", " ", "  \r\n\t ", " \x97 ", "...!?"}) {
    bool ok = false;
    EXPECT_TRUE(spoken(engine, course, &ok).empty()) << '"' << course << '"';
    EXPECT_TRUE(ok);
  }
}

// The first call returns 1 < 2 and asks for more, the second returns 2 < 2 and ends the text. A
// third call would leave the count at 3. Being stopped by the sink still counts as success, so
// speak returns true.
TEST_F(EngineTest, TheSinkStopsTheText) {
  int pieces = 0;
  EXPECT_TRUE(engine.speak("Mi parolas longe kaj malrapide pri la bela lingvo Esperanto.",
                           [&](const int16_t*, size_t) { return ++pieces < 2; }));
  EXPECT_EQ(pieces, 2);
}

TEST(Engine, OnlyOneAtATime) {
  EspeakEngine first;
  EspeakEngine second;
  EXPECT_EQ(first.missing(), Missing::Nothing);
  EXPECT_EQ(second.missing(), Missing::Library);
  EXPECT_TRUE(second.phonemes("kato").empty());
}

// The lessons' notation is read as a teacher says it: the affix alone, an ending of
// consonants as its sounds, long enough to be heard, a word cut into syllables whole;
// never the hyphens as "minus".
TEST_F(EngineTest, TheAffixNotationAsATeacherSaysIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"-et-", "et"},
      {"-eg-", "eg"},
      {"-aĉ-", "aĉ"},
      {"mal-", "mal"},
      {"-o", "o"},
      {"-as", "as"},
      {"-N", "[[n@]]"},
      {"-jn", "[[j@n@]]"},
      // A word cut into syllables to show its stress is read whole.
      {"a-MI-ko", "amiko"},
      {"HUN-do", "hundo"},
      {"hi-E-raŭ", "hieraŭ"},
  };
  for (const auto& [notation, said] : cases) {
    const auto passages = speech::passagesOf(text::fromUtf8(notation), speech::layoutLanguage(),
                                             lookup::Language::Esperanto);
    ASSERT_EQ(passages.size(), 1u) << notation;
    EXPECT_EQ(passages[0].utf8, said) << notation;
    EXPECT_EQ(passages[0].voice, Voice::Esperanto) << notation;
    const double seconds =
        static_cast<double>(spoken(engine, text::fromUtf8(notation)).size()) / engine.sampleRate();
    EXPECT_GT(seconds, 0.15) << notation;
    EXPECT_LT(seconds, 0.6) << notation;  // "minus et" lasts twice as long
  }
}

// Records what the worker hands over; the first piece of `holdTicket` waits for release().
class Recorder {
 public:
  speech::WorkerEvents events() {
    return {[this](uint64_t t, int, const int16_t*, size_t count) { piece(t, count); },
            [this](uint64_t t) { note("finished", t); },
            [this](uint64_t t, Missing m) { note("unavailable" + std::to_string(int(m)), t); },
            {}};
  }
  void hold(uint64_t ticket) { holdTicket_ = ticket; }
  void waitHeld() {
    waitFor([this] { return held_; });
  }
  void release() {
    std::lock_guard lock(m_);
    released_ = true;
    cv_.notify_all();
  }
  void waitFinished(uint64_t ticket) {
    waitFor(
        [&] { return std::count(log_.begin(), log_.end(), "finished" + std::to_string(ticket)); });
  }
  void waitLog(size_t n) {
    waitFor([&] { return log_.size() >= n; });
  }
  std::vector<std::string> log() {
    std::lock_guard lock(m_);
    return log_;
  }
  size_t pieces(uint64_t ticket) {
    std::lock_guard lock(m_);
    return static_cast<size_t>(
        std::count(log_.begin(), log_.end(), "piece" + std::to_string(ticket)));
  }

 private:
  void piece(uint64_t ticket, size_t n) {
    std::unique_lock lock(m_);
    // An empty piece is not logged, yet it can still trigger the hold below.
    if (n > 0) log_.push_back("piece" + std::to_string(ticket));
    // held_ is never reset, so just the first piece of the ticket blocks and later ones pass.
    if (ticket == holdTicket_ && !held_) {
      held_ = true;
      cv_.notify_all();
      // Waiting gives up the mutex, so the test can read the log and call release() while the
      // worker's callback stays blocked here.
      cv_.wait(lock, [this] { return released_; });
    }
  }
  void note(const std::string& what, uint64_t ticket) {
    std::lock_guard lock(m_);
    log_.push_back(what + std::to_string(ticket));
    cv_.notify_all();
  }
  template <typename Pred>
  void waitFor(Pred pred) {
    std::unique_lock lock(m_);
    // On a timeout the assertion leaves this function alone; the calling test carries on with its
    // own checks.
    ASSERT_TRUE(cv_.wait_for(lock, std::chrono::seconds(20), pred));
  }

  std::mutex m_;
  std::condition_variable cv_;
  std::vector<std::string> log_;
  // Zero matches no request, since tickets start at 1, so nothing is held unless hold() was
  // called.
  uint64_t holdTicket_ = 0;
  bool held_ = false, released_ = false;
};

// Long enough to have more to say after its first piece, so that a stop really cuts something off.
const char* kLong =
    "Mi parolas longe kaj malrapide pri la bela lingvo Esperanto, kiun multaj homoj lernas "
    "en la tuta mondo, de Brazilo \xBDis Japanio.";

TEST(Worker, ASecondRequestStopsTheFirst) {
  Recorder rec;
  speech::SpeechWorker worker(rec.events());
  rec.hold(1);
  EXPECT_EQ(worker.speak(kLong), 1u);
  rec.waitHeld();  // the first text is being synthesised
  // Asked while the worker is still blocked inside the first text's callback, so the request must
  // return without waiting for that text to end.
  EXPECT_EQ(worker.speak("Saluton!"), 2u);
  rec.release();
  rec.waitFinished(2);
  const auto log = rec.log();
  EXPECT_EQ(rec.pieces(1), 1u);  // nothing of the first after the second was asked for
  EXPECT_GT(rec.pieces(2), 1u);
  const auto firstDone = std::find(log.begin(), log.end(), "finished1");
  const auto secondStart = std::find(log.begin(), log.end(), "piece2");
  // Both iterators point into the same copy of the log. If "finished1" were absent, firstDone
  // would be the end and the check would fail.
  EXPECT_LT(firstDone, secondStart);
}

TEST(Worker, StopEndsTheTextAndSilentTextFinishesAtOnce) {
  Recorder rec;
  speech::SpeechWorker worker(rec.events());
  rec.hold(1);
  worker.speak(kLong);
  rec.waitHeld();
  worker.stop();
  // No ticket is current as soon as stop() returns, even though the callback for ticket 1 is still
  // held. The stopped text reports "finished1" all the same once released.
  EXPECT_EQ(worker.current(), 0u);
  rec.release();
  rec.waitFinished(1);
  EXPECT_EQ(rec.pieces(1), 1u);
  // Blank text still takes the next ticket, 2, and reports its end without any piece; the stop
  // before it used up no number.
  worker.speak("  \r\n ");
  rec.waitFinished(2);
  EXPECT_EQ(rec.pieces(2), 0u);
}

}  // namespace
