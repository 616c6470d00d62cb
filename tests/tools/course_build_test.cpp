/*
 * Feeds small source texts to course::compile and checks what it reports and what it produces.
 * Refused sources are judged by the line number and opening words of the first problem; accepted
 * ones must leave the problem list empty. The last test goes on to the output bytes and the sums
 * over the lines. Sources are written in UTF-8 while compiled lines hold one byte per character,
 * so expected lines pass through text::fromUtf8 or are spelled as byte escapes.
 */
#include <gtest/gtest.h>

#include "text/course_text.h"
#include "tools/course_build.h"

namespace {

using course::Kind;

// Compiles a single source and flattens its problems to "line: message" in the order the compiler
// lists them. The name counts too: "dictionary/08-g.txt" is what ties a dictionary source to the
// letter g.
std::vector<std::string> problems(Kind kind, const std::string& name, const std::string& utf8) {
  const auto out = course::compile(kind, {{name, utf8}});
  std::vector<std::string> msgs;
  for (const auto& p : out.problems) msgs.push_back(std::to_string(p.line) + ": " + p.message);
  return msgs;
}

struct Refusal {
  const char* what;
  Kind kind;
  const char* file;
  const char* source;
  const char* expected;  // "line: start of the message"
};

TEST(CourseCompiler, RefusesWhatTheProgramCannotShowRight) {
  // The line number is part of the expectation: a fault within one line gives that line, a page or
  // block without its end gives the line of its key, and a duplicate gives the second occurrence.
  // The two drill counts fail for different reasons: 1 is odd, 26 is even but too many.
  const Refusal cases[] = {
      {"outside the encoding", Kind::Lessons, "lessons/01.txt", "*0100\n-x-T\na → b\n@\n",
       "3: \"→\" cannot be held"},
      {"Windows-1252 at an Esperanto byte", Kind::Lessons, "lessons/01.txt",
       "*0100\n-x-T\nÆgir\n@\n", "3: \"Æ\" stands at the byte of an Esperanto letter"},
      {"tab", Kind::Lessons, "lessons/01.txt", "*0100\n-x-T\na\tb\n@\n", "3: a tab"},
      {"page without end", Kind::Lessons, "lessons/01.txt", "*0100\n-x-T\ntext\n",
       "1: page \"*0100\" has no end line"},
      {"duplicate page", Kind::Lessons, "lessons/01.txt", "*0100\n@\n*0100\n@\n",
       "3: page key \"*0100\" stands twice"},
      {"bad page key", Kind::Lessons, "lessons/01.txt", "*0111\n@\n",
       "1: \"*0111\" is not a page key"},
      {"long text line", Kind::Lessons, "lessons/01.txt",
       "*0100\n-x-T\n1234567890123456789012345678901234567890123456789012345678901234567890123\n@"
       "\n",
       "3: text line longer than 72"},
      {"block without kind", Kind::Exercises, "exercises/01.txt", "*0101\nT:x\n@@\n",
       "1: block \"*0101\" has no kind line"},
      {"block without title", Kind::Exercises, "exercises/01.txt", "*0101\n*L\n@@\n",
       "1: block \"*0101\" has no title line"},
      {"block without end", Kind::Exercises, "exercises/01.txt", "*0101\n*L\nT:x\nline\n",
       "1: block \"*0101\" has no end line"},
      {"odd drill", Kind::Exercises, "exercises/01.txt", "*0101\n*D\nT:x\nq\n@@\n",
       "1: drill \"*0101\" has 1 items"},
      {"long drill", Kind::Exercises, "exercises/01.txt",
       "*0101\n*D\nT:x\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n"
       "21\n22\n23\n24\n25\n26\n@@\n",
       "1: drill \"*0101\" has 26 items"},
      {"duplicate set", Kind::Exercises, "exercises/01.txt",
       "*0101\n*L\nT:x\n@@\n*0101\n*L\nT:y\n@@\n", "5: exercise key \"*0101\" stands twice"},
      {"not canonical", Kind::Dictionary, "dictionary/08-g.txt", "granda % (adj.) #grande\n",
       "1: not in the layout"},
      {"extra marker", Kind::Dictionary, "dictionary/08-g.txt", "granda % (adj.) # 100% grande\n",
       "1: not in the layout"},
      {"empty field", Kind::Dictionary, "dictionary/08-g.txt", "granda %  # grande\n",
       "1: not in the layout"},
      {"duplicate head", Kind::Dictionary, "dictionary/08-g.txt",
       "granda % (adj.) # grande\ngranda % (adj.) # enorme\n",
       "2: \"granda % (adj.)\" stands twice"},
      {"out of order", Kind::Dictionary, "dictionary/08-g.txt", "ĝardeno % (s.) # jardim\n",
       "1: \"ĝardeno\" does not begin with \"g\""},
      {"alphabet order", Kind::Dictionary, "dictionary/08-g.txt",
       "gufo % (s.) # coruja\nglaso % (s.) # copo\n", "2: \"glaso\" is out of alphabetical order"},
  };
  for (const auto& c : cases) {
    const auto msgs = problems(c.kind, c.file, c.source);
    // ASSERT rather than EXPECT, since msgs[0] is read next; a source that compiles without a
    // problem ends the whole test here.
    ASSERT_FALSE(msgs.empty()) << c.what;
    // rfind with position 0 can match at the very start alone, which makes this a prefix test: the
    // rest of the message may change freely.
    EXPECT_EQ(msgs[0].rfind(c.expected, 0), 0u) << c.what << ": got " << msgs[0];
  }
}

TEST(CourseCompiler, AcceptsWellFormedSourcesAndOrdersTheAlphabet) {
  // The same word may stand twice when its label differs, since the head compared for duplicates
  // includes "(num.)" or "(s.)".
  EXPECT_TRUE(problems(Kind::Dictionary, "dictionary/03-c.txt",
                       "cent % (num.) # cem\ncent % (s.) # centavo\ncerbo % (s.) # cérebro\n")
                  .empty());
  // c before ĉ, and ĉ after every c word.
  const auto out =
      course::compile(Kind::Dictionary, {{"dictionary/03-c.txt", "cigno % (s.) # cisne\n"},
                                         {"dictionary/04-ĉ.txt",
                                          "ĉapelo % (s.) # chapéu\nĉe % (prep.) # junto a\n"
                                          "-ĉj- % (suf.) # [apelido carinhoso]\n"}});
  // "-ĉj-" is accepted in the ĉ file after "ĉe", so its leading hyphen counts neither as first
  // letter nor in the order. The streamed text is evaluated on failure alone, when problems[0]
  // exists.
  EXPECT_TRUE(out.problems.empty()) << out.problems[0].message;
  EXPECT_EQ(out.lines[1], text::fromUtf8("ĉapelo % (s.) # chapéu"));
  // Two items make a valid drill, and blank lines may stand between blocks and inside an *L block.
  EXPECT_TRUE(problems(Kind::Exercises, "exercises/01.txt",
                       "*0101\n*D\nT:x\nq\na\n@@\n\n*0102\n*L\nT:y\n  a\n\nb\n@@\n")
                  .empty());
}

TEST(CourseCompiler, DataFilesUseCrLfAndOneBytePerLetter) {
  const auto out =
      course::compile(Kind::Lessons, {{"lessons/01.txt", "*0100\n-x-ĉĝĥĵŝŭ\nãç\n@\n"}});
  ASSERT_TRUE(out.problems.empty());
  // Each letter with a sign takes one byte, ĉ being E6 and ã E3, and the last line gets its CR LF
  // as well.
  EXPECT_EQ(course::fileBytes(out.lines),
            "*0100\r\n-x-\xE6\xF8\xB6\xBC\xFE\xFD\r\n\xE3\xE7\r\n@\r\n");
  // 97 + 98 + 99 = 294: line breaks add nothing to the sum, nor to the count below.
  EXPECT_EQ(course::byteSum({"ab", "c"}), 'a' + 'b' + 'c');
  EXPECT_EQ(course::charCount({"ab", "c"}), 3);
}

}  // namespace
