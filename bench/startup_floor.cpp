// The floor of the start-up figure: an empty window of the course window's size with seven
// empty tabs, linked with the toolkit alone, so that it costs what the toolkit costs and
// nothing of the program. Prints its resident memory once shown and painted, as the probe
// does.
#include <QApplication>
#include <QTabWidget>
#include <cstdio>

#include "resident_memory.h"

int main(int argc, char** argv) {
  (void)argc;
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  QWidget window;
  window.setFixedSize(557, 418);
  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(0, 0, 557, 418);
  for (int i = 0; i < 7; ++i) tabs->addTab(new QWidget, QString("Tab %1").arg(i + 1));
  window.show();
  QApplication::processEvents();
  window.repaint();
  std::printf("%ld\n", bench::residentKb());
  std::fflush(stdout);
  return 0;
}
