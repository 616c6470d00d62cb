#include "listening_places.h"

#include "controls/qt_text.h"
#include "main_window.h"
#include "speech/listening.h"

namespace app {

void TForm1::addListeningPlaces(int tab) {
  speech::Pronunciation& p = *pronunciation_;
  const QWidget* page = pages_[tab];
  if (page == lessons_) {
    speech::addListening(lessons_->lessonView, p);
  } else if (page == exercises_) {
    speech::addListening(exercises_->readingView, p);
    speech::addListening(exercises_->questionField, p);
    // The drill's answer is heard only once it is shown, as it is read only then.
    const exercises::ExercisesPage* e = exercises_;
    speech::addListening(exercises_->answerField, p, [e] { return e->answerRevealed(); });
  } else if (page == dictionary_) {
    for (auto* view :
         {dictionary_->exactView, dictionary_->occurrenceView, dictionary_->portugueseView})
      speech::addListening(view, p);
  } else if (page == quiz_) {
    const quiz::QuizPage* q = quiz_;
    auto word = [q] { return q->roundWord(); };
    speech::speakerButton(quiz_, "listenQuizWord", kQuizSpeakerGeometry,
                          "Aŭskultu la vorton de la demando (F5)", word, p);
    speech::addListeningShortcut(quiz_, word, p);
  } else if (page == typing_) {
    controls::KeyTextPad* pad = typing_->pad;
    speech::addListening(pad, p);
    auto* button = speech::speakerButton(
        typing_->clearButton->parentWidget(), "listenPad", kPadSpeakerGeometry,
        "Aŭskultu la elektitan tekston, aŭ sen elekto la tutan tajpaĵon.",
        [pad] {
          const QTextCursor c = pad->textCursor();
          return c.hasSelection() ? speech::textToHear(pad) : controls::fromQt(pad->toPlainText());
        },
        p);
    QWidget::setTabOrder(typing_->xSystemButton, button);  // last of the top row
  }
}

}  // namespace app
