// Writes a PNG of each of the window's seven tabs: tab_screenshots OUT_DIR [TEXT_STEPS]
// Run it in the data directory, like the program; TEXT_STEPS enlarges the text that many
// steps first, and QT_SCALE_FACTOR draws the window as "Grandeco de la fenestro" does.
#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include "app/main_window.h"
#include "app/run.h"
#include "app/shipped_sums.h"
#include "app/window_keys.h"
#include "platform/qt_platform.h"
#include "speech/program_speech.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  app::setUpApplication();
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QDir().mkpath(out);
  platform::QtPlatform platform(app::shippedSums());
  speech::ProgramSpeech speech(
      TAVOKO_SPEECH_MODULE_DIR);  // nothing is spoken; the window shows its speaker buttons
  // The same pictures whatever the learner did.
  app::MainWindow form(platform, std::nullopt, &speech);
  form.create();
  form.show();
  if (argc > 2) form.keys->stepText(QString::fromLocal8Bit(argv[2]).toInt());
  for (int i = 0; i < form.tabs->count(); ++i) {
    form.tabs->setCurrentIndex(i);
    QApplication::processEvents();
    const QString name =
        QString("%1/tab%2-%3.png").arg(out).arg(i + 1).arg(form.tabs->widget(i)->objectName());
    if (!form.grab().save(name)) return 1;
  }
  return 0;
}
