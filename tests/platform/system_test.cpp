// Where the system keeps the learner's progress.
#include <gtest/gtest.h>

#include "platform/system.h"

// An XDG value is used only when it is an absolute path: null, empty and relative ones fall back
// to the home directory. A null or relative home yields an empty path, so progress has no
// directory then.
TEST(ProgressDirectory, FollowsTheDataDirectoryRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data", "/home/ana", "/data/tavoko"},
      {nullptr, "/home/ana", "/home/ana/.local/share/tavoko"},
      {"", "/home/ana", "/home/ana/.local/share/tavoko"},
      {"relative/dir", "/home/ana", "/home/ana/.local/share/tavoko"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},  // never the working directory
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::progressDirectory(c.xdg, c.home).string(), c.expected)
        << (c.xdg ? c.xdg : "(unset)");
}
