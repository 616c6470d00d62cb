#pragma once
#include <QApplication>

#include "controls/platform.h"

namespace app {

// Start-up after the application object exists: the window is created, its create
// handler runs, it is shown centred with "Informoj" in front, and the event loop runs
// until the window closes or an end request takes effect.
int run(QApplication& application, controls::Platform& platform);

}  // namespace app
