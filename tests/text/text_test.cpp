#include <gtest/gtest.h>

#include <random>

#include "support/temp_dir.h"
#include "text/course_text.h"
#include "text/data_file.h"
#include "text/file_sums.h"
#include "text/io_error.h"
#include "text/key_filter.h"
#include "text/substring.h"

using testing_support::TempWorkDir;
using testing_support::writeFile;

namespace {

TEST(CourseText, EsperantoLettersSitAtTheirLatin3Bytes) {
  EXPECT_EQ(text::fromUtf8("ĈĉĜĝĤĥĴĵŜŝŬŭ"), "\xC6\xE6\xD8\xF8\xA6\xB6\xAC\xBC\xDE\xFE\xDD\xFD");
  EXPECT_EQ(text::fromUtf8("ãçé«»—€"), "\xE3\xE7\xE9\xAB\xBB\x97\x80");
  EXPECT_EQ(text::toUtf8("\xE6\xF8\xB6\xBC\xFE\xFD"), "ĉĝĥĵŝŭ");
}

TEST(CourseText, EveryByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(text::fromUtf8(text::toUtf8(one)), one) << "byte " << b;
  }
}

TEST(CourseText, WhatTheEncodingCannotHoldBecomesAQuestionMark) {
  // The Windows-1252 characters displaced by the Esperanto letters, other scripts, and
  // malformed UTF-8 all become "?".
  EXPECT_EQ(text::fromUtf8("æøþ¦→ł"), "??????");
  EXPECT_EQ(text::fromUtf8("a\xC3"), "a?");
  EXPECT_EQ(text::fromUtf8("\xED\xA0\x80"), "?");  // a UTF-16 surrogate
}

TEST(CourseText, UpperCaseKeepsHAndJWithCircumflexSmall) {
  EXPECT_EQ(text::toUtf8(text::upperCase(text::fromUtf8("ĉu ĝi ŝanĝiĝas? ĥoro ĵaŭdo ação"))),
            "ĈU ĜI ŜANĜIĜAS? ĥORO ĵAŬDO AÇÃO");
}

struct SubstringCase {
  const char* s;
  long long start, length;
  const char* want;
};

TEST(Substring, CopyNeverReadsOutsideTheString) {
  const SubstringCase cases[] = {
      {"abcdef", 2, 3, "bcd"}, {"abcdef", 0, 2, "ab"}, {"abcdef", -5, 2, "ab"},
      {"abcdef", 5, 10, "ef"}, {"abcdef", 7, 1, ""},   {"abcdef", 3, 0, ""},
      {"abcdef", 3, -4, ""},   {"", 1, 5, ""},         {"abc", 1, 1LL << 40, "abc"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(text::copy(c.s, c.start, c.length), c.want) << c.s << " " << c.start;
}

TEST(Substring, TrimRemovesControlCharactersAndBlanksOnly) {
  EXPECT_EQ(text::trim(" \t\x01 hundo \r\n"), "hundo");
  EXPECT_EQ(text::trim("\xA0x\xA0"), "\xA0x\xA0");  // a no-break space is text
  EXPECT_EQ(text::trim("   "), "");
}

std::vector<std::string> linesOf(const std::string& bytes) {
  TempWorkDir dir;
  writeFile("f.txt", bytes);
  return text::readAllLines("f.txt");
}

TEST(DataFile, LineBreaksAndEndOfFile) {
  using V = std::vector<std::string>;
  EXPECT_EQ(linesOf(""), V{});
  EXPECT_EQ(linesOf("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(linesOf("a\rb"), (V{"a", "b"}));    // lone CR, last line unended
  EXPECT_EQ(linesOf("a\nb\r\n"), (V{"a\nb"}));  // a lone LF is text
  EXPECT_EQ(linesOf("a\r\r\nb"), (V{"a", "", "b"}));
  EXPECT_EQ(linesOf("\r\n"), (V{""}));
  EXPECT_EQ(linesOf("a\r\n\x1A"
                    "b\r\n"),
            (V{"a"}));  // 0x1A ends the file
  EXPECT_EQ(linesOf("ab\x1A"
                    "cd"),
            (V{"ab"}));
  EXPECT_EQ(linesOf(std::string("a\0b", 3)), (V{std::string("a\0b", 3)}));
}

TEST(DataFile, LinesHaveNoLengthLimit) {
  const std::string big(300000, 'x');
  const auto lines = linesOf(big + "\r\n" + big);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], big);
  EXPECT_EQ(lines[1], big);
}

TEST(DataFile, FailuresCarryTheLearnersMessage) {
  TempWorkDir dir;
  std::filesystem::create_directory("folder.txt");
  auto messageOf = [](const std::string& name) {
    try {
      text::readAllLines(name);
    } catch (const text::IoError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(messageOf("missing.txt"), "File not found");
  EXPECT_EQ(messageOf("folder.txt"), "File access denied");
  EXPECT_EQ(messageOf("missing/x.txt"), "File not found");
}

TEST(FileSums, SumTheLineContent) {
  TempWorkDir dir;
  writeFile("a", "ab\r\ncd\r\n");
  writeFile("b", "dc\r\nba\r\n");
  EXPECT_EQ(text::FileByteSum("a"), 'a' + 'b' + 'c' + 'd');
  EXPECT_EQ(text::FileByteSum("a"), text::FileByteSum("b"));  // order does not count
  writeFile("c", "\xE3\r\n");
  writeFile("d", "a\r\n");
  EXPECT_EQ(text::FileByteSum("c") - text::FileByteSum("d"), 130);
  writeFile("cr", "ab\rcd\r");
  writeFile("lf", "ab\ncd\n");
  EXPECT_EQ(text::FileByteSum("cr"), text::FileByteSum("a"));
  EXPECT_EQ(text::FileByteSum("lf"), text::FileByteSum("a") + 20);
  EXPECT_EQ(text::FileCharCount("a"), 4);
  EXPECT_EQ(text::FileCharCount("lf"), 6);
  writeFile("tail", "ab\r\ncd\r\n\x1Azzzz");
  EXPECT_EQ(text::FileByteSum("tail"), text::FileByteSum("a"));
  writeFile("empty", "");
  writeFile("sub",
            "\x1A"
            "abc");
  EXPECT_EQ(text::FileByteSum("empty"), 0);
  EXPECT_EQ(text::FileCharCount("sub"), 0);
}

// The sums take the line text in pieces without building lines, and the key searches pass
// lines over in place; both must see the very bytes the line reader delivers, also where a
// break or the end mark straddles the reader's 64 KiB chunks.
TEST(DataFile, PiecesAndKeySearchSeeTheLinesTheReaderSees) {
  TempWorkDir dir;
  auto viaLines = [](const std::string& name) {
    std::string all;
    for (const auto& l : text::readAllLines(name)) all += l;
    return all;
  };
  auto viaPieces = [](const std::string& name) {
    text::DataFile f(name);
    std::string all;
    f.forEachLinePiece([&](const char* p, size_t n) { all.append(p, n); });
    return all;
  };
  const size_t chunk = size_t{64} * 1024;
  std::vector<std::string> cases = {
      "",
      "\r\n",
      "abc",
      "\x1A",
      "ab\r\x1A\ncd",
      "a\rb\x1A"  // NOLINT(bugprone-suspicious-missing-comma): "\x1Ac" would be one escape
      "c\r\nd",
      "\n\n\r\r\n\rx",
      std::string(chunk - 1, 'a') + "\r\nbc",    // CR ends a chunk, LF opens the next
      std::string(chunk - 1, 'a') + "\r\x1A\n",  // the end mark opens the next
      std::string(chunk, 'a') + "\nb\r\n",       // a lone LF opens a chunk
      std::string(chunk - 1, 'a') + "\rb",       // CR at a chunk's end, no LF after it
      std::string(2 * chunk, 'z') +
          "\x1A"
          "tail",
  };
  std::mt19937 random(7);
  for (int i = 0; i < 20; ++i) {
    std::string s(static_cast<size_t>(random() % (3 * chunk)), 'x');
    for (char& c : s) {
      const unsigned r = random() % 64;
      c = r == 0                         ? '\r'
          : r == 1                       ? '\n'
          : r == 2 && random() % 64 == 0 ? '\x1A'
                                         : static_cast<char>(r + 60);
    }
    cases.push_back(s);
  }
  // The key search passes lines over in place; mixed with ordinary reads, as the readers
  // use it, it must see the lines readLine sees.
  auto viaMatching = [](const std::string& name) {
    text::DataFile f(name);
    std::vector<std::string> seen;
    std::string line;
    bool anyLine = false;
    auto startsWithA = [](const char* p, size_t n) { return n > 0 && p[0] == 'a'; };
    while (f.readLineMatching(line, startsWithA, anyLine)) {
      seen.push_back("match " + line);
      if (f.readLine(line)) seen.push_back("next " + line);
    }
    seen.emplace_back(anyLine ? "some line" : "no line");
    return seen;
  };
  auto viaModel = [](const std::string& name) {
    const auto lines = text::readAllLines(name);
    std::vector<std::string> seen;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty() || lines[i][0] != 'a') continue;
      seen.push_back("match " + lines[i]);
      if (i + 1 < lines.size()) seen.push_back("next " + lines[++i]);
    }
    seen.emplace_back(lines.empty() ? "no line" : "some line");
    return seen;
  };
  cases.push_back(std::string(chunk - 2, 'b') + "\r\na\r\nb");   // a line starts a chunk
  cases.push_back(std::string(chunk - 3, 'b') + "\r\nab\r\nq");  // a line spans two
  for (size_t i = 0; i < cases.size(); ++i) {
    writeFile("f", cases[i]);
    EXPECT_EQ(viaPieces("f"), viaLines("f")) << "case " << i;
    EXPECT_EQ(viaMatching("f"), viaModel("f")) << "case " << i;
  }
}

TEST(FileSums, WrapPast32Bits) {
  TempWorkDir dir;
  // 8.5 million bytes of 0xFF pass 2^31 and wrap to a negative sum.
  const size_t n = 8500000;
  writeFile("big", std::string(n, '\xFF'));
  const int64_t exact = static_cast<int64_t>(n) * 255;
  EXPECT_EQ(text::FileByteSum("big"), static_cast<int32_t>(exact - (int64_t{1} << 32)));
  EXPECT_LT(text::FileByteSum("big"), 0);
}

struct KeyCase {
  const char* typed;     // keys typed one after the other (UTF-8)
  const char* inserted;  // what the field ends up with (UTF-8)
  bool pending;          // the flag afterwards
};

TEST(FilterTypedKey, DeadKeysAndTheirEffects) {
  const KeyCase cases[] = {
      {"^c", "ĉ", false}, {"~G", "Ĝ", false},    {"^u", "ŭ", false},     {"~j", "ĵ", false},
      {"^h", "ĥ", false}, {"^S", "Ŝ", false},    {"^U", "Ŭ", false},     {"^C", "Ĉ", false},
      {"^a", "a", false}, {"^ ", " ", false},    {"^^s", "ŝ", false},    {"^~H", "Ĥ", false},
      {"û", "ŭ", false},  {"Û", "Ŭ", false},     {"^û", "ŭ", false},     {"^", "", true},
      {"~", "", true},    {"^ç", "ç", false},    {"~ã5é", "ã5é", false}, {"^\b", "\b", false},
      {"c^", "c", true},  {"^x^g", "xĝ", false},
  };
  for (const auto& c : cases) {
    bool pending = false;
    std::string out;
    for (char k : text::fromUtf8(c.typed)) {
      const auto r = text::FilterTypedKey(k, pending);
      pending = r.deadKeyPending;
      if (r.insert) out += r.character;
    }
    EXPECT_EQ(text::toUtf8(out), c.inserted) << c.typed;
    EXPECT_EQ(pending, c.pending) << c.typed;
  }
}

}  // namespace

TEST(CourseText, LettersWithAndWithoutTheirSigns) {
  const std::string bases = "cghjsuCGHJSU";
  const std::string signed12 = text::fromUtf8("ĉĝĥĵŝŭĈĜĤĴŜŬ");
  for (size_t i = 0; i < bases.size(); ++i) {
    EXPECT_EQ(text::withSign(bases[i]), signed12[i]) << bases[i];
    EXPECT_EQ(text::withoutSign(signed12[i]), bases[i]) << bases[i];
  }
  for (char other : std::string("aAxz^~ ")) {
    EXPECT_EQ(text::withSign(other), other);
    EXPECT_EQ(text::withoutSign(other), other);
  }
}
