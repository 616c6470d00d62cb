#include "hunspell_checker.h"

#include <hunspell.hxx>

#include <filesystem>
#include <mutex>

#include "text/course_text.h"

namespace lookup {
namespace {

class HunspellChecker : public SpellingChecker {
 public:
  HunspellChecker(const std::string& aff, const std::string& dic)
      : hunspell_(aff.c_str(), dic.c_str()) {}

  bool knows(std::string_view word) const override {
    const std::string utf8 = text::toUtf8(word);
    // The library keeps scratch state while it checks.
    std::lock_guard lock(mutex_);
    return hunspell_.spell(utf8);
  }

 private:
  mutable std::mutex mutex_;
  mutable Hunspell hunspell_;
};

}  // namespace

std::unique_ptr<const SpellingChecker> loadHunspell(const std::string& name,
                                                    const std::string& folder) {
  const std::string base = folder + "/" + name;
  std::error_code error;
  // The library answers "unknown" to every word when its files are missing; say so instead.
  if (!std::filesystem::is_regular_file(base + ".aff", error) ||
      !std::filesystem::is_regular_file(base + ".dic", error))
    return nullptr;
  return std::make_unique<HunspellChecker>(base + ".aff", base + ".dic");
}

}  // namespace lookup
