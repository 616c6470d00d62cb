#include "exercises_page.h"

#include "controls/qt_text.h"
#include "controls/widgets.h"

namespace exercises {

using controls::FontFace;
using controls::tr8;
namespace colors = controls::colors;

namespace {

std::vector<std::string> lessonItems() {
  std::vector<std::string> items;
  for (int i = 1; i <= 12; ++i) items.push_back("Leciono " + std::to_string(i));
  return items;
}

std::vector<std::string> setItems() {
  std::vector<std::string> items;
  for (int i = 1; i <= 10; ++i) items.push_back(std::to_string(i));
  return items;
}

}  // namespace

ExercisesPage::ExercisesPage(QWidget* parent, controls::EventBoundary& boundary,
                             controls::Platform& platform, ExerciseState& state,
                             text::DataFile& dataFile)
    : QWidget(parent),
      boundary_(boundary),
      platform_(platform),
      state_(state),
      dataFile_(dataFile) {
  auto* panel4 = controls::panel(this, "Panel4", QRect(0, 0, 549, 390), colors::kMaroon);
  const QFont course = controls::font(FontFace::Course, 9);
  const QFont courseBold = controls::font(FontFace::Course, 9, true);

  ComboBox1 = controls::make<controls::ComboBox>(panel4, "ComboBox1", QRect(8, 16, 150, 26),
                                                 lessonItems(), "Elektu la lecionon");
  ComboBox1->setFont(courseBold);
  ComboBox1->setToolTip("Musklakante, vi elektas la deziratan lecionon");
  ComboBox1->setAccessibleName("Leciono");

  RadioGroup4 = controls::make<controls::RadioGroup>(panel4, "RadioGroup4", QRect(166, 2, 377, 46),
                                                     "Ekzercaro", setItems(), 10);
  RadioGroup4->setFont(courseBold);
  RadioGroup4->setItemFont(courseBold);
  controls::setCaptionColor(RadioGroup4, colors::kYellow);
  RadioGroup4->setToolTip("Klaku sur la numeron por elekti la ekzercaron.");

  Label1 = controls::label(panel4, "Label1", QRect(8, 52, 535, 22), "",
                           controls::font(FontFace::Course, 10, true), colors::kYellow);

  RText2 = controls::make<controls::RichView>(panel4, "RText2", QRect(8, 78, 535, 304));
  RText2->setFont(course);
  RText2->setAccessibleName("Legoteksto");

  const QFont exercise = controls::font(FontFace::Exercise, 10);
  RxLabel7 = controls::label(panel4, "RxLabel7", QRect(8, 96, 200, 20), "Demando", courseBold,
                             colors::kYellow);
  Edit1 = controls::make<QLineEdit>(panel4, "Edit1", QRect(8, 118, 535, 28));
  RxLabel9 = controls::label(panel4, "RxLabel9", QRect(8, 160, 200, 20), "Respondo", courseBold,
                             colors::kYellow);
  Edit2 = controls::make<QLineEdit>(panel4, "Edit2", QRect(8, 182, 447, 28));
  for (QLineEdit* e : {Edit1, Edit2}) {
    e->setReadOnly(true);
    e->setFont(exercise);
    e->setText(" ");
  }
  Edit1->setAccessibleName("Demando");
  Edit2->setAccessibleName("Respondo");
  controls::setColors(Edit1, colors::kWhite, colors::kBlack);
  controls::setColors(Edit2, colors::kWhite, colors::kWhite);
  Edit2->setToolTip("Klaku sur la apuda butono \"RESP\" por vidi la respondon");

  btResp = controls::make<QPushButton>(panel4, "btResp", QRect(463, 182, 80, 28));
  btResp->setText("Resp");
  btResp->setToolTip("Klaku por vidi la respondon.");

  Label2 = controls::label(panel4, "Label2", QRect(8, 226, 60, 28), "",
                           controls::font(FontFace::Course, 12, true), colors::kYellow);
  btOutra = controls::make<QPushButton>(panel4, "btOutra", QRect(463, 222, 80, 36));
  btOutra->setText(QString::fromUtf8("↓"));  // the downward arrow
  btOutra->setFont(controls::font(FontFace::Window, 16, true));
  btOutra->setToolTip("Al la sekvanta demando.");
  btOutra->setAccessibleName("Sekvanta demando");

  RadioGroup4->setOnClick([this] { boundary_.run([this] { RadioGroup4Click(); }); });
  ComboBox1->setOnChange([this] { boundary_.run([this] { ComboBox1Change(); }); });
  connect(btOutra, &QPushButton::clicked, this,
          [this] { boundary_.run([this] { btOutraClick(); }); });
  connect(btResp, &QPushButton::clicked, this,
          [this] { boundary_.run([this] { btRespClick(); }); });
}

std::vector<QWidget*> ExercisesPage::drillControls() const {
  return {Edit1, Edit2, Label2, btOutra, btResp, RxLabel7, RxLabel9};
}

void ExercisesPage::setAnswerColor(const QColor& c) {
  QPalette p = Edit2->palette();
  p.setColor(QPalette::Text, c);
  Edit2->setPalette(p);
}

bool ExercisesPage::answerRevealed() const {
  return Edit2->palette().color(QPalette::Text) != Edit2->palette().color(QPalette::Base);
}

void ExercisesPage::showQuestion() {
  Label2->setText(QString::number(state_.QuestionNumber));
  Edit1->setText(controls::toQt(state_.item(state_.DrillPos)));
  setAnswerColor(colors::kWhite);
  Edit2->setText(controls::toQt(state_.item(state_.DrillPos + 1)));
}

void ExercisesPage::RadioGroup4Click() {
  if (ComboBox1->itemIndex() < 0)
    platform_.messageDialog(tr8("Escolha primeiro a lição antes da seqüência de exercícios"));
  showExerciseBlocks(LoadExerciseSet(state_, dataFile_, ComboBox1->itemIndex(),
                                     RadioGroup4->itemIndex(), [this] { RText2->clearLines(); }));
}

void ExercisesPage::showExerciseBlocks(const std::vector<ExerciseBlock>& blocks) {
  // Every block of the key shows in file order; the last one decides what is visible.
  for (const ExerciseBlock& block : blocks) {
    if (block.title) controls::setCourseText(Label1, *block.title);
    for (QWidget* w : drillControls()) w->setVisible(block.drill);
    RText2->setVisible(!block.drill);
    if (block.drill) {
      showQuestion();
    } else {
      RText2->appendLines(block.items);
    }
  }
}

void ExercisesPage::ComboBox1Change() {
  // Choosing another lesson while set 1 is chosen reloads set 1 of the new lesson; typing
  // into the field chooses no lesson and so reloads nothing.
  if (RadioGroup4->itemIndex() == 0) {
    if (ComboBox1->itemIndex() < 0) return;
    RadioGroup4Click();
    return;
  }
  RadioGroup4->setItemIndex(0);
}

void ExercisesPage::btOutraClick() {
  const DrillPosition next =
      NextDrillQuestion(state_.DrillPos, state_.QuestionNumber, state_.DrillCount);
  state_.DrillPos = next.pos;
  state_.QuestionNumber = next.number;
  showQuestion();
}

void ExercisesPage::btRespClick() {
  setAnswerColor(colors::kMaroon);
}

}  // namespace exercises
