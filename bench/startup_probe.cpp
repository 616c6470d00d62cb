// One start of the window, to be timed from outside: prints the resident memory once the
// window is shown and painted, then ends. "tavoko" starts the course window in the
// working directory; "floor" starts an empty window of the same size with seven empty
// tabs, the toolkit's own cost.
#include <QApplication>
#include <QTabWidget>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "app/main_window.h"
#include "app/run.h"
#include "app/shipped_sums.h"
#include "controls/qt_platform.h"
#include "speech/qt_speech.h"

namespace {
long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}
}  // namespace

int main(int argc, char** argv) {
  const bool floor = argc > 1 && std::strcmp(argv[1], "floor") == 0;
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  app::setUpApplication();
  std::unique_ptr<QWidget> window;
  controls::QtPlatform platform(app::shippedSums());
  speech::QtSpeech speech;  // as the program has it
  if (floor) {
    window = std::make_unique<QWidget>();
    window->setFixedSize(557, 418);
    auto* tabs = new QTabWidget(window.get());
    tabs->setGeometry(0, 0, 557, 418);
    for (int i = 0; i < 7; ++i) tabs->addTab(new QWidget, QString("Tab %1").arg(i + 1));
  } else {
    auto form = std::make_unique<app::TForm1>(platform, progress::chosenServices(), &speech);
    form->create();
    window = std::move(form);
  }
  window->show();
  QApplication::processEvents();
  window->repaint();
  std::printf("%ld\n", residentKb());
  std::fflush(stdout);
  return 0;
}
