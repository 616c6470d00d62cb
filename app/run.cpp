/*
 * Sets the application-wide name, look and texts, then builds the main window, centres it and runs
 * the event loop. setUpApplication reaches the application through qApp, so that object must exist
 * before the call.
 */
#include "run.h"

#include <QLocale>
#include <QScreen>
#include <QStyleFactory>

#include "app_icon.h"
#include "main_window.h"
#include "qt_translations.h"

namespace app {

void setUpApplication() {
  QApplication::setApplicationName("tavoko");
  QApplication::setDesktopFileName("tavoko");
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setWindowIcon(appIcon());
  installQtTranslations(*qApp, QLocale::system().uiLanguages());
}

int run(QApplication& application, platform::Platform& platform,
        std::optional<progress::StoreServices> progress, speech::SpeechService* speech,
        const std::function<void(MainWindow&)>& prepare) {
  MainWindow form(platform, std::move(progress), speech);
  form.create();
  if (prepare) prepare(form);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The available geometry leaves out panels and docks, so the window is centred in the free
    // area. move takes the top-left corner, hence half the window's size is subtracted.
    const QRect area = screen->availableGeometry();
    form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
  }
  form.buildPagesWhenIdle();
  form.show();
  // An end request made while starting takes effect at the loop's first turn, once the
  // window has been shown.
  if (platform.endRequested())
    QMetaObject::invokeMethod(&application, &QCoreApplication::quit, Qt::QueuedConnection);
  return application.exec();
}

}  // namespace app
