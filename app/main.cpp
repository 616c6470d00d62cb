#include <QApplication>
#include <cstdio>

#include "command_line.h"
#include "platform/qt_platform.h"
#include "platform/system_services.h"
#include "run.h"
#include "shipped_sums.h"
#include "speech/program_speech.h"

int main(int argc, char** argv) {
  const app::CommandLine line =
      app::readCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (line.help) {
    std::fputs(app::kUsage, stdout);
    return 0;
  }
  if (!line.error.empty()) {
    std::fprintf(stderr, "tavoko: %s\n\n%s", line.error.c_str(), app::kUsage);
    return 2;
  }
  // The toolkit sees only the program's name.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication application(qtArgc, qtArgv);
  app::setUpApplication();
  platform::QtPlatform platform(app::shippedSums());
  speech::ProgramSpeech speech;
  return app::run(application, platform, platform::chosenServices(line.withoutProgress), &speech);
}
