/*
 * Compares a sum of each of the three data files with the value the platform expects and reports a
 * mismatch in a message dialog. The index 0, 1 or 2 ties the parts together: it picks the file,
 * its expected value, the way of summing and the wording. The message pieces are converted from
 * UTF-8 as the text is put together.
 */
#include "data_check.h"

#include "text/course_text.h"
#include "text/file_sums.h"

#ifndef TAVOKO_CONTACT_ADDRESS
#define TAVOKO_CONTACT_ADDRESS "tavoko@example.org"
#endif

namespace app {

namespace {

struct MessageParts {
  const char* before;
  const char* after;
};

// The texts stand byte for byte as the learner has always seen them, blanks included.
constexpr MessageParts kParts[3] = {
    {"Aparentemente, você quis corrigir algo no texto original. Caso encontre algum erro e "
     "queira corrigí-lo para as proximas versões favor enviar ao autor (",
     "). Recoloque agora os textos originais para o programa rodar normalmente.##error"},
    {"Aparentemente, você quis corrigir algo no texto original. Caso encontre algum erro e "
     "queira corrigí-lo para as proximas versões favor enviar ao autor(",
     "). Recoloque agora os textos originais para o programa rodar normalmente. ##error"},
    {"Eble vi intencis modifi ion en la tekstoj de la vortaroj. Sendu al la autoro (",
     ") viajn sugestojn. Remetu en la dosierujon la originalajn tekstojn.  ##errorAXW-"},
};

}  // namespace

const std::string& contactAddress() {
  static const std::string address = TAVOKO_CONTACT_ADDRESS;
  return address;
}

// check is a direct index into kParts, so it must be 0 to 2. For check 2 and sum 1234 the message
// ends in "##errorAXW-1234-791".
std::string mismatchMessage(int check, const std::string& address, int32_t sum) {
  const MessageParts& p = kParts[check];
  std::string message =
      text::fromUtf8(p.before) + address + text::fromUtf8(p.after) + std::to_string(sum);
  if (check == 2) message += "-791";
  return message;
}

void CheckDataFiles(platform::Platform& platform) {
  const platform::ExpectedSums expected = platform.expectedSums();
  // Same order as kCheckedFiles; swapping entries here would compare one file with another's sum.
  const int32_t want[3] = {expected.exerciseByteSum, expected.lessonByteSum,
                           expected.dictionaryCharCount};
  for (int check = 0; check < 3; ++check) {
    const int32_t sum = check < 2 ? text::FileByteSum(kCheckedFiles[check])
                                  : text::FileCharCount(kCheckedFiles[check]);
    if (sum != want[check]) {
      platform.messageDialog(mismatchMessage(check, contactAddress(), sum));
      // The request does not leave the loop, so the files after this one are still checked and can
      // bring up their own dialogs.
      platform.endRequest();
    }
  }
}

}  // namespace app
