// The data-file reader opens for reading only, so a learner's read-only course files work
// and a file being read is never touched.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"
#include "text/data_file.h"

namespace fs = std::filesystem;
using testing_support::TempWorkDir;
using testing_support::writeFile;

namespace {

std::string contents(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

#ifdef __linux__
// The access mode of this process's open descriptor of `name`, or -1 when none is open.
int openAccessMode(const std::string& name) {
  const fs::path target = fs::canonical(name);
  for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (fs::read_symlink(fd.path(), ec) != target) continue;
    std::ifstream info("/proc/self/fdinfo/" + fd.path().filename().string());
    for (std::string key; info >> key;) {
      if (key != "flags:") continue;
      std::string octal;
      info >> octal;
      return static_cast<int>(std::stol(octal, nullptr, 8) & O_ACCMODE);
    }
  }
  return -1;
}
#endif

}  // namespace

TEST(DataFileReadOnly, ReadsAFileWithoutWritePermission) {
  TempWorkDir dir;
  writeFile("leciono.txt", "*0100\r\n-x-Titolo\r\n@\r\n");
  fs::permissions("leciono.txt",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);  // 0444
  EXPECT_EQ(text::readAllLines("leciono.txt"),
            (std::vector<std::string>{"*0100", "-x-Titolo", "@"}));
}

TEST(DataFileReadOnly, AFileItHasOpenIsUnaffected) {
  TempWorkDir dir;
  const std::string bytes = "unua\r\ndua\r\n\x1A restas";
  writeFile("esppor.txt", bytes);
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time("esppor.txt", old);
  {
    text::DataFile file("esppor.txt");
    std::string line;
    ASSERT_TRUE(file.readLine(line));
#ifdef __linux__
    EXPECT_EQ(openAccessMode("esppor.txt"), O_RDONLY);
#endif
    EXPECT_EQ(contents("esppor.txt"), bytes);
    while (file.readLine(line)) {
    }
    EXPECT_TRUE(file.atEnd());
  }                                          // closed here
  EXPECT_EQ(contents("esppor.txt"), bytes);  // the text after the end mark stays too
  EXPECT_EQ(fs::last_write_time("esppor.txt"), old);
#ifdef __linux__
  EXPECT_EQ(openAccessMode("esppor.txt"), -1);
#endif
}
