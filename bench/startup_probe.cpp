// One start of the course window in the working directory, as the program starts it, to be
// timed from outside: prints the resident memory once the window is shown and painted, then
// ends.
#include <QApplication>
#include <cstdio>

#include "resident_memory.h"

#include "app/main_window.h"
#include "app/run.h"
#include "app/shipped_sums.h"
#include "platform/qt_platform.h"
#include "speech/program_speech.h"

int main(int argc, char** argv) {
  (void)argc;
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  app::setUpApplication();
  platform::QtPlatform platform(app::shippedSums());
  speech::ProgramSpeech speech(TAVOKO_SPEECH_MODULE_DIR);  // as the program has it
  app::MainWindow form(platform, progress::chosenServices(), &speech);
  form.create();
  form.show();
  QApplication::processEvents();
  form.repaint();
  std::printf("%ld\n", bench::residentKb());
  std::fflush(stdout);
  return 0;
}
