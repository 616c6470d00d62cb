#pragma once
// "Grandeco de la fenestro": the whole window drawn 100 % to 200 % as large, through Qt's
// own scale factor, so that every part keeps its proportions. Qt takes the factor only as
// the program starts: a new size is written to the data directory and the program starts
// again at the same place (tab, lesson and page). A missing or damaged file means 100 %.
#include <QObject>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QSpinBox;

namespace app {

class MainWindow;

inline constexpr int kSmallestScale = 100;
inline constexpr int kLargestScale = 200;
inline constexpr int kScaleStep = 25;

// Where the learner was, to go on from after starting again.
struct WindowPlace {
  int tab = 0;
  int lesson = 0;  // the lesson selector's item
  int page = 0;
  bool operator==(const WindowPlace&) const = default;
};

struct ScaleSetting {
  int percent = kSmallestScale;
  std::optional<WindowPlace> place;  // only for the start right after a change
  bool operator==(const ScaleSetting&) const = default;
};

// A size in range, on a step; anything else becomes the nearest one that is.
int clampScale(int percent);
// The file's text and back: "150" and, after a change, "150 5 3 4" (tab, lesson, page).
std::string scaleText(const ScaleSetting& setting);
ScaleSetting parseScale(const std::string& text);

std::filesystem::path scaleFile(const std::filesystem::path& dataDirectory);
ScaleSetting readScale(const std::filesystem::path& file);
// Written whole or not at all (a temporary file renamed over the old one).
bool writeScale(const std::filesystem::path& file, const ScaleSetting& setting);

// Before the application object exists: sets Qt's scale factor from the saved size.
ScaleSetting applySavedScale(const std::filesystem::path& file);

// Binds the box on "Informoj" and Ctrl+Shift+"+"/"-" to the size; a change saves it with
// the place and has `restart` start the program again.
class WindowScale : public QObject {
 public:
  WindowScale(MainWindow& window, std::filesystem::path file, std::function<void()> restart);
  int percent() const { return percent_; }
  void setPercent(int percent);
  void step(int steps) { setPercent(percent_ + steps * kScaleStep); }

 private:
  MainWindow& window_;
  std::filesystem::path file_;
  std::function<void()> restart_;
  int percent_;
};

// Shows the place as the learner left it before starting again.
void goToPlace(MainWindow& window, const WindowPlace& place);

// Starts this program again with `arguments` in the same working directory, then ends
// this run; what it shows stays until the new one is up.
void restartProgram(const std::vector<std::string>& arguments);

}  // namespace app
