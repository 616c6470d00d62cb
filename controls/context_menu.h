#pragma once
// Entries after the standard ones of a control's context menu. Several parts of the program
// may extend the same control; the menu is built afresh each time it opens, from the
// control's standard menu (edits and views) and then every extension in the order added.
#include <QMenu>
#include <QPoint>
#include <functional>

namespace controls {

using MenuExtension = std::function<void(QMenu& menu)>;
// An extension that wants to know where the menu was opened: in the control's own
// coordinates, its viewport's for a scroll area.
using MenuExtensionAt = std::function<void(QMenu& menu, const QPoint& pos)>;

void extendContextMenu(QWidget* control, MenuExtension extension);
void extendContextMenu(QWidget* control, MenuExtensionAt extension);

// The menu as it would open now at `pos`, for the control's own use and for tests; the
// caller owns it.
QMenu* buildContextMenu(QWidget* control, const QPoint& pos = {});

// Where a menu opened from the keyboard stands: at the text cursor of an edit or view, in
// the coordinates a menu position is given in; else inside the control, near its top left.
QPoint caretPoint(QWidget* control);
// Opens the control's context menu at caretPoint, as the Menu key does.
void openContextMenuAtCaret(QWidget* control);
// Runs the entry captioned `caption` of the menu the control would open at its caret;
// false when the menu has none.
bool runMenuEntryAtCaret(QWidget* control, const QString& caption);

}  // namespace controls
