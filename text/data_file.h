#pragma once
// Sequential reading of a course data file, one line at a time. A line ends at CR; an LF
// right after that CR belongs to the break, any other LF is text. A byte 0x1A ends the
// file as the physical end does. Lines have no length limit.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace text {

inline constexpr char kEndOfFile = 0x1A;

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
  // Reads lines up to the first that `match(const char* text, size_t size)` accepts and
  // leaves it in `line`; false at the end. The lines passed over are looked at where they
  // lie in the buffer, not copied. `anyLine` becomes true once any line was read.
  template <typename Match>
  bool readLineMatching(std::string& line, Match match, bool& anyLine);
  // Hands the rest of the file to `piece(const char*, size_t)` as the pieces of line text
  // between the breaks: the bytes readLine would deliver, without building the lines.
  template <typename Piece>
  void forEachLinePiece(Piece piece);

 private:
  bool fill();
  [[noreturn]] void fail(int err);

  std::FILE* file_ = nullptr;
  std::vector<char> buf_;
  size_t pos_ = 0;
  size_t len_ = 0;
  bool ended_ = false;
};

template <typename Match>
bool DataFile::readLineMatching(std::string& line, Match match, bool& anyLine) {
  while (!atEnd()) {
    anyLine = true;
    const char* start = buf_.data() + pos_;
    const char* cr = static_cast<const char*>(std::memchr(start, '\r', len_ - pos_));
    const size_t size = cr ? static_cast<size_t>(cr - start) : 0;
    // A line that runs past the buffer or holds a 0x1A goes the long way.
    if (!cr || std::memchr(start, kEndOfFile, size)) {
      readLine(line);
      if (match(line.data(), line.size())) return true;
      continue;
    }
    const bool hit = match(start, size);
    if (hit) line.assign(start, size);
    pos_ += size + 1;
    if ((pos_ < len_ || fill()) && buf_[pos_] == '\n') ++pos_;
    if (hit) return true;
  }
  return false;
}

template <typename Piece>
void DataFile::forEachLinePiece(Piece piece) {
  bool lfMayFollow = false;  // the chunk before ended on a CR
  while (pos_ < len_ || fill()) {
    const char* p = buf_.data() + pos_;
    if (lfMayFollow && *p == '\n') ++p;
    lfMayFollow = false;
    const char* chunkEnd = buf_.data() + len_;
    const char* eof =
        static_cast<const char*>(std::memchr(p, kEndOfFile, static_cast<size_t>(chunkEnd - p)));
    const char* end = eof ? eof : chunkEnd;
    while (p < end) {
      const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p)));
      if (!cr) {
        piece(p, static_cast<size_t>(end - p));
        break;
      }
      piece(p, static_cast<size_t>(cr - p));
      p = cr + 1;
      if (p == end)
        lfMayFollow = !eof;
      else if (*p == '\n')
        ++p;
    }
    pos_ = len_ = 0;
    if (eof) {
      ended_ = true;
      return;
    }
  }
}

// The message the learner sees for an errno value of an open or read.
std::string ioMessage(int err);

// Every line of a file, read as above.
std::vector<std::string> readAllLines(const std::string& name);

}  // namespace text
