/*
 * Binds the window's shortcuts to tabs, text size, context menu and look-up, and turns Return into
 * a click on buttons. The constructor sets the shortcuts once; preparePage then adds each page's
 * buttons and text views. The registered views share one step, which stepText changes and
 * applyTextSize turns into a zoom factor.
 */
#include "window_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>
#include <cmath>

#include "controls/context_menu.h"
#include "controls/text_zoom.h"
#include "lookup/word_hooks.h"

namespace app {

WindowKeys::WindowKeys(QWidget* window, QTabWidget* tabs, platform::EventBoundary& boundary)
    : QObject(window), tabs_(tabs) {
  auto bind = [window, &boundary](const QKeySequence& keys, auto action) {
    auto* s = new QShortcut(keys, window);
    s->setContext(Qt::WindowShortcut);
    platform::connectHandler(s, &QShortcut::activated, boundary, action);
  };
  // Adding 7 keeps the remainder from going negative: from tab 0 a step of -1 gives (0 - 1 + 7) %
  // 7 = 6, the last tab, and from 6 a step of 1 gives 0. The 7 has to agree with the number of
  // tabs.
  auto step = [this](int by) {
    return [this, by] { tabs_->setCurrentIndex((tabs_->currentIndex() + by + 7) % 7); };
  };
  bind(QKeySequence(Qt::CTRL | Qt::Key_Tab), step(1));
  // Qt usually reports Tab with Shift held as Backtab, so both forms are bound.
  bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), step(-1));
  bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), step(-1));
  for (int i = 0; i < 7; ++i)
    bind(QKeySequence(Qt::CTRL | (Qt::Key_1 + i)), [this, i] { tabs_->setCurrentIndex(i); });
  // "+" sits on "=" on many keyboards, so Ctrl and "=" enlarge too; Ctrl+Shift and "+"
  // belong to the window's size.
  for (QKeyCombination keys : {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal})
    bind(QKeySequence(keys), [this] { stepText(1); });
  bind(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { stepText(-1); });
  bind(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { resetText(); });
  bind(QKeySequence(Qt::SHIFT | Qt::Key_F10), [] {
    if (QWidget* focused = QApplication::focusWidget()) controls::openContextMenuAtCaret(focused);
  });
  bind(QKeySequence(Qt::CTRL | Qt::Key_D), [] {
    if (QWidget* focused = QApplication::focusWidget())
      controls::runMenuEntryAtCaret(focused, QString::fromUtf8(lookup::kMenuEntry));
  });
}

// Call it once the page's children exist, since findChildren sees only those. Radio buttons are
// left out of the Return filter. A view registered late takes the current step at once and so
// matches the others; its pointer is kept for later changes.
void WindowKeys::preparePage(QWidget* page, const std::vector<QWidget*>& textViews) {
  for (auto* w : page->findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QRadioButton*>(w))
      w->installEventFilter(this);
  }
  for (auto* v : textViews) {
    views_.push_back(v);
    applyTextSize(v);
  }
}

void WindowKeys::stepText(int delta) {
  // At a limit the clamp gives back the same step, 8 + 1 staying 8, and the views are left
  // untouched.
  const int next = std::clamp(step_ + delta, kSmallest, kLargest);
  if (next == step_) return;
  step_ = next;
  for (auto* v : views_) applyTextSize(v);
}

void WindowKeys::resetText() {
  // Stepping by the negated step lands on 0, which is always in range.
  stepText(-step_);
}

void WindowKeys::applyTextSize(QWidget* view) const {
  controls::zoomText(view, 1 + step_ / 8.0);  // an eighth of the first size a step: 2x at the top
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
  // Return and Enter press a button as Space does.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // Enter on the number pad carries KeypadModifier, so that one is masked out; any other
    // modifier leaves the key to its usual handling.
    if (button && button->isEnabled() &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      button->click();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace app
