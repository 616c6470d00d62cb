#include "data_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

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
  // Only a regular file is a data file: a directory, a pipe (whose opening would wait for a
  // writer, for ever), a socket or a device fails here, as any other file that cannot be
  // opened does, before a reader changes anything.
  std::error_code ec;
  const std::filesystem::file_type type = std::filesystem::status(name, ec).type();
  if (type == std::filesystem::file_type::not_found) fail(ENOENT);
  if (ec) fail(ec.value());
  if (type == std::filesystem::file_type::directory) fail(EISDIR);
  if (type != std::filesystem::file_type::regular) fail(EACCES);
  errno = 0;
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) fail(errno ? errno : EACCES);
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
