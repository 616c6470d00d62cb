#pragma once
// Where the learner asks to hear text: the "Aŭskultu" entry of a text view's context
// menu, its shortcut, and speaker buttons.
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <functional>
#include <string>

#include "platform/event_boundary.h"
#include "pronunciation.h"

namespace speech {

// "Aŭskultu", as the menu entries and the buttons' accessible names read.
QString listenCaption();
// F5: no control of the window uses it, and it types nothing into the fields.
QKeySequence listenShortcut();
// "Aŭskultu malrapide" and Shift+F5: the same at a beginner's pace.
QString slowListenCaption();
QKeySequence slowListenShortcut();

// What a view offers to be heard: its selection, or else the word at `pos` (view
// coordinates, the viewport's for a scrolling view), or with no position the word at
// the text cursor.
// The word is the whole of it, hyphenated parts and all ("15-an", "ĉi-tie"), or with the
// caret after its final punctuation the word before that ("Paŭlo.|"). The request keeps
// the line the word or a one-line selection stands in.
SpeechRequest requestToHear(const QPlainTextEdit* view, const QPoint* pos = nullptr);
SpeechRequest requestToHear(const QLineEdit* view, const QPoint* pos = nullptr);
// Its text alone.
std::string textToHear(const QPlainTextEdit* view, const QPoint* pos = nullptr);

// Each of these runs its requests inside `boundary`.
// "Aŭskultu" and "Aŭskultu malrapide" in the view's context menu, with their shortcuts on
// the view while it has the focus.
void addListening(QPlainTextEdit* view, Pronunciation& pronunciation,
                  platform::EventBoundary& boundary);
// `audible`, when given, says whether the field may be heard now (a hidden answer may not).
void addListening(QLineEdit* view, Pronunciation& pronunciation, platform::EventBoundary& boundary,
                  const std::function<bool()>& audible = {});

// The shortcuts anywhere inside `area`, reading what `text` gives then, as Esperanto where
// its words leave the language open.
void addListeningShortcut(QWidget* area, const std::function<std::string()>& text,
                          Pronunciation& pronunciation, platform::EventBoundary& boundary);

// A small button with a speaker that reads what `text` gives when clicked, as the
// shortcuts above do; in the tab chain, with an Esperanto tooltip and accessible name.
QToolButton* speakerButton(QWidget* parent, const char* name, const QRect& geometry,
                           const char* tooltipUtf8, std::function<std::string()> text,
                           Pronunciation& pronunciation, platform::EventBoundary& boundary);

}  // namespace speech
