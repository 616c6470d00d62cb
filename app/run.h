#pragma once
#include <QApplication>

#include <functional>
#include <optional>

#include "platform/platform.h"
#include "progress/store_services.h"
#include "speech/speech_service.h"

namespace app {

// Name, style and icon of the application: the same for the program and for every tool
// that shows or measures its window. The fixed-geometry window wants one style everywhere.
void setUpApplication();

// Start-up after the application object exists: the window is created, its create
// handler runs, it is shown centred with "Informoj" in front, and the event loop runs
// until the window closes or an end request takes effect.
// `prepare` runs once the create handler has, before the window shows.
class MainWindow;
int run(QApplication& application, platform::Platform& platform,
        std::optional<progress::StoreServices> progress = progress::chosenServices(),
        speech::SpeechService* speech = nullptr,
        const std::function<void(MainWindow&)>& prepare = {});

}  // namespace app
