#pragma once
// Keeps every caption of a tab bar whole: where the desktop theme draws wider tabs than
// the window has room for, the captions' font steps down until all of them fit.
class QTabWidget;

namespace controls {

void keepTabCaptionsWhole(QTabWidget* tabs);

}  // namespace controls
