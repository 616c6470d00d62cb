/*
 * Lets the learner hear text from the program's views through menu entries, shortcuts and speaker
 * buttons. For a view, requestToHear takes the selection if there is one and otherwise the word at
 * the mouse or text cursor, and keeps the surrounding line where it can, because the engine uses
 * that line to decide the words' languages. Areas and buttons supply their own text through a
 * callback and mark it as Esperanto. Each path ends in Pronunciation::say, at normal or slow pace.
 */
#include "listening.h"

#include <QAction>
#include <QPainter>
#include <QTextBlock>

#include "controls/context_menu.h"
#include "controls/drawn_icon.h"
#include "lookup/word_language.h"
#include "platform/qt_text.h"
#include "speech_text.h"

namespace speech {
namespace {

std::string selectionOf(QString selected) {
  // A selection over several lines holds paragraph separators.
  selected.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
  return platform::fromQt(selected);
}

// Where a request of the view comes from: the word or selection, with its line.
template <typename View>
SpeechRequest requestOf(const View* view, const QPoint* pos, bool slow) {
  // The type of the view picks the overload; a null pos means the text cursor.
  SpeechRequest request = requestToHear(view, pos);
  request.slow = slow;
  return request;
}

// Shared by both kinds of view. The handlers keep references to pronunciation and boundary, so
// both must outlive the view; an empty `audible` sets no condition.
template <typename View>
void addTo(View* view, Pronunciation& pronunciation, platform::EventBoundary& boundary,
           const std::function<bool()>& audible) {
  // The menu's entries: the selection, or the word where the menu was opened; at the
  // voices' pace, and slowly.
  const controls::MenuExtensionAt entry = [view, audible, &pronunciation, &boundary](
                                              QMenu& menu, const QPoint& pos) {
    for (const bool slow : {false, true}) {
      QAction* listen = menu.addAction(slow ? slowListenCaption() : listenCaption());
      listen->setShortcut(slow ? slowListenShortcut() : listenShortcut());
      listen->setObjectName(slow ? "listenSlowly" : "listen");
      // Built when the menu opens and copied into the handler, so the entry says what was under
      // the pointer then, even if the cursor moves later.
      const SpeechRequest request = requestOf(view, &pos, slow);
      listen->setEnabled(!isSilent(request.course) && (!audible || audible()));
      platform::connectHandler(listen, &QAction::triggered, boundary,
                               [request, &pronunciation] { pronunciation.say(request); });
    }
  };
  controls::extendContextMenu(view, entry);
  // The shortcuts: the selection, or the word at the text cursor.
  for (const bool slow : {false, true}) {
    // Owned by the view and separate from the menu's entries, which exist only while a menu is
    // being built. Here the request and `audible` are evaluated at each key press.
    auto* shortcut = new QAction(view);
    shortcut->setShortcut(slow ? slowListenShortcut() : listenShortcut());
    // Fires only while this view has the focus, so several views in one window can share the same
    // keys.
    shortcut->setShortcutContext(Qt::WidgetShortcut);
    view->addAction(shortcut);
    platform::connectHandler(shortcut, &QAction::triggered, boundary,
                             [view, audible, slow, &pronunciation] {
                               if (!audible || audible())
                                 pronunciation.say(requestOf(view, nullptr, slow));
                             });
  }
}

// The speaker the listening buttons show.
QIcon speakerIcon() {
  return controls::drawnIcon(24, [](QPainter& p) {
    p.setPen(QPen(QColor(40, 40, 60), 1.2));
    p.setBrush(QColor(60, 90, 150));
    const QPointF cone[] = {{3, 9}, {7, 9}, {13, 4}, {13, 20}, {7, 15}, {3, 15}};
    p.drawPolygon(cone, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 90, 150), 1.8, Qt::SolidLine, Qt::RoundCap));
    // Qt measures arcs in sixteenths of a degree: from -50 degrees over 100, both waves open to
    // the right, away from the cone.
    p.drawArc(QRectF(11, 7, 6, 10), -50 * 16, 100 * 16);
    p.drawArc(QRectF(11, 3, 11, 18), -50 * 16, 100 * 16);
  });
}

}  // namespace

QString listenCaption() {
  return QString::fromUtf8("Aŭskultu");
}

QKeySequence listenShortcut() {
  return QKeySequence(Qt::Key_F5);
}

QString slowListenCaption() {
  return QString::fromUtf8("Aŭskultu malrapide");
}

QKeySequence slowListenShortcut() {
  return QKeySequence(Qt::SHIFT | Qt::Key_F5);
}

namespace {

// The word at `at` in its line, or nothing there.
SpeechRequest wordRequest(std::string line, int at) {
  // A negative position is raised to 0 first, as it would turn into a huge size_t.
  const lookup::WordSpan word = lookup::wordSpanAt(line, static_cast<size_t>(std::max(0, at)));
  if (word.begin == std::string::npos) return {};
  SpeechRequest request;
  request.course = line.substr(word.begin, word.end - word.begin);
  // The line is moved only after the word has been cut out of it.
  request.line = std::move(line);
  request.at = word.begin;
  return request;
}

// A selection inside one line keeps that line; one over several lines stands alone.
SpeechRequest selectionRequest(const QString& selected, const QString& line, int start) {
  SpeechRequest request;
  request.course = selectionOf(selected);
  // The text at `start` must match the selection before the line is kept: "hundo" at 3 in "La
  // hundo dormas" passes, giving at = 3. Otherwise the request has no line, and the engine reads
  // the selection by itself.
  if (!selected.contains(QChar::ParagraphSeparator) && !selected.contains(QChar::LineSeparator) &&
      line.mid(start, selected.size()) == selected) {
    request.line = platform::fromQt(line);
    // Course text holds one byte a character.
    request.at = static_cast<size_t>(platform::fromQt(line.left(start)).size());
  }
  return request;
}

}  // namespace

SpeechRequest requestToHear(const QPlainTextEdit* view, const QPoint* pos) {
  const QTextCursor selected = view->textCursor();
  if (selected.hasSelection()) {
    // Selection positions count from the start of the document, so the block's own position is
    // subtracted: a selection at 43 in a block that starts at 40 begins at column 3.
    const QTextBlock block = view->document()->findBlock(selected.selectionStart());
    return selectionRequest(selected.selectedText(), block.text(),
                            selected.selectionStart() - block.position());
  }
  // A selection has already won by here, even if the menu was opened over another word.
  const QTextCursor at = pos ? view->cursorForPosition(*pos) : selected;
  return wordRequest(platform::fromQt(at.block().text()), at.positionInBlock());
}

SpeechRequest requestToHear(const QLineEdit* view, const QPoint* pos) {
  if (view->hasSelectedText())
    return selectionRequest(view->selectedText(), view->text(), view->selectionStart());
  // cursorPositionAt is not a const member, though asking it leaves the field as it was.
  const int at =
      pos ? const_cast<QLineEdit*>(view)->cursorPositionAt(*pos) : view->cursorPosition();
  return wordRequest(platform::fromQt(view->text()), at);
}

std::string textToHear(const QPlainTextEdit* view, const QPoint* pos) {
  return requestToHear(view, pos).course;
}

void addListening(QPlainTextEdit* view, Pronunciation& pronunciation,
                  platform::EventBoundary& boundary) {
  // The empty function means that a text view may be heard at any time, unlike a field, whose
  // caller can forbid it.
  addTo(view, pronunciation, boundary, {});
}

void addListening(QLineEdit* view, Pronunciation& pronunciation, platform::EventBoundary& boundary,
                  const std::function<bool()>& audible) {
  addTo(view, pronunciation, boundary, audible);
}

void addListeningShortcut(QWidget* area, const std::function<std::string()>& text,
                          Pronunciation& pronunciation, platform::EventBoundary& boundary) {
  for (const bool slow : {false, true}) {
    auto* shortcut = new QAction(area);
    shortcut->setShortcut(slow ? slowListenShortcut() : listenShortcut());
    // Works while the area or any widget inside it has the focus, since the area itself may never
    // take it.
    shortcut->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    area->addAction(shortcut);
    platform::connectHandler(shortcut, &QAction::triggered, boundary, [text, slow, &pronunciation] {
      // The text is fetched at each key press, so the shortcut follows what the area currently
      // shows.
      SpeechRequest request(text(), slow);
      // Makes Esperanto, not Portuguese, the language the engine assumes for running text.
      request.esperanto = true;
      pronunciation.say(request);
    });
  }
}

QToolButton* speakerButton(QWidget* parent, const char* name, const QRect& geometry,
                           const char* tooltipUtf8, std::function<std::string()> text,
                           Pronunciation& pronunciation, platform::EventBoundary& boundary) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  button->setIcon(speakerIcon());
  button->setIconSize(QSize(18, 18));
  button->setAutoRaise(false);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setToolTip(QString::fromUtf8(tooltipUtf8));
  // The button shows only an icon, so a screen reader needs this name.
  button->setAccessibleName(listenCaption());
  // The callback is moved into the handler and asked again at each click; pronunciation is held by
  // reference and must outlive the button.
  platform::connectHandler(button, &QToolButton::clicked, boundary,
                           [text = std::move(text), &pronunciation] {
                             SpeechRequest request(text());
                             request.esperanto = true;
                             pronunciation.say(request);
                           });
  return button;
}

}  // namespace speech
