/*
 * Keeps the window's scale in a small text file and starts the program again when it changes. At
 * the start applySavedScale reads the file and hands the factor to Qt through the environment.
 * Later setPercent, reached from the box or the shortcuts, writes the new size with the current
 * place and calls the restart function. goToPlace puts such a place back on the window.
 */
#include "window_scale.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>

#include "info_page.h"
#include "lessons/lessons_page.h"
#include "main_window.h"

namespace app {

int clampScale(int percent) {
  // Adding half a step before the integer division rounds to the nearest step: 137 gives 100 + 49
  // / 25 * 25 = 125, and 138 gives 100 + 50 / 25 * 25 = 150. Values below the smallest are handled
  // apart because division truncates towards zero.
  const int stepped =
      kSmallestScale + (percent - kSmallestScale + kScaleStep / 2) / kScaleStep * kScaleStep;
  return std::clamp(percent < kSmallestScale ? kSmallestScale : stepped, kSmallestScale,
                    kLargestScale);
}

std::string scaleText(const ScaleSetting& setting) {
  std::ostringstream out;
  out << clampScale(setting.percent);
  if (setting.place)
    out << ' ' << setting.place->tab << ' ' << setting.place->lesson << ' ' << setting.place->page;
  out << '\n';
  return out.str();
}

ScaleSetting parseScale(const std::string& text) {
  std::istringstream in(text);
  ScaleSetting setting;
  int percent = 0;
  // A percent that is missing or out of range drops the whole setting, while one between steps is
  // rounded.
  if (!(in >> percent) || percent < kSmallestScale || percent > kLargestScale) return {};
  setting.percent = clampScale(percent);
  WindowPlace place;
  // The place counts only if all three numbers are there and in range: "150 9 0 0" keeps 150 but
  // has no place, as tabs run from 0 to 6.
  if (in >> place.tab >> place.lesson >> place.page && place.tab >= 0 && place.tab < 7 &&
      place.lesson >= 0 && place.page >= 0 && place.page <= 10)
    setting.place = place;
  return setting;
}

std::filesystem::path scaleFile(const std::filesystem::path& dataDirectory) {
  return dataDirectory.empty() ? std::filesystem::path() : dataDirectory / "fenestro.txt";
}

ScaleSetting readScale(const std::filesystem::path& file) {
  if (file.empty()) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::string text(256, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets the stream's fail state, yet gcount still tells how much
  // arrived. Anything beyond 256 bytes is ignored.
  text.resize(static_cast<size_t>(in.gcount()));
  return parseScale(text);
}

bool writeScale(const std::filesystem::path& file, const ScaleSetting& setting) {
  if (file.empty()) return false;
  std::error_code error;
  // The error is not looked at here: without the directory the stream below fails to open, and
  // that returns false.
  std::filesystem::create_directories(file.parent_path(), error);
  std::filesystem::path temporary = file;
  temporary += ".new";
  {
    // The inner block closes the stream before the rename. The temporary file lies beside the
    // target, so the rename stays within one directory.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << scaleText(setting);
    out.flush();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, file, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

ScaleSetting applySavedScale(const std::filesystem::path& file) {
  const ScaleSetting setting = readScale(file);
  if (setting.percent != kSmallestScale)
    qputenv("QT_SCALE_FACTOR", QByteArray::number(setting.percent / 100.0));
  return setting;
}

WindowScale::WindowScale(MainWindow& window, std::filesystem::path file,
                         std::function<void()> restart)
    : QObject(&window),
      window_(window),
      file_(std::move(file)),
      restart_(std::move(restart)),
      percent_(readScale(file_).percent) {
  window_.info->showScale(percent_);
  platform::connectHandler(window_.info, &InfoPage::scaleChosen, window_.boundary(),
                           [this](int value) { setPercent(value); });
  auto bind = [this](QKeyCombination keys, int steps) {
    auto* s = new QShortcut(QKeySequence(keys), &window_);
    s->setContext(Qt::WindowShortcut);
    platform::connectHandler(s, &QShortcut::activated, window_.boundary(),
                             [this, steps] { step(steps); });
  };
  // "-" shifted is "_" on many keyboards.
  bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus, 1);
  bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Minus, -1);
  bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Underscore, -1);
}

void WindowScale::setPercent(int percent) {
  percent = clampScale(percent);
  // Shown before the comparison, so that a value such as 130 turns into 125 in the box even when
  // the size stays the same.
  window_.info->showScale(percent);
  if (percent == percent_) return;
  percent_ = percent;
  WindowPlace place;
  place.tab = window_.tabs->currentIndex();
  // The lessons page is asked only if it has been built; otherwise lesson and page stay 0. A
  // negative choice becomes 0 because parseScale refuses negative numbers.
  if (window_.pageBuilt(1)) {
    place.lesson = std::max(window_.lessons()->chosenLesson(), 0);
    place.page = window_.lessons()->shownPage();
  }
  // Only a size that is kept is worth starting again for.
  if (writeScale(file_, {percent_, place}) && restart_) restart_();
}

void goToPlace(MainWindow& window, const WindowPlace& place) {
  if (place.lesson > 0 || place.page > 0) window.lessons()->goTo(place.lesson, place.page);
  // The tab is chosen last, so the saved one ends up in front whatever goTo selects.
  window.tabs->setCurrentIndex(place.tab);
}

void restartProgram(const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& a : arguments) list << QString::fromLocal8Bit(a);
  // The program's path is passed separately, so the arguments must not include it. If the new
  // process cannot be started, this run goes on.
  if (QProcess::startDetached(QCoreApplication::applicationFilePath(), list, QDir::currentPath()))
    QCoreApplication::quit();
}

}  // namespace app
