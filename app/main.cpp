#include <QApplication>

#include "controls/qt_platform.h"
#include "run.h"
#include "shipped_sums.h"

int main(int, char** argv) {
  // The program takes no arguments: the toolkit sees only the program's name.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication application(qtArgc, qtArgv);
  app::setUpApplication();
  controls::QtPlatform platform(app::shippedSums());
  return app::run(application, platform);
}
