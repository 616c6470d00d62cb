#pragma once
// Where a learner looks a word up: a double-click on a word of a text view or field (the
// double-click still selects it, as always), or "Serĉu en la vortaro" in its context
// menu. Either looks the word at the pointer up and shows the pop-up next to it.
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <string>

#include "lookup_popup.h"
#include "platform/event_boundary.h"
#include "word_lookup.h"

namespace lookup {

inline constexpr const char* kMenuEntry = "Serĉu en la vortaro";

// The word of `text` around character `at`, as course text counts letters; empty when
// neither the character at `at` nor the one before it is a letter. Returns its start.
QString wordAround(const QString& text, int at, int* start = nullptr);

class WordLookupHooks : public QObject {
 public:
  WordLookupHooks(QWidget* window, platform::EventBoundary& boundary, WordLookup& words,
                  LookupPopup::OpenHead openHead);

  void attach(QPlainTextEdit* view);
  void attach(QLineEdit* field);

  // Made on first use, so that the window opens without it.
  LookupPopup* popup();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void lookUpLater(QWidget* view, const QPoint& pos);
  // Looks up the word at `pos` (the viewport's coordinates for a scrolling view) inside
  // the event boundary: a dictionary that cannot be read is reported as a search's is.
  void lookUpAt(QWidget* view, const QPoint& pos);
  void addMenuEntry(QWidget* view);

  platform::EventBoundary& boundary_;
  WordLookup& words_;
  LookupPopup::OpenHead openHead_;
  LookupPopup* popup_ = nullptr;
};

}  // namespace lookup
