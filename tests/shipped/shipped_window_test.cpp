// The window on the course data as shipped, with the sums built into the program.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "app/main_window.h"
#include "app/shipped_sums.h"
#include "controls/line_view.h"
#include "controls/radio_group.h"
#include "controls/widgets.h"
#include "dictionary/dictionary_line.h"
#include "exercises/exercises_page.h"
#include "lessons/lessons_page.h"
#include "quiz/quiz_page.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "text/data_file.h"

namespace {
// The real generator, noting every draw it gives.
class RecordingRandom : public quiz::QuizRandom {
 public:
  using QuizRandom::QuizRandom;
  int draw(int n) override {
    drawn.push_back(QuizRandom::draw(n));
    return drawn.back();
  }
  std::vector<int> drawn;
};
}  // namespace

class ShippedWindowTest : public QObject {
  Q_OBJECT

  testing_support::TempDataHome dataHome_;
  testing_support::FakePlatform platform_;
  std::unique_ptr<app::MainWindow> form_;

 private slots:
  void init() {
    std::filesystem::current_path(TAVOKO_DATA_DIR);
    platform_ = {};
    platform_.sums = app::shippedSums();
    form_ = std::make_unique<app::MainWindow>(platform_);
    form_->create();
  }
  void cleanup() { form_.reset(); }

  void startsQuietlyOnTheInformationTab() {
    QVERIFY(platform_.shown.empty());
    QCOMPARE(platform_.endRequests, 0);
    QCOMPARE(form_->tabs->currentIndex(), 0);
    form_->tabs->setCurrentIndex(1);
    QVERIFY(form_->lessons()->lessonView->lineCount() > 10);
    QVERIFY(form_->lessons()->lessonTitle->text() != "TAVOKO");
  }

  void lessonSixShowsTheCorrelativePanelOnItsThreePages() {
    form_->tabs->setCurrentIndex(1);
    auto* page = form_->lessons();
    page->lessonSelector->setCurrentIndex(6);
    emit page->lessonSelector->activated(6);
    for (int p = 1; p <= 10; ++p) {
      page->pageSelector->stepUp();
      QCOMPARE(!page->correlativePanel->isHidden(), p == 3 || p == 5 || p == 10);
    }
    QVERIFY(platform_.shown.empty());
  }

  void everySetOfLessonOneLoads() {
    auto* page = form_->exercises();
    QCOMPARE(form_->state().exercises.ExerciseKey, std::string("*0101"));
    for (int s = 0; s < 10; ++s) {
      page->setSelector->setItemIndex(s);
      QVERIFY(!controls::courseText(page->setHeading).empty());
      QVERIFY(page->readingView->holdsText() || form_->state().exercises.DrillCount >= 2);
    }
    QVERIFY(platform_.shown.empty());
  }

  void aQuizRoundOnTheShippedDictionary() {
    // Each row shows what its drawn line holds; a draw of 0 (no such line) leaves its slot
    // empty, which the rules allow, so the check follows the draws whatever the seed gives.
    std::vector<std::string> lines = text::readAllLines("esppor.txt");
    lines.insert(lines.begin(), "");  // line n at index n
    auto* quiz = form_->quiz();
    auto recorder = std::make_unique<RecordingRandom>(platform_.seed);
    RecordingRandom* draws = recorder.get();
    quiz->setRandomSource(std::move(recorder));
    for (int round = 0; round < 20; ++round) {
      draws->drawn.clear();
      quiz->newQuestionButton->click();
      // The die, five lines, any lines drawn again for shared translations, the first slot.
      const std::vector<int>& drawn = draws->drawn;
      QVERIFY(drawn.size() >= 7);
      for (size_t d = 1; d + 1 < drawn.size(); ++d) QVERIFY(drawn[d] < int(lines.size()));
      const int firstSlot = drawn.back() + 1;
      auto fields = [&](int number) -> dictionary::DictionaryFields {
        dictionary::MarkerPositions markers;
        return number == 0 ? dictionary::DictionaryFields{}
                           : dictionary::SplitDictionaryLine(
                                 lines[static_cast<size_t>(number)],
                                 dictionary::TranslationStart::SkipBlank, false, markers);
      };
      QCOMPARE(controls::courseText(quiz->prompt), fields(drawn[1]).head);
      QSet<QString> distinct;
      int shown = 0;
      for (int r = 1; r <= 5; ++r) {
        const int slot = quiz::slotOfRow(firstSlot, r);
        // A slot drawn again shows one of the lines drawn after the first five.
        std::vector<int> candidates{drawn[static_cast<size_t>(slot)]};
        if (slot > 1) candidates.insert(candidates.end(), drawn.begin() + 6, drawn.end() - 1);
        bool found = false;
        for (int number : candidates) {
          const auto f = fields(number);
          found = found || (controls::courseText(quiz->options[static_cast<size_t>(r - 1)]) ==
                                f.translation &&
                            controls::courseText(quiz->reveals[static_cast<size_t>(r - 1)]) ==
                                f.middle + " " + f.head);
        }
        QVERIFY(found);
        const QString option = quiz->options[static_cast<size_t>(r - 1)]->text().trimmed();
        if (option.isEmpty()) continue;
        ++shown;
        distinct.insert(option);
      }
      QCOMPARE(distinct.size(), shown);  // no two options alike, though heads share translations
      quiz->answerGroup->button(round % 5)->click();
      for (QLabel* l : quiz->reveals) QVERIFY(!l->isHidden());
    }
    QCOMPARE(form_->state().quiz.RoundCount, 20);
  }
};

QTEST_MAIN(ShippedWindowTest)
#include "shipped_window_test.moc"
