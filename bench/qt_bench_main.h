#pragma once
// The main function of a benchmark that needs a Qt application (offscreen by default);
// `afterApp`, when given, runs once the application exists.
#include <benchmark/benchmark.h>

#include <QApplication>

namespace bench {

inline int runWithQt(int argc, char** argv, void (*afterApp)() = nullptr) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  if (afterApp) afterApp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
