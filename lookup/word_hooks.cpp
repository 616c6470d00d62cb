#include "word_hooks.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBlock>
#include <utility>

#include "controls/context_menu.h"
#include "course_names.h"
#include "platform/qt_text.h"
#include "text/course_text.h"
#include "word_forms.h"

namespace lookup {

namespace {

bool isWordChar(QChar c) {
  const int byte = c.isSurrogate() ? -1 : text::fromCodePoint(c.unicode());
  return byte >= 0 && isLetter(static_cast<unsigned char>(byte));
}

bool isApostrophe(QChar c) {
  return c == u'\'' || c == u'\u2019';
}

// A word where a view shows it: its line of text, its place in that line, and where it
// stands on the screen.
struct Found {
  QString word;
  QString line;
  int start = 0;
  QRect at;  // global
};

Found wordInView(QPlainTextEdit* view, const QPoint& pos) {
  const QTextCursor at = view->cursorForPosition(pos);
  Found f;
  f.line = at.block().text();
  f.word = wordAround(f.line, at.positionInBlock(), &f.start);
  QTextCursor first(at.block()), last(at.block());
  first.setPosition(at.block().position() + f.start);
  last.setPosition(at.block().position() + f.start + static_cast<int>(f.word.size()));
  const QRect r = view->cursorRect(first).united(view->cursorRect(last));
  f.at = QRect(view->viewport()->mapToGlobal(r.topLeft()), r.size());
  return f;
}

Found wordInField(QLineEdit* field, const QPoint& pos) {
  Found f;
  f.line = field->text();
  f.word = wordAround(f.line, field->cursorPositionAt(pos), &f.start);
  f.at = QRect(field->mapToGlobal(QPoint(pos.x(), 0)), QSize(1, field->height()));
  return f;
}

}  // namespace

QString wordAround(const QString& text, int at, int* start) {
  const auto size = static_cast<int>(text.size());
  if (at < 0 || at > size) return {};
  if (at == size || !isWordChar(text.at(at))) {
    if (at == 0 || !isWordChar(text.at(at - 1))) return {};
    --at;
  }
  int b = at, e = at + 1;
  // A hyphen between letters joins one word: "dudek-unua", "Esperanto-Asocio".
  const auto joined = [&text, size](int i) {
    return i > 0 && i + 1 < size && text.at(i) == u'-' && isWordChar(text.at(i - 1)) &&
           isWordChar(text.at(i + 1));
  };
  while (b > 0 && (isWordChar(text.at(b - 1)) || joined(b - 1))) --b;
  while (e < size && (isWordChar(text.at(e)) || joined(e))) ++e;
  if (e < size && isApostrophe(text.at(e))) ++e;  // "l'": the elided article
  if (start) *start = b;
  return text.mid(b, e - b);
}

WordLookupHooks::WordLookupHooks(QWidget* window, platform::EventBoundary& boundary,
                                 WordLookup& words, LookupPopup::OpenHead openHead,
                                 Spelling spelling)
    : QObject(window),
      boundary_(boundary),
      words_(words),
      openHead_(std::move(openHead)),
      spelling_(std::move(spelling)),
      language_([this](const std::string& h) { return words_.isHead(h); }) {}

LookupPopup* WordLookupHooks::popup() {
  // On the window, the hooks' parent.
  if (!popup_) popup_ = new LookupPopup(static_cast<QWidget*>(parent()), boundary_, openHead_);
  return popup_;
}

void WordLookupHooks::loadSpelling() {
  // Once, off the window's thread: the window never waits for it.
  if (!spelling_) return;
  language_.loadPortuguese(std::exchange(spelling_, {}));
}

void WordLookupHooks::attach(QPlainTextEdit* view) {
  loadSpelling();
  view->viewport()->installEventFilter(this);
  addMenuEntry(view);
}

void WordLookupHooks::attach(QLineEdit* field, std::function<bool()> available) {
  loadSpelling();
  if (available) conditions_.emplace_back(field, std::move(available));
  field->installEventFilter(this);
  addMenuEntry(field);
}

bool WordLookupHooks::available(QWidget* view) const {
  for (const auto& [w, condition] : conditions_)
    if (w == view) return condition();
  return true;
}

void WordLookupHooks::addMenuEntry(QWidget* view) {
  // The entry looks up the word where the menu was opened: under the pointer, or at the
  // text cursor for a menu opened from the keyboard.
  controls::extendContextMenu(view, [this, view](QMenu& menu, const QPoint& pos) {
    QAction* entry = menu.addAction(QString::fromUtf8(kMenuEntry));
    entry->setEnabled(available(view));
    platform::connectHandler(entry, &QAction::triggered, boundary_,
                             [this, guard = QPointer<QWidget>(view), pos] {
                               if (guard) lookUpLater(guard, pos);
                             });
  });
}

bool WordLookupHooks::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonDblClick) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return false;
  QWidget* target = qobject_cast<QWidget*>(watched);
  // The viewport's view, for a scrolling one.
  if (auto* view = qobject_cast<QPlainTextEdit*>(target ? target->parentWidget() : nullptr);
      view && view->viewport() == target)
    target = view;
  if (target) lookUpLater(target, mouse->position().toPoint());
  return false;  // the view selects the word as it always does
}

void WordLookupHooks::lookUpLater(QWidget* view, const QPoint& pos) {
  // After the view has handled the click or the menu has closed.
  platform::runLater(this, boundary_, [this, guard = QPointer<QWidget>(view), pos] {
    if (guard) lookUpAt(guard, pos);
  });
}

void WordLookupHooks::lookUpAt(QWidget* view, const QPoint& pos) {
  auto* edit = qobject_cast<QPlainTextEdit*>(view);
  auto* field = qobject_cast<QLineEdit*>(view);
  if ((!edit && !field) || !available(view)) return;
  const Found found = edit ? wordInView(edit, pos) : wordInField(field, pos);
  if (found.word.isEmpty()) return;
  const std::string line = platform::fromQt(found.line);
  const auto begin = static_cast<size_t>(found.start);
  const size_t end = begin + static_cast<size_t>(found.word.size());
  WordPlace place;
  place.insideSentence = !startsSentence(std::string_view(line).substr(0, begin));
  // The language's head tests see the file as it is now, without looking at it each time.
  words_.refresh();
  // Until the spelling dictionary is there, too few words are clear to tell a
  // Portuguese line from an Esperanto one; the analyser's own spelling rule stands.
  const std::shared_ptr<const SpellingChecker> portuguese = language_.portuguese();
  place.portuguese = portuguese && language_.languageAt(line, begin, end) == Language::Portuguese;
  place.portugueseSpelling = portuguese.get();
  const LookupResult result = words_.lookUp(platform::fromQt(found.word), place);
  popup()->showResult(result, found.at, edit);
}

}  // namespace lookup
