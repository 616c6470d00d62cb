// The program's two options; anything else is refused before the window opens.
#include <gtest/gtest.h>

#include <string>

#include "app/command_line.h"

// The refused rows take in a misspelt option and one meant for the toolkit.
TEST(CommandLine, KnowsItsOptionsAndRefusesTheRest) {
  struct Case {
    std::vector<std::string> args;
    bool help, withoutProgress;
    std::string error;
  } cases[] = {
      {{}, false, false, ""},
      {{"--sen-progreso"}, false, true, ""},
      {{"--help"}, true, false, ""},
      {{"-h", "--sen-progreso"}, true, true, ""},
      {{"--sen-progres"}, false, false, "opção desconhecida: --sen-progres"},
      {{"-platform", "xcb"}, false, false, "opção desconhecida: -platform"},  // not the toolkit's
  };
  // A refused row also pins both flags to false, and an accepted row pins the error to an empty
  // string, since all three results are compared for each row.
  for (const Case& c : cases) {
    const app::CommandLine line = app::readCommandLine(c.args);
    EXPECT_EQ(line.help, c.help);
    EXPECT_EQ(line.withoutProgress, c.withoutProgress);
    EXPECT_EQ(line.error, c.error);
  }
  // The usage text must name both the option and the progress file; find gives npos when the
  // string is absent.
  EXPECT_NE(std::string(app::kUsage).find("--sen-progreso"), std::string::npos);
  EXPECT_NE(std::string(app::kUsage).find("progreso.sqlite"), std::string::npos);
}
