#include "main_window.h"

#include "app_icon.h"
#include "data_check.h"
#include "dictionary/dictionary_page.h"
#include "exercises/exercises_page.h"
#include "info_page.h"
#include "lessons/correlatives_page.h"
#include "lessons/lessons_page.h"
#include "quiz/quiz_page.h"
#include "text/key_filter.h"
#include "typing/typing_page.h"

namespace app {

TForm1::TForm1(controls::Platform& platform)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      platform_(platform),
      boundary_(platform) {
  setObjectName("Form1");
  setWindowTitle(kCaption);
  setWindowIcon(appIcon());
  setFixedSize(kClientWidth, kClientHeight);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setGeometry(0, 0, kClientWidth, kClientHeight);
  PageControl1->setDocumentMode(false);
  PageControl1->setUsesScrollButtons(false);

  auto keyPress = [this](QObject* sender, char key) { return Edit3KeyPress(sender, key); };
  info = new InfoPage(PageControl1);
  lessons = new lessons::LessonsPage(PageControl1, boundary_, state_.lessons);
  exercises = new exercises::ExercisesPage(PageControl1, boundary_, platform_, state_.exercises,
                                           state_.DataFile);
  correlatives = new lessons::CorrelativesPage(PageControl1, boundary_);
  dictionary = new dictionary::DictionaryPage(PageControl1, boundary_, keyPress);
  quiz = new quiz::QuizPage(PageControl1, boundary_, state_.quiz, platform_.randomSeed());
  typing = new typing::TypingPage(PageControl1, boundary_, keyPress);

  const std::pair<QWidget*, const char*> tabs[] = {
      {info, "TabSheet1"},         {lessons, "Lecionoj"},     {exercises, "TabSheet3"},
      {correlatives, "TabSheet2"}, {dictionary, "TabSheet4"}, {quiz, "TabSheet5"},
      {typing, "TabSheet6"}};
  const char* captions[] = {"Informoj", "Lecionoj",     "Ekzercoj", "Korelativoj",
                            "Vortaro",  "Vortara Ludo", "Tajpilo"};
  for (size_t i = 0; i < 7; ++i) {
    tabs[i].first->setObjectName(tabs[i].second);
    PageControl1->addTab(tabs[i].first, captions[i]);
  }
  PageControl1->setCurrentIndex(0);
  connect(PageControl1, &QTabWidget::currentChanged, this,
          [this](int) { boundary_.run([this] { PageControl1Change(); }); });
}

TForm1::~TForm1() = default;

void TForm1::create() {
  boundary_.setCreating(true);
  boundary_.run([this] { FormCreate(); });
  boundary_.setCreating(false);
}

void TForm1::FormCreate() {
  exercises->ComboBox1->selectItem(0);
  exercises->RadioGroup4->setItemIndex(0);  // runs RadioGroup4Click: set "*0101"
  CheckDataFiles(platform_);
  correlatives->showFirstCorrelative();
  lessons->RxSpinEdit1->setValue(0);  // runs RxSpinEdit1Change with no lesson code yet
  lessons->ComboBox2->selectItem(0);
  state_.lessons.PageKey = "*I000";
  quiz->RadioGroup2->setEnabled(false);
}

void TForm1::PageControl1Change() {
  lessons->PageControl1Change();
}

char TForm1::Edit3KeyPress(QObject*, char key) {
  const text::FilteredKey out = text::FilterTypedKey(key, state_.DeadKeyPending);
  state_.DeadKeyPending = out.deadKeyPending;
  return out.insert ? out.character : 0;
}

}  // namespace app
