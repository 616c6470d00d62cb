#pragma once
// Where the window offers Esperanto to be heard, page by page: "Aŭskultu" in the context
// menu of every read-only text view and of the typing pad, F5 on them and on the quiz,
// and the speaker buttons of the quiz and the typing pad. Built with each page.
#include <QRect>

namespace app {

// Beside the quiz's question, between its end and the die.
inline const QRect kQuizSpeakerGeometry{388, 30, 26, 22};
// Beside "Purigu" and "Kopiu", after the pad's title and above "x-sistemo".
inline const QRect kPadSpeakerGeometry{312, 1, 56, 22};

}  // namespace app
