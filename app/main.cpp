#include <QApplication>
#include <QStyleFactory>

#include "app_icon.h"
#include "controls/qt_platform.h"
#include "course_sums.h"
#include "run.h"

int main(int, char** argv) {
  // The program takes no arguments: the toolkit sees only the program's name.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication application(qtArgc, qtArgv);
  QApplication::setApplicationName("tavoko");
  QApplication::setDesktopFileName("tavoko");
  // One fixed-geometry window: the same style everywhere keeps every control in place.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setWindowIcon(app::appIcon());
  controls::QtPlatform platform(
      {course::kExerciseFileByteSum, course::kLessonFileByteSum, course::kDictionaryCharCount});
  return app::run(application, platform);
}
