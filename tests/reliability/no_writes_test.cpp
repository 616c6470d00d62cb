// The program only reads its working directory: after a learner's run over every tab the data
// files stand there alone, byte for byte and with their times as before. Without the
// progress nothing else is written anywhere; with it, the store is the one file written.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "app/data_check.h"
#include "app/main_window.h"
#include "app/shipped_sums.h"
#include "controls/combo_box.h"
#include "controls/radio_group.h"
#include "controls/spin_edit.h"
#include "dictionary/dictionary_page.h"
#include "exercises/exercises_page.h"
#include "lessons/lessons_page.h"
#include "progress/store_services.h"
#include "quiz/quiz_page.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "support/window_fixture.h"
#include "typing/typing_page.h"

namespace fs = std::filesystem;
using testing_support::u;

namespace {

struct Snapshot {
  std::string bytes;
  fs::file_time_type written;
  bool operator==(const Snapshot&) const = default;
};

std::map<std::string, Snapshot> snapshot(const fs::path& dir) {
  std::map<std::string, Snapshot> out;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_directory()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    out[fs::relative(entry.path(), dir).string()] = {
        std::string((std::istreambuf_iterator<char>(in)), {}), fs::last_write_time(entry.path())};
  }
  return out;
}

void everyTabOnce(app::MainWindow& form) {
  auto* tabs = form.tabs;
  tabs->setCurrentIndex(1);  // the first information page
  form.lessons()->lessonSelector->chooseItem(6);
  for (int i = 0; i < 3; ++i) form.lessons()->pageSelector->stepUp();
  QVERIFY(!form.lessons()->correlativePanel->isHidden());

  tabs->setCurrentIndex(2);
  form.exercises()->setSelector->button(1)->click();
  form.exercises()->setSelector->button(0)->click();
  form.exercises()->nextButton->click();
  form.exercises()->answerButton->click();

  tabs->setCurrentIndex(3);
  form.findChild<controls::RadioGroup*>("RadioGroup6")->button(2)->click();
  form.findChild<controls::RadioGroup*>("RadioGroup5")->button(4)->click();

  tabs->setCurrentIndex(4);
  auto* dict = form.dictionary();
  dict->searchField->setText(u("ĉapel"));
  dict->searchButton->click();
  dict->languageGroup->button(1)->click();
  dict->searchField->setText(u("cão"));
  dict->searchButton->click();
  QVERIFY(dict->portugueseCount->text() != "0000");

  tabs->setCurrentIndex(5);
  form.quiz()->newQuestionButton->click();
  form.quiz()->answerGroup->button(0)->click();
  QCOMPARE(form.state().quiz.RoundCount, 1);
  form.quiz()->resetButton->click();

  tabs->setCurrentIndex(6);
  testing_support::typeText(form.typing()->pad, "^cu vi ^sati^gas?");
  form.typing()->copyButton->click();  // "Kopiu"
  QCOMPARE(QGuiApplication::clipboard()->text(), u("ĉu vi ŝatiĝas?"));
  form.typing()->clearButton->click();  // "Purigu"

  tabs->setCurrentIndex(0);
}

// A whole learner's run over every tab in a working directory holding the shipped files a month
// old; checks they are untouched and returns what the data home holds afterwards.
std::map<std::string, Snapshot> runLeaves(std::optional<progress::StoreServices> services) {
  testing_support::TempWorkDir dir;
  // A month back: any write during the run would move the time.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
  for (const char* name : app::kCheckedFiles) {
    fs::copy_file(fs::path(TAVOKO_DATA_DIR) / name, dir.path() / name);
    fs::last_write_time(dir.path() / name, old);
  }
  const auto before = snapshot(dir.path());
  if (before.size() != 3) qFatal("the data files were not copied");
  {
    testing_support::FakePlatform platform;
    platform.sums = app::shippedSums();
    app::MainWindow form(platform, std::move(services));
    form.create();
    everyTabOnce(form);
    QApplication::processEvents();
    if (!platform.shown.empty()) qFatal("the run showed a message");
  }
  const auto after = snapshot(dir.path());
  if (after != before) qFatal("the working directory changed");
  return snapshot(dir.dataHome());
}

}  // namespace

class NoWritesTest : public QObject {
  Q_OBJECT

 private slots:
  void withoutProgressNoFileIsWritten() {
    // The option, and the same through the environment.
    QVERIFY(runLeaves(progress::chosenServices(true)).empty());
    qputenv("TAVOKO_SEN_PROGRESO", "1");
    QVERIFY(runLeaves(progress::chosenServices()).empty());
    qunsetenv("TAVOKO_SEN_PROGRESO");
  }

  void withProgressTheStoreIsTheOnlyFileWritten() {
    const auto left = runLeaves(progress::chosenServices());
    QCOMPARE(left.size(), size_t(1));
    QCOMPARE(QString::fromStdString(left.begin()->first), QString("tavoko/progreso.sqlite"));
    QVERIFY(left.begin()->second.bytes.size() > 0);
  }
};

QTEST_MAIN(NoWritesTest)
#include "no_writes_test.moc"
