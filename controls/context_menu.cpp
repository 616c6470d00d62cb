/*
 * Builds a control's menu from its standard entries plus the extensions kept in a hidden child
 * object. The first extension switches the control to a custom menu and connects the opening;
 * later ones only join the list. Mouse, keyboard and runMenuEntryAtCaret all end in
 * buildContextMenu, so they see the same entries for the same position.
 */
#include "context_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <memory>
#include <vector>

namespace controls {

namespace {

// Held by the control as a child, so the extensions live and die with it.
class MenuExtensions : public QObject {
 public:
  using QObject::QObject;
  std::vector<MenuExtensionAt> all;
};

MenuExtensions* extensionsOf(QWidget* control) {
  for (QObject* child : control->children())  // no meta-object of its own: a plain cast
    if (auto* ext = dynamic_cast<MenuExtensions*>(child)) return ext;
  // Null means that nothing has extended this control yet.
  return nullptr;
}

QMenu* standardMenu(QWidget* control) {
  if (auto* e = qobject_cast<QLineEdit*>(control)) return e->createStandardContextMenu();
  if (auto* e = qobject_cast<QPlainTextEdit*>(control)) return e->createStandardContextMenu();
  if (auto* e = qobject_cast<QTextEdit*>(control)) return e->createStandardContextMenu();
  return new QMenu;
}

}  // namespace

QMenu* buildContextMenu(QWidget* control, const QPoint& pos) {
  QMenu* menu = standardMenu(control);
  if (MenuExtensions* ext = extensionsOf(control)) {
    // The separator only divides standard entries from added ones; a menu that starts empty gets
    // none at its top.
    if (!ext->all.empty() && !menu->isEmpty()) menu->addSeparator();
    for (const MenuExtensionAt& extend : ext->all) extend(*menu, pos);
  }
  return menu;
}

QPoint caretPoint(QWidget* control) {
  auto* area = qobject_cast<QAbstractScrollArea*>(control);
  const QVariant caret = control->inputMethodQuery(Qt::ImCursorRectangle);
  QPoint at = caret.isValid() && !caret.toRect().isNull() ? caret.toRect().center() : QPoint(8, 8);
  // The caret may lie outside the visible part, so the point is pulled inside. The inner max keeps
  // the upper bound at 0 for a control of no width, since clamp needs bounds in order.
  at.setX(std::clamp(at.x(), 0, std::max(control->width() - 1, 0)));
  at.setY(std::clamp(at.y(), 0, std::max(control->height() - 1, 0)));
  // Up to here the point is in the control's coordinates; a scroll area's menu position counts
  // from its viewport.
  return area ? area->viewport()->mapFrom(control, at) : at;
}

void openContextMenuAtCaret(QWidget* control) {
  auto* area = qobject_cast<QAbstractScrollArea*>(control);
  QWidget* receiver = area ? area->viewport() : control;
  const QPoint at = caretPoint(control);
  QContextMenuEvent event(QContextMenuEvent::Keyboard, at, receiver->mapToGlobal(at));
  QApplication::sendEvent(receiver, &event);
}

bool runMenuEntryAtCaret(QWidget* control, const QString& caption) {
  // The menu is never shown; it lives until the function returns, so the action outlasts its
  // trigger.
  std::unique_ptr<QMenu> menu(buildContextMenu(control, caretPoint(control)));
  for (QAction* action : menu->actions()) {
    // The caption must match the whole action text, including any ampersand or shortcut part. A
    // disabled match is passed over and the search goes on.
    if (action->text() == caption && action->isEnabled()) {
      action->trigger();
      return true;
    }
  }
  return false;
}

void extendContextMenu(QWidget* control, MenuExtension extension) {
  // Wrapped to ignore the position, so both kinds share one list and keep their order.
  extendContextMenu(
      control, [extension = std::move(extension)](QMenu& menu, const QPoint&) { extension(menu); });
}

void extendContextMenu(QWidget* control, MenuExtensionAt extension) {
  MenuExtensions* ext = extensionsOf(control);
  // The signal is connected only once; a second connection would open a second menu for each
  // request.
  if (!ext) {
    ext = new MenuExtensions(control);
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, control,
                     [control](const QPoint& pos) {
                       QMenu* menu = buildContextMenu(control, pos);
                       // popup returns at once, so the menu cannot be deleted here and does it
                       // itself on closing.
                       menu->setAttribute(Qt::WA_DeleteOnClose);
                       // The plain menu made for other controls has no parent, so it would outlive
                       // a control destroyed while it is open.
                       QObject::connect(control, &QObject::destroyed, menu, &QObject::deleteLater);
                       // A scroll area's menu position is given in its viewport.
                       auto* area = qobject_cast<QAbstractScrollArea*>(control);
                       menu->popup((area ? area->viewport() : control)->mapToGlobal(pos));
                     });
  }
  ext->all.push_back(std::move(extension));
}

}  // namespace controls
