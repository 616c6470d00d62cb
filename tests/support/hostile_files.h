#pragma once
// Damaged, truncated and re-encoded versions of the fixture data files, for the tests
// that put every reader of the window in front of them.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "text/data_file_names.h"
#include "window_fixture.h"

namespace testing_support {

enum class Kind {
  Missing,
  Directory,
  Unreadable,
  Empty,
  EndMark,    // only 0x1A
  NoCr,       // the good file with its line breaks removed: one line
  LoneLf,     // LF instead of CR LF
  Nul,        // a NUL byte at the end of every line
  Huge,       // one 20 MB line
  Random,     // fixed seed
  Markers,    // lines of "%" and "#" only
  CutOff,     // ends inside a page, a block or a line
  LongDrill,  // 30 drill items
  AnyOrder,   // key, kind, title and end lines in every order
  Fifo,       // a named pipe nobody writes to
  Socket,     // a local socket
  Device,     // a link to a character device
};

inline std::string lines(const std::vector<std::string>& utf8, const std::string& end,
                         bool lastEnded = true) {
  std::string s;
  for (size_t i = 0; i < utf8.size(); ++i) {
    s += text::fromUtf8(utf8[i]);
    if (lastEnded || i + 1 < utf8.size()) s += end;
  }
  return s;
}

inline const std::vector<std::string>& goodLines(const std::string& file) {
  return file == text::kLessonFileName     ? fixtureLessons()
         : file == text::kExerciseFileName ? fixtureExercises()
                                           : fixtureDictionary();
}

inline std::string good(const std::string& file) {
  return lines(goodLines(file), "\r\n");
}

inline const std::string& hugeLine() {
  static const std::string line = [] {
    const std::string pattern = "vorto % (s.) # palavra ";
    std::string s;
    s.reserve(20u << 20);
    while (s.size() + pattern.size() <= (20u << 20)) s += pattern;
    return s;
  }();
  return line;
}

// 64 KiB; 0x1A would end the file after a few hundred bytes, so it never occurs.
inline const std::string& randomBytes() {
  static const std::string bytes = [] {
    std::mt19937 gen(20240613);
    std::string s(64u << 10, '\0');
    for (char& c : s) {
      c = static_cast<char>(gen() & 0xFF);
      if (c == 0x1A) c = 0x1B;
    }
    return s;
  }();
  return bytes;
}

inline std::string markerLines() {
  const char* cycle[] = {"%", "#", "%#", "#%", "%%##"};
  std::string s;
  for (int i = 0; i < 7000; ++i) s += std::string(cycle[i % 5]) + "\r\n";  // every draw a line
  return s;
}

inline std::string cutOff(const std::string& file) {
  if (file == text::kLessonFileName)
    return lines(
        {"*I000", "-x-Bonvenon", "Informoj, paĝo 0", "@", "*0100", "-x-Leciono unu", "Unua paĝo"},
        "\r\n", false);
  if (file == text::kExerciseFileName)
    return lines({"*0101", "*D", "T:Drilo unu", "D1", "R1", "D2", "R2", "D3", "R3", "@@", "*0102",
                  "*L", "T:Legado", "  Unua linio"},
                 "\r\n", false);
  return lines({"hundo % (s.) # cão, cachorro", "hundido % (s.) # filhote de cão",
                "ĉapelo % (s.) # chapéu", "kato % (s"},
               "\r\n", false);
}

inline std::string anyOrder(const std::string& file) {
  if (file == text::kLessonFileName)
    return lines({"@", "-x-Falsa", "*", "x*0100", "*0100 ŝlosilo", "*0101", "-x-Dua", "teksto",
                  " @ ne fino", "-x-Tria", "@", "-x-Post", "ne montrata"},
                 "\r\n");
  if (file == text::kExerciseFileName)
    return lines({"@@",    "*L",    "T:sen ŝlosilo",
                  "@@",           // no key
                  "*0102", "@@",  // no kind
                  "*0102", "*D",    "T:drilo",
                  "d1",    "r1",    "@@",  // in order
                  "*0102", "*L",    "@@",
                  "ero 1", "*0102", "*D",
                  "T:ene", "@@"},  // end as title
                 "\r\n");
  return lines({"kato # gato % (s.)", "% # kato", "kato", "kato %", "# gato", "gato % kato # % #",
                "kato % (s.) # gato"},
               "\r\n");
}

inline std::string longDrill() {
  std::vector<std::string> l = {"*0101", "*D",    "T:Drilo unu", "D1",     "R1",
                                "@@",    "*0102", "*D",          "T:longa"};
  for (int i = 1; i <= 30; ++i) l.push_back("i" + std::to_string(i));
  l.push_back("@@");
  return lines(l, "\r\n");
}

inline void replace(const std::string& file, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::remove_all(file, ec);
  writeFile(file, bytes);
}

inline void plant(Kind kind, const std::string& file) {
  switch (kind) {
    case Kind::Missing:
      std::filesystem::remove(file);
      return;
    case Kind::Directory:
      std::filesystem::remove(file);
      std::filesystem::create_directory(file);
      return;
    case Kind::Unreadable:
      std::filesystem::permissions(file, std::filesystem::perms::none);
      return;
    case Kind::Empty:
      return replace(file, "");
    case Kind::EndMark:
      return replace(file, "\x1A");
    case Kind::NoCr:
      return replace(file, lines(goodLines(file), ""));
    case Kind::LoneLf:
      return replace(file, lines(goodLines(file), "\n"));
    case Kind::Nul:
      return replace(file, lines(goodLines(file), std::string("\0\r\n", 3)));
    case Kind::Huge:
      return replace(file, hugeLine());
    case Kind::Random:
      return replace(file, randomBytes());
    case Kind::Markers:
      return replace(file, markerLines());
    case Kind::CutOff:
      return replace(file, cutOff(file));
    case Kind::LongDrill:
      return replace(file, file == text::kExerciseFileName ? longDrill() : good(file));
    case Kind::AnyOrder:
      return replace(file, anyOrder(file));
    case Kind::Fifo:
      std::filesystem::remove(file);
      mkfifo(file.c_str(), 0644);
      return;
    case Kind::Socket: {
      std::filesystem::remove(file);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      file.copy(address.sun_path, sizeof address.sun_path - 1);
      const int s = socket(AF_UNIX, SOCK_STREAM, 0);
      bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
      close(s);  // the socket file stays
      return;
    }
    case Kind::Device:
      std::filesystem::remove(file);
      std::filesystem::create_symlink("/dev/null", file);
      return;
  }
}

}  // namespace testing_support
