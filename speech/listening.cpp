#include "listening.h"

#include <QAction>
#include <QPainter>
#include <QTextBlock>

#include "controls/context_menu.h"
#include "controls/drawn_icon.h"
#include "platform/qt_text.h"
#include "speech_text.h"

namespace speech {
namespace {

std::string selectionOf(QString selected) {
  // A selection over several lines holds paragraph separators.
  selected.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
  return platform::fromQt(selected);
}

template <typename View>
void addTo(View* view, Pronunciation& pronunciation, platform::EventBoundary& boundary,
           const std::function<bool()>& audible) {
  // The menu's entry: the selection, or the word where the menu was opened.
  const controls::MenuExtensionAt entry = [view, audible, &pronunciation, &boundary](
                                              QMenu& menu, const QPoint& pos) {
    QAction* listen = menu.addAction(listenCaption());
    listen->setShortcut(listenShortcut());
    listen->setObjectName("listen");
    const std::string text = textToHear(view, &pos);
    listen->setEnabled(!isSilent(text) && (!audible || audible()));
    platform::connectHandler(listen, &QAction::triggered, boundary,
                             [text, &pronunciation] { pronunciation.say(text); });
  };
  controls::extendContextMenu(view, entry);
  // The shortcut: the selection, or the word at the text cursor.
  auto* shortcut = new QAction(view);
  shortcut->setShortcut(listenShortcut());
  shortcut->setShortcutContext(Qt::WidgetShortcut);
  view->addAction(shortcut);
  platform::connectHandler(shortcut, &QAction::triggered, boundary,
                           [view, audible, &pronunciation] {
                             if (!audible || audible()) pronunciation.say(textToHear(view));
                           });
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

std::string textToHear(const QPlainTextEdit* view, const QPoint* pos) {
  const QTextCursor selected = view->textCursor();
  if (selected.hasSelection()) return selectionOf(selected.selectedText());
  const QTextCursor at = pos ? view->cursorForPosition(*pos) : selected;
  return wordAround(platform::fromQt(at.block().text()),
                    static_cast<size_t>(std::max(0, at.positionInBlock())));
}

std::string textToHear(const QLineEdit* view, const QPoint* pos) {
  if (view->hasSelectedText()) return selectionOf(view->selectedText());
  const int at =
      pos ? const_cast<QLineEdit*>(view)->cursorPositionAt(*pos) : view->cursorPosition();
  return wordAround(platform::fromQt(view->text()), static_cast<size_t>(std::max(0, at)));
}

void addListening(QPlainTextEdit* view, Pronunciation& pronunciation,
                  platform::EventBoundary& boundary) {
  addTo(view, pronunciation, boundary, {});
}

void addListening(QLineEdit* view, Pronunciation& pronunciation, platform::EventBoundary& boundary,
                  const std::function<bool()>& audible) {
  addTo(view, pronunciation, boundary, audible);
}

void addListeningShortcut(QWidget* area, std::function<std::string()> text,
                          Pronunciation& pronunciation, platform::EventBoundary& boundary) {
  auto* shortcut = new QAction(area);
  shortcut->setShortcut(listenShortcut());
  shortcut->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  area->addAction(shortcut);
  platform::connectHandler(shortcut, &QAction::triggered, boundary,
                           [text = std::move(text), &pronunciation] { pronunciation.say(text()); });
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
  button->setAccessibleName(listenCaption());
  platform::connectHandler(button, &QToolButton::clicked, boundary,
                           [text = std::move(text), &pronunciation] { pronunciation.say(text()); });
  return button;
}

}  // namespace speech
