// The module's one entry: the page, built against the chart library it carries.
#include "progress_module.h"

#include "progress_window.h"

extern "C" Q_DECL_EXPORT QWidget* tavokoMakeProgressWindow(overview::ProgressActions* actions,
                                                           overview::ProgressDialogs* dialogs) {
  return new overview::ProgressWindow(*actions, dialogs);
}
