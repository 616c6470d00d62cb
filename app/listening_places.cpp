#include "listening_places.h"

#include "main_window.h"
#include "platform/qt_text.h"
#include "speech/listening.h"

namespace app {

void MainWindow::addListeningPlaces(int tab) {
  speech::Pronunciation& p = *pronunciation_;
  switch (tab) {
    case kLessons:
      return speech::addListening(lessons_->lessonView, p);
    case kExercises: {
      speech::addListening(exercises_->readingView, p);
      speech::addListening(exercises_->questionField, p);
      // The drill's answer is heard only once it is shown, as it is read only then.
      const exercises::ExercisesPage* e = exercises_;
      return speech::addListening(exercises_->answerField, p, [e] { return e->answerRevealed(); });
    }
    case kDictionary:
      for (auto* view :
           {dictionary_->exactView, dictionary_->occurrenceView, dictionary_->portugueseView})
        speech::addListening(view, p);
      return;
    case kQuiz: {
      const quiz::QuizPage* q = quiz_;
      auto word = [q] { return q->roundWord(); };
      speech::speakerButton(quiz_, "listenQuizWord", kQuizSpeakerGeometry,
                            "Aŭskultu la vorton de la demando (F5)", word, p);
      return speech::addListeningShortcut(quiz_, word, p);
    }
    case kTyping: {
      controls::KeyTextPad* pad = typing_->pad;
      speech::addListening(pad, p);
      auto* button = speech::speakerButton(
          typing_->clearButton->parentWidget(), "listenPad", kPadSpeakerGeometry,
          "Aŭskultu la elektitan tekston, aŭ sen elekto la tutan tajpaĵon.",
          [pad] {
            const QTextCursor c = pad->textCursor();
            return c.hasSelection() ? speech::textToHear(pad)
                                    : platform::fromQt(pad->toPlainText());
          },
          p);
      return QWidget::setTabOrder(typing_->xSystemButton, button);  // last of the top row
    }
    default:
      return;
  }
}

}  // namespace app
