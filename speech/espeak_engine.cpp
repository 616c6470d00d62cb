#include "espeak_engine.h"

#include <espeak-ng/speak_lib.h>

#include <atomic>

#include "text/course_text.h"

namespace speech {
namespace {

// The library's state is global: one engine at a time.
std::atomic<bool> engineInUse{false};

// The library is opened once for the whole run and never closed: closing it after it was
// opened more than once hangs. Only the engines' thread-exclusive use touches these.
struct Library {
  bool tried = false;
  int sampleRate = 0;  // 0 when opening failed
  int voice = -1;      // the voice selected last, as a Voice
  int rate = 0;        // the speaking rate set last, in words a minute
};
Library library;

// Length of the pieces the library hands over, in milliseconds: short, so that the first
// samples of a text are ready soon.
constexpr int kPieceMs = 40;
// Between the two languages, as between two sentences.
constexpr int kPauseMs = 340;
// Words a minute: the voices' own pace, and a beginner's.
constexpr int kNormalRate = espeakRATE_NORMAL;
constexpr int kSlowRate = 115;

struct SynthContext {
  const EspeakEngine::SampleSink* sink;
  bool stopped = false;
};

int onSamples(short* wav, int count, espeak_EVENT* events) {
  auto* context = static_cast<SynthContext*>(events ? events->user_data : nullptr);
  if (!context || context->stopped) return 1;
  if (wav && count > 0 &&
      !(*context->sink)(reinterpret_cast<const int16_t*>(wav), static_cast<size_t>(count))) {
    context->stopped = true;
    return 1;  // the library stops this text
  }
  return 0;
}

}  // namespace

EspeakEngine::EspeakEngine(const std::string& dataPath) {
  if (engineInUse.exchange(true)) {
    missing_ = Missing::Library;
    return;
  }
  owner_ = true;
  if (!library.tried) {
    library.tried = true;
    // Without the "don't exit" option the library ends the whole program when it finds
    // no data; with it, it answers 0.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kPieceMs,
                                       dataPath.empty() ? nullptr : dataPath.c_str(),
                                       espeakINITIALIZE_DONT_EXIT);
    library.sampleRate = rate > 0 ? rate : 0;
    if (library.sampleRate > 0) espeak_SetSynthCallback(onSamples);
  }
  sampleRate_ = library.sampleRate;
  // Any other call after a failed opening crashes the library.
  if (sampleRate_ == 0 || !selectVoice(Voice::Esperanto)) missing_ = Missing::VoiceData;
}

EspeakEngine::~EspeakEngine() {
  if (owner_) engineInUse = false;
}

bool EspeakEngine::selectVoice(Voice voice) {
  if (library.voice == static_cast<int>(voice)) return true;
  if (espeak_SetVoiceByName(voiceName(voice)) != EE_OK) return false;
  library.voice = static_cast<int>(voice);
  library.rate = 0;  // a voice comes with its own
  return true;
}

void EspeakEngine::setPace(bool slow) {
  const int rate = slow ? kSlowRate : kNormalRate;
  if (library.rate == rate) return;
  espeak_SetParameter(espeakRATE, rate, 0);
  library.rate = rate;
}

EspeakEngine::Said EspeakEngine::speakUtf8(const std::string& utf8, Voice voice,
                                           const SampleSink& sink) {
  if (missing_ != Missing::Nothing) return Said::Failed;
  // A missing Portuguese voice is no reason to stay silent: Esperanto reads it then.
  if (!selectVoice(voice) && !selectVoice(Voice::Esperanto)) return Said::Failed;
  setPace(slow_);
  SynthContext context{&sink};
  // [[ ]] holds the sounds of an ending written without a vowel ("-n").
  const espeak_ERROR result = espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0,
                                           espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &context);
  if (result != EE_OK) return Said::Failed;
  return context.stopped ? Said::Stopped : Said::Done;
}

bool EspeakEngine::speak(const SpeechRequest& request, const lookup::WordLanguage& language,
                         const SampleSink& sink) {
  const lookup::Language prose =
      request.esperanto ? lookup::Language::Esperanto : lookup::Language::Portuguese;
  const std::vector<Passage> passages =
      request.line.empty() ? passagesOf(request.course, language, prose)
                           : passagesOf(request.line, request.at,
                                        request.at + request.course.size(), language, prose);
  const std::vector<int16_t> pause(static_cast<size_t>(sampleRate_) * kPauseMs / 1000, 0);
  slow_ = request.slow;
  for (size_t i = 0; i < passages.size(); ++i) {
    const Passage& p = passages[i];
    if (i > 0 && !sink(pause.data(), pause.size())) break;
    const Said said = speakUtf8(p.utf8, p.voice, sink);
    if (said == Said::Failed) return false;
    if (said == Said::Stopped) break;
  }
  return true;
}

std::string EspeakEngine::phonemes(std::string_view course, Voice voice) {
  if (missing_ != Missing::Nothing || !selectVoice(voice)) return {};
  setPace(false);
  const std::string utf8 = text::toUtf8(course);
  const void* position = utf8.c_str();
  std::string out;
  // One clause per call; the library moves the position on, and clears it at the end.
  while (position) {
    const char* clause = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, espeakPHONEMES_IPA);
    if (!clause) break;
    if (*clause == '\0') continue;
    if (!out.empty()) out += ' ';
    out += clause;
  }
  return out;
}

}  // namespace speech
