/*
 * Gives each page its ways of hearing Esperanto as the window builds it. MainWindow::buildPage
 * calls addListeningPlaces once per page, after the page's pointer is set and only when there is a
 * Pronunciation. Plain text places are attached in bulk, while the exercises, the quiz and the
 * typing pad add callbacks or a speaker button that fetch their text when it is asked for.
 */
#include "listening_places.h"

#include "main_window.h"
#include "platform/qt_text.h"
#include "speech/listening.h"

namespace app {

namespace {

void addListening(const controls::ReadingPlaces& places, speech::Pronunciation& p,
                  platform::EventBoundary& boundary) {
  for (auto* view : places.views) speech::addListening(view, p, boundary);
  for (auto* field : places.fields) speech::addListening(field, p, boundary);
}

}  // namespace

void MainWindow::addListeningPlaces(int tab) {
  // Dereferenced without a test, so the caller must make sure it is there. The callbacks below
  // keep this reference, not a copy.
  speech::Pronunciation& p = *pronunciation_;
  switch (tab) {
    case kLessons:
      return addListening(lessons_->readingPlaces(), p, boundary_);
    case kExercises: {
      addListening(exercises_->readingPlaces(), p, boundary_);
      // The drill's answer is heard only once it is shown, as it is read only then.
      const exercises::ExercisesPage* e = exercises_;
      speech::addListening(exercises_->answerPlace(), p, boundary_,
                           [e] { return e->answerRevealed(); });
      exercises_->sayAloud = [&p](const std::string& course, bool slowly) {
        speech::SpeechRequest sentence(course, slowly);
        sentence.esperanto = true;  // a dictation's sentence, in the Esperanto voice
        p.say(sentence);
      };
      // Replaces the fixed message that buildPage put here for a run without speech, so it has to
      // be set after that one. An empty string means that nothing is missing.
      exercises_->soundMissing = [&p] {
        return p.soundMissing() ? speech::noSoundMessage(p.missing()) : std::string();
      };
      return;
    }
    case kDictionary:
      return addListening(dictionary_->resultPlaces(), p, boundary_);
    case kQuiz: {
      const quiz::QuizPage* q = quiz_;
      // A function rather than a string: the round's word changes while the button stays. The
      // button and the F5 shortcut share it, so both say the same word.
      auto word = [q] { return q->roundWord(); };
      auto* button =
          speech::speakerButton(quiz_, "listenQuizWord", kQuizSpeakerGeometry,
                                "Aŭskultu la vorton de la demando (F5)", word, p, boundary_);
      quiz_->joinQuestionRow(button);  // the question's, before the answers
      return speech::addListeningShortcut(quiz_, word, p, boundary_);
    }
    case kTyping: {
      QPlainTextEdit* pad = typing_->readingPlaces().views.front();
      speech::addListening(pad, p, boundary_);
      auto* button = speech::speakerButton(
          typing_->topRow(), "listenPad", kPadSpeakerGeometry,
          "Aŭskultu la elektitan tekston, aŭ sen elekto la tutan tajpaĵon.",
          [pad] {
            // The cursor is read at each call, so the choice follows the selection of that moment:
            // with one word selected only that is heard, with none the whole pad.
            const QTextCursor c = pad->textCursor();
            return c.hasSelection() ? speech::textToHear(pad)
                                    : platform::fromQt(pad->toPlainText());
          },
          p, boundary_);
      return typing_->joinTopRow(button);
    }
    default:
      return;
  }
}

}  // namespace app
