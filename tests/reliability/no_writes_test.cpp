// The program only reads its working directory: after a learner's run over every tab the data
// files stand there alone, byte for byte and with their times as before.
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

#include "app/data_check.h"
#include "app/main_window.h"
#include "app/shipped_sums.h"
#include "controls/combo_box.h"
#include "controls/radio_group.h"
#include "controls/spin_edit.h"
#include "dictionary/dictionary_page.h"
#include "exercises/exercises_page.h"
#include "lessons/lessons_page.h"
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
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    out[entry.path().filename().string()] = {std::string((std::istreambuf_iterator<char>(in)), {}),
                                             fs::last_write_time(entry.path())};
  }
  return out;
}

void everyTabOnce(app::TForm1& form) {
  auto* tabs = form.tabs;
  tabs->setCurrentIndex(1);  // the first information page
  form.lessons()->lessonSelector->setCurrentIndex(6);
  emit form.lessons()->lessonSelector->activated(6);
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

}  // namespace

class NoWritesTest : public QObject {
  Q_OBJECT

 private slots:
  void aWholeLearnersRunWritesNoFile() {
    testing_support::TempWorkDir dir;
    // A month back: any write during the run would move the time.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
    for (const char* name : app::kCheckedFiles) {
      fs::copy_file(fs::path(TAVOKO_DATA_DIR) / name, dir.path() / name);
      fs::last_write_time(dir.path() / name, old);
    }
    const auto before = snapshot(dir.path());
    QCOMPARE(before.size(), size_t(3));

    {
      testing_support::FakePlatform platform;
      platform.sums = app::shippedSums();
      app::TForm1 form(platform);
      form.create();
      everyTabOnce(form);
      QVERIFY(platform.shown.empty());
    }

    const auto after = snapshot(dir.path());
    QCOMPARE(after.size(), size_t(3));
    for (const auto& [name, was] : before) {
      QVERIFY2(after.count(name) == 1, name.c_str());
      QVERIFY2(after.at(name).bytes == was.bytes, name.c_str());
      QVERIFY2(after.at(name).written == was.written, name.c_str());
    }
  }
};

QTEST_MAIN(NoWritesTest)
#include "no_writes_test.moc"
