/*
 * Checks the start-up comparison of the three course texts with their expected sums, and the
 * wording of the message for each. The Check tests start from tiny files whose sums the fake
 * platform holds, may change or remove some, and run the check. They then read from the fake what
 * was shown and how many end requests came.
 */
#include <gtest/gtest.h>

#include "app/data_check.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "text/course_text.h"

using testing_support::FakePlatform;
using testing_support::TempWorkDir;
using testing_support::writeFile;

namespace {

// The index picks the text. The two Portuguese ones differ in the space before the bracket and
// before ##; the third puts the number inside fixed characters, so 99 ends as AXW-99-791.
TEST(mismatchMessage, ComposedByteForByte) {
  const std::string a = "x@y";
  EXPECT_EQ(text::toUtf8(app::mismatchMessage(0, a, 1234)),
            "Aparentemente, você quis corrigir algo no texto original. Caso encontre algum erro "
            "e queira corrigí-lo para as proximas versões favor enviar ao autor (x@y). Recoloque "
            "agora os textos originais para o programa rodar normalmente.##error1234");
  EXPECT_EQ(text::toUtf8(app::mismatchMessage(1, a, -5)),
            "Aparentemente, você quis corrigir algo no texto original. Caso encontre algum erro "
            "e queira corrigí-lo para as proximas versões favor enviar ao autor(x@y). Recoloque "
            "agora os textos originais para o programa rodar normalmente. ##error-5");
  EXPECT_EQ(text::toUtf8(app::mismatchMessage(2, a, 99)),
            "Eble vi intencis modifi ion en la tekstoj de la vortaroj. Sendu al la autoro (x@y) "
            "viajn sugestojn. Remetu en la dosierujon la originalajn tekstojn.  ##errorAXW-99-791");
  EXPECT_FALSE(app::contactAddress().empty());
}

class Check : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFile("ekzerco.txt", "ab\r\n");
    writeFile("leciono.txt", "cd\r\n");
    writeFile("esppor.txt", "efg\r\n");
    // The first two are byte sums without the line break, 97 + 98 = 195 for "ab"; the third is a
    // count of characters, 3 for "efg".
    platform.sums = {'a' + 'b', 'c' + 'd', 3};
  }
  TempWorkDir dir;
  FakePlatform platform;
};

TEST_F(Check, DeliveredFilesPassQuietly) {
  app::CheckDataFiles(platform);
  EXPECT_TRUE(platform.shown.empty());
  EXPECT_EQ(platform.endRequests, 0);
}

TEST_F(Check, EachMismatchShowsItsMessageAndAsksToEnd) {
  writeFile("leciono.txt", "ce\r\n");   // one byte value changed
  writeFile("esppor.txt", "efgh\r\n");  // one byte more
  app::CheckDataFiles(platform);
  ASSERT_EQ(platform.messages().size(), 2u);
  // The message carries the sum that was found, 99 + 101 = 200, not the 199 expected.
  EXPECT_EQ(platform.messages()[0], app::mismatchMessage(1, app::contactAddress(), 'c' + 'e'));
  EXPECT_EQ(platform.messages()[1], app::mismatchMessage(2, app::contactAddress(), 4));
  // One request for each mismatch: the first does not stop the check from reading on.
  EXPECT_EQ(platform.endRequests, 2);
}

TEST_F(Check, LineBreakStyleAndTailAfterEndOfFileDoNotCount) {
  // The byte 1A ends the text, so the z's add nothing and the sum stays 195. A letter from a to f
  // right after the escape would be read as part of it.
  writeFile("ekzerco.txt", "ab\r\x1Azzz");
  writeFile("esppor.txt", "efg\r");
  app::CheckDataFiles(platform);
  EXPECT_TRUE(platform.shown.empty());
}

TEST_F(Check, AMissingFileEndsTheCheckWithoutAnEndRequest) {
  std::remove("leciono.txt");
  // This change would bring a message if the check got as far as the third file.
  writeFile("esppor.txt", "changed\r\n");
  EXPECT_THROW(app::CheckDataFiles(platform), std::runtime_error);
  EXPECT_TRUE(platform.shown.empty());  // the third file was never read
  EXPECT_EQ(platform.endRequests, 0);
}

}  // namespace
