#pragma once
// Sequential reading of a course data file, one line at a time. A line ends at CR; an LF
// right after that CR belongs to the break, any other LF is text. A byte 0x1A ends the
// file as the physical end does. Lines have no length limit.
#include <cstdio>
#include <string>
#include <vector>

namespace text {

class DataFile {
 public:
  DataFile() = default;
  // Opens for reading from the first line; throws IoError when that is impossible.
  explicit DataFile(const std::string& name) { open(name); }
  ~DataFile() { close(); }
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // Gives up whatever file was open before.
  void open(const std::string& name);
  void close();
  bool isOpen() const { return file_ != nullptr; }

  // True at the physical end or at a byte 0x1A.
  bool atEnd();
  // Reads the next line into `line` (without its break); returns false at the end.
  bool readLine(std::string& line);

 private:
  bool fill();
  [[noreturn]] void fail(int err);

  std::FILE* file_ = nullptr;
  std::vector<char> buf_;
  size_t pos_ = 0;
  size_t len_ = 0;
  bool ended_ = false;
};

// The message the learner sees for an errno value of an open or read.
std::string ioMessage(int err);

// Every line of a file, read as above.
std::vector<std::string> readAllLines(const std::string& name);

}  // namespace text
