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

}  // namespace controls
