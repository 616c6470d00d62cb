#include "lessons_page.h"

#include "controls/qt_text.h"
#include "controls/widgets.h"
#include "correlatives.h"
#include "lesson_file.h"
#include "lesson_keys.h"
#include "text/course_text.h"
#include "text/data_file.h"

namespace lessons {

using controls::FontFace;
using controls::tr8;
namespace colors = controls::colors;

namespace {

std::vector<std::string> lessonEntries() {
  std::vector<std::string> items{"Informoj"};
  for (int i = 1; i <= 12; ++i)
    items.push_back("Leciono " + std::string(i < 10 ? "0" : "") + std::to_string(i));
  return items;
}

const char* const kCorrelativeKeys[] = {"*0603", "*0605", "*0610"};

bool isCorrelativeKey(const std::string& key) {
  for (const char* k : kCorrelativeKeys)
    if (key == k) return true;
  return false;
}

}  // namespace

LessonsPage::LessonsPage(QWidget* parent, controls::EventBoundary& boundary, LessonState& state)
    : QWidget(parent), boundary_(boundary), state_(state) {
  auto* panel3 = controls::panel(this, "Panel3", QRect(0, 0, 549, 390), colors::kNavy);
  auto* bar = controls::make<QFrame>(panel3, "SpeedBar1", QRect(0, 0, 549, 36));
  bar->setFrameShape(QFrame::StyledPanel);
  bar->setFrameShadow(QFrame::Raised);
  controls::setColors(bar, QColor(224, 228, 236), colors::kBlack);

  const QFont window = controls::font(FontFace::Window, 9, true);
  controls::label(bar, "RxLabel2", QRect(8, 7, 56, 22), "Leciono", window, colors::kNavy);
  ComboBox2 = controls::make<controls::ComboBox>(bar, "ComboBox2", QRect(64, 6, 136, 24),
                                                 lessonEntries(), "Informoj");
  ComboBox2->setFont(controls::font(FontFace::Course, 9));
  ComboBox2->setToolTip("Klaku por elekti la deziratan lecionon.");
  ComboBox2->setAccessibleName("Leciono");
  controls::label(bar, "RxLabel3", QRect(214, 7, 40, 22), tr8("Paĝo"), window, colors::kNavy);
  RxSpinEdit1 =
      controls::make<controls::SpinEdit>(bar, "RxSpinEdit1", QRect(254, 6, 64, 24), 0, 10, 10);
  RxSpinEdit1->setToolTip(
      "Elektu la paghon de la koncerna leciono, premante la supran kaj malsupran butonon.");
  RxSpinEdit1->setAccessibleName(controls::toQt(tr8("Paĝo")));

  titulo = controls::make<QLineEdit>(panel3, "titulo", QRect(6, 42, 537, 26));
  titulo->setReadOnly(true);
  titulo->setFont(controls::font(FontFace::Course, 10, true));
  titulo->setAlignment(Qt::AlignCenter);
  controls::setColors(titulo, colors::kRed, colors::kYellow);
  titulo->setAccessibleName("Titolo de la leciono");
  setTitle(titulo, "TAVOKO");

  const QRect viewRect(6, 72, 537, 312);
  RichEdit1 = controls::make<controls::RichView>(panel3, "RichEdit1", viewRect);
  RichEdit1->setFont(controls::font(FontFace::Course, 9));
  controls::setTextColor(RichEdit1, colors::kNavy);
  RichEdit1->setTextColor(colors::kNavy);
  RichEdit1->setAccessibleName("Teksto de la leciono");

  CorrelativePanelSetup setup{
      "Panel8",
      "Pref",
      "Prefixo",
      {tr8("Interrogação"), tr8("Demonstração"), "Coletivo", tr8("Indeterminação"), tr8("Negação")},
      "Suf",
      "Sufixo",
      {"Coisa", "Qualidade", "Individualidade", tr8("Possessão"), "Lugar", "Modo", tr8("Razão"),
       "Tempo", "Quantidade"},
      {"Label6", "Label7", "Label9", "Label18"},
      {"StaticText1", "StaticText2"},
      {"Bevel2", "Bevel3"},
      QString::fromUtf8(" =» "),
      QColor(236, 240, 252)};
  Panel8 = new CorrelativePanel(panel3, setup, viewRect);
  Panel8->hide();
  Panel8->pronounFrame()->hide();
  Panel8->adverbFrame()->hide();
  Panel8->prefixGroup()->setOnClick([this] { boundary_.run([this] { PrefClick(); }); });
  Panel8->suffixGroup()->setOnClick([this] { boundary_.run([this] { SufClick(); }); });

  ComboBox2->setOnChange([this] { boundary_.run([this] { ComboBox2Change(); }); });
  RxSpinEdit1->setOnChange([this] { boundary_.run([this] { RxSpinEdit1Change(); }); });
}

void LessonsPage::setTitle(QLineEdit* title, const std::string& course) {
  title->setText(controls::toQt(text::upperCase(course)));
}

void LessonsPage::ComboBox2Change() {
  RxSpinEdit1->setValue(0);  // runs RxSpinEdit1Change when the shown page changes
  state_.LessonCode = LessonCode(ComboBox2->itemIndex());
  state_.PageKey = PageKey(state_.LessonCode, state_.PageCode);
  ShowLessonPage(RichEdit1, titulo, state_.PageKey);
}

void LessonsPage::RxSpinEdit1Change() {
  ShowLessonPage(RichEdit1, titulo, SelectPage(state_, RxSpinEdit1->value()));
}

void LessonsPage::PageControl1Change() {
  if (RxSpinEdit1->value() != 0 || ComboBox2->itemIndex() != 0) return;
  state_.PageKey = "*I000";
  state_.PageCode = "00";
  state_.LessonCode = "00";
  ShowLessonPage(RichEdit1, titulo, state_.PageKey);
}

void LessonsPage::ShowLessonPage(controls::RichView* view, QLineEdit* title,
                                 const std::string& key) {
  view->clearLines();
  showScannedPage(view, title, key, ReadLessonPage(state_, key));
}

void LessonsPage::showScannedPage(controls::RichView* view, QLineEdit* title,
                                  const std::string& key, const PageScan& page) {
  // The panel rule holds for every line the search reads; with no line it never ran.
  if (page.anyLineRead) {
    if (isCorrelativeKey(key)) {
      ShowCorrelativePanel(key);
    } else {
      Panel8->hide();
    }
  }
  std::vector<std::string> shown;
  shown.reserve(page.textLines.size());
  for (const auto& line : page.textLines) shown.push_back(" " + line);
  view->appendLines(shown);
  if (!page.titles.empty()) setTitle(title, page.titles.back());
}

void LessonsPage::ShowCorrelativePanel(const std::string& key) {
  Panel8->show();
  Panel8->prefixGroup()->setItemIndex(0);
  auto* suf = Panel8->suffixGroup();
  auto show = [](QWidget* w, bool on) { w->setVisible(on); };
  if (key == "*0603") {
    suf->setItemIndex(0);
    show(Panel8->pronounHeading(), true), show(Panel8->pronounFrame(), true);
    show(Panel8->adverbHeading(), false), show(Panel8->adverbFrame(), false);
  } else if (key == "*0605") {
    suf->setItemIndex(4);
    show(Panel8->pronounHeading(), false), show(Panel8->pronounFrame(), false);
    show(Panel8->adverbHeading(), true), show(Panel8->adverbFrame(), true);
  } else if (key == "*0610") {
    suf->setItemIndex(0);
    for (QWidget* w : {static_cast<QWidget*>(Panel8->pronounHeading()),
                       static_cast<QWidget*>(Panel8->adverbHeading()),
                       static_cast<QWidget*>(Panel8->pronounFrame()),
                       static_cast<QWidget*>(Panel8->adverbFrame())})
      show(w, true);
  }
}

void LessonsPage::PrefClick() {
  Panel8->show();
  auto* suf = Panel8->suffixGroup();
  if (suf->itemIndex() < 0 && state_.PageKey == "*0603") suf->setItemIndex(0);
  if (suf->itemIndex() < 0 && state_.PageKey == "*0605") suf->setItemIndex(4);
  controls::setCourseText(Panel8->prefixLabel(), prefixText(Panel8->prefixGroup()->itemIndex()));
  // Without a suffix (only in a first set-up for page 10) word and meaning stay as they are.
  Panel8->showLookup();
}

void LessonsPage::SufClick() {
  controls::setCourseText(Panel8->suffixLabel(), suffixText(Panel8->suffixGroup()->itemIndex()));
  Panel8->showLookup();
}

}  // namespace lessons
