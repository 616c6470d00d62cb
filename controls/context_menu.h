#pragma once
// Entries after the standard ones of a control's context menu. Several parts of the program
// may extend the same control; the menu is built afresh each time it opens, from the
// control's standard menu (edits and views) and then every extension in the order added.
#include <QMenu>
#include <functional>

namespace controls {

using MenuExtension = std::function<void(QMenu& menu)>;

void extendContextMenu(QWidget* control, MenuExtension extension);

// The menu as it would open now, for the control's own use and for tests; the caller owns it.
QMenu* buildContextMenu(QWidget* control);

}  // namespace controls
