#include "data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "io_error.h"

namespace text {

namespace {
constexpr size_t kChunk = size_t{64} * 1024;
}  // namespace

std::string ioMessage(int err) {
  switch (err) {
    case ENOENT:
      return "File not found";
    case ENOTDIR:
    case ENAMETOOLONG:
      return "Path not found";
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENXIO:  // a socket, or a device without a driver, in place of a file
    case EROFS:
      return "File access denied";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    default:
      return "Disk read error";
  }
}

void DataFile::open(const std::string& name) {
  close();
  // Without O_NONBLOCK, opening a named pipe waits for a writer, for ever. Only a regular
  // file is a data file: a directory (which some C libraries open, failing only at the first
  // read), a pipe, a socket or a device fails here, where any other file that cannot be
  // opened does, before a reader changes anything.
  errno = 0;
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) fail(errno ? errno : ENOENT);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    fail(S_ISDIR(st.st_mode) ? EISDIR : EACCES);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    const int err = errno;
    ::close(fd);
    fail(err ? err : EMFILE);
  }
  file_ = f;
  buf_.resize(kChunk);
  pos_ = len_ = 0;
  ended_ = false;
}

void DataFile::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  ended_ = true;
  pos_ = len_ = 0;
}

void DataFile::fail(int err) {
  close();
  throw IoError(ioMessage(err));
}

bool DataFile::fill() {
  if (ended_ || !file_) return false;
  errno = 0;
  len_ = std::fread(buf_.data(), 1, buf_.size(), file_);
  pos_ = 0;
  if (len_ == 0) {
    if (std::ferror(file_)) fail(errno ? errno : EIO);
    ended_ = true;
    return false;
  }
  return true;
}

bool DataFile::atEnd() {
  if (pos_ >= len_ && !fill()) return true;
  if (buf_[pos_] == kEndOfFile) {
    ended_ = true;
    pos_ = len_ = 0;
    return true;
  }
  return false;
}

bool DataFile::readLine(std::string& line) {
  line.clear();
  if (atEnd()) return false;
  for (;;) {
    if (pos_ >= len_ && !fill()) return true;
    const char* start = buf_.data() + pos_;
    const size_t n = len_ - pos_;
    const void* cr = std::memchr(start, '\r', n);
    const size_t upTo = cr ? static_cast<size_t>(static_cast<const char*>(cr) - start) : n;
    // A 0x1A before the break ends the file there.
    if (const void* eof = std::memchr(start, kEndOfFile, upTo)) {
      line.append(start, static_cast<size_t>(static_cast<const char*>(eof) - start));
      ended_ = true;
      pos_ = len_ = 0;
      return true;
    }
    line.append(start, upTo);
    pos_ += upTo;
    if (!cr) continue;
    ++pos_;  // the CR
    if (pos_ >= len_ && !fill()) return true;
    if (buf_[pos_] == '\n') ++pos_;
    return true;
  }
}

std::vector<std::string> readAllLines(const std::string& name) {
  DataFile f(name);
  std::vector<std::string> lines;
  std::string line;
  while (f.readLine(line)) lines.push_back(line);
  return lines;
}

}  // namespace text
