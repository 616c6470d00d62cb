/*
 * Starts the program and runs it to its end. The command line is settled first, so help (exit code
 * 0) and an unknown argument (2) finish before any Qt object exists. Then come the saved scale,
 * the application object, the platform and the speech, and app::run receives them with a callback
 * that finishes setting up the window.
 */
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "command_line.h"
#include "lookup/spelling_loader.h"
#include "platform/qt_platform.h"
#include "platform/system.h"
#include "progress/store_services.h"
#include "run.h"
#include "shipped_sums.h"
#include "speech/program_speech.h"
#include "window_scale.h"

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
  // Qt's scale factor is read as the application object is made.
  const std::filesystem::path scaleFile = app::scaleFile(platform::userProgressDirectory());
  const app::ScaleSetting saved = app::applySavedScale(scaleFile);
  // The toolkit sees only the program's name.
  int qtArgc = 1;
  // QApplication keeps using the count and the array after its constructor, so both are locals of
  // main, declared before it.
  char* qtArgv[] = {argv[0], nullptr};
  QApplication application(qtArgc, qtArgv);
  app::setUpApplication();
  platform::QtPlatform platform(app::shippedSums());
  speech::ProgramSpeech speech;
  // The voices share the look-up's copy.
  speech.setPortugueseSpelling([dir = QCoreApplication::applicationDirPath()] {
    return lookup::sharedPortugueseSpelling(dir);
  });
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return app::run(application, platform, progress::chosenServices(line.withoutProgress), &speech,
                  [&](app::MainWindow& form) {
                    // A restart passes on the learner's own arguments, so an option such as
                    // --sen-progreso still holds afterwards.
                    new app::WindowScale(form, scaleFile, [&] { app::restartProgram(arguments); });
                    if (saved.place) {
                      app::goToPlace(form, *saved.place);
                      // The same size is written back without the place: a start saved at 125 per
                      // cent stays at 125 next time but no longer jumps to that page.
                      app::writeScale(scaleFile, {saved.percent, std::nullopt});  // once only
                    }
                  });
}
