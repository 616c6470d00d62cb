#pragma once
// Where a learner looks a word up: a double-click on a word of a text view or field (the
// double-click still selects it, as always), or "Serĉu en la vortaro" in its context
// menu. Either looks the word at the pointer up and shows the pop-up next to it. A word
// of the Portuguese half of its line, or one the Portuguese spelling dictionary tells as
// Portuguese, is not looked up in the Esperanto dictionary; that dictionary is loaded on
// a thread of its own once the first view is attached.
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <functional>
#include <memory>
#include <string>

#include "lookup_popup.h"
#include "platform/event_boundary.h"
#include "word_language.h"
#include "word_lookup.h"

namespace lookup {

inline constexpr const char* kMenuEntry = "Serĉu en la vortaro";

// The word of `text` around character `at`, as course text counts letters; empty when
// neither the character at `at` nor the one before it is a letter. A hyphen between two
// letters joins the word ("dudek-unua"), an apostrophe right after it belongs to it
// ("l'"). Returns its start.
QString wordAround(const QString& text, int at, int* start = nullptr);

class WordLookupHooks : public QObject {
 public:
  using Spelling = std::function<std::shared_ptr<const SpellingChecker>()>;
  // `spelling` loads the Portuguese spelling dictionary; none: the layout alone decides.
  WordLookupHooks(QWidget* window, platform::EventBoundary& boundary, WordLookup& words,
                  LookupPopup::OpenHead openHead, Spelling spelling = {});

  void attach(QPlainTextEdit* view);
  // `available`, when given, says whether the field's text may be looked up now: a drill
  // answer only once it is revealed.
  void attach(QLineEdit* field, std::function<bool()> available = {});

  // Looks up the word at `pos` of an attached view (the viewport's coordinates for a
  // scrolling one) once the running event is over, as the double-click does.
  void lookUpLater(QWidget* view, const QPoint& pos);

  // Made on first use, so that the window opens without it.
  LookupPopup* popup();
  const WordLanguage& language() const { return language_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Inside the event boundary: a dictionary that cannot be read is reported as a search's is.
  void lookUpAt(QWidget* view, const QPoint& pos);
  void addMenuEntry(QWidget* view);
  bool available(QWidget* view) const;
  void loadSpelling();

  platform::EventBoundary& boundary_;
  WordLookup& words_;
  LookupPopup::OpenHead openHead_;
  Spelling spelling_;
  WordLanguage language_;
  std::vector<std::pair<QWidget*, std::function<bool()>>> conditions_;
  LookupPopup* popup_ = nullptr;
};

}  // namespace lookup
