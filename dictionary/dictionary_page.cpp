#include "dictionary_page.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSpinBox>
#include <QStyle>

#include "controls/qt_text.h"
#include "controls/widgets.h"
#include "dictionary_search.h"

namespace dictionary {

using controls::FontFace;
using controls::tr8;
namespace colors = controls::colors;

namespace {

// A magnifying glass for the search button.
QIcon searchIcon() {
  QPixmap pm(20, 20);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 64, 128), 2.2));
  p.setBrush(QColor(200, 230, 255));
  p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
  p.setPen(QPen(QColor(90, 60, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12.5, 12.5), QPointF(18, 18));
  return QIcon(pm);
}

void appendEntries(controls::RichView* view, const std::vector<SearchEntry>& entries) {
  std::vector<std::string> lines;
  for (const auto& e : entries) lines.insert(lines.end(), e.begin(), e.end());
  view->appendLines(lines);
}

// The up/down button of the tab: drawn, focusable, and without any behaviour.
class InertSpinButton : public QAbstractSpinBox {
 public:
  explicit InertSpinButton(QWidget* parent) : QAbstractSpinBox(parent) {
    lineEdit()->setReadOnly(true);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  }
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  void stepBy(int) override {}
};

}  // namespace

DictionaryPage::DictionaryPage(QWidget* parent, controls::EventBoundary& boundary,
                               const controls::KeyPressHandler& keyPress)
    : QWidget(parent), boundary_(boundary) {
  auto* panel1 = controls::panel(this, "Panel1", QRect(0, 0, 549, 390), colors::kTeal);
  const QFont course = controls::font(FontFace::Course, 9);
  const QFont bold = controls::font(FontFace::Course, 9, true);

  controls::label(panel1, "Label131", QRect(8, 4, 180, 18), "Vortelemento", bold, colors::kWhite);
  Edit3 = controls::make<controls::KeyLineEdit>(panel1, "Edit3", QRect(8, 22, 176, 26));
  Edit3->setFont(controls::font(FontFace::Course, 10));
  Edit3->setOnKeyPress(keyPress);
  Edit3->setAccessibleName("Vortelemento");

  auto* spin = controls::make<InertSpinButton>(panel1, "RxSpinButton1", QRect(186, 22, 18, 26));
  spin->setAccessibleName("Butono supren-malsupren");
  RxSpinButton1 = spin;

  RxSpeedButton1 = controls::make<QToolButton>(panel1, "RxSpeedButton1", QRect(210, 20, 86, 30));
  RxSpeedButton1->setText(controls::toQt(tr8("Serĉu")));
  RxSpeedButton1->setIcon(searchIcon());
  RxSpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  RxSpeedButton1->setFont(bold);

  RadioGroup1 =
      controls::make<controls::RadioGroup>(panel1, "RadioGroup1", QRect(304, 4, 239, 46), "",
                                           std::vector<std::string>{"Esperanto", "Portugala"}, 2);
  RadioGroup1->setItemFont(bold);
  controls::setCaptionColor(RadioGroup1, colors::kWhite);
  RadioGroup1->setItemIndex(0);
  RadioGroup1->setToolTip("Elektu la lingvon.");

  RichEdit2 = controls::make<controls::RichView>(panel1, "RichEdit2", QRect(8, 56, 262, 96));
  controls::label(panel1, "Label132", QRect(8, 156, 190, 18), tr8("Okazaĵoj de vortelemento"), bold,
                  colors::kWhite);
  RxLabel6 = controls::label(panel1, "RxLabel6", QRect(200, 156, 70, 18), "0000", bold,
                             colors::kYellow, Qt::AlignRight | Qt::AlignVCenter);
  RichEdit3 = controls::make<controls::RichView>(panel1, "RichEdit3", QRect(8, 176, 262, 206));

  auto* label133 = controls::label(panel1, "Label133", QRect(280, 56, 190, 34),
                                   tr8("Okazaĵoj de vortelemento\nen la portugala lingvo"), bold,
                                   colors::kWhite);
  label133->setWordWrap(false);
  RxLabel8 = controls::label(panel1, "RxLabel8", QRect(473, 72, 70, 18), "0000", bold,
                             colors::kYellow, Qt::AlignRight | Qt::AlignVCenter);
  RichEdit4 = controls::make<controls::RichView>(panel1, "RichEdit4", QRect(280, 92, 263, 290));

  RichEdit2->setAccessibleName("Ekzaktaj trovoj");
  RichEdit3->setAccessibleName(controls::toQt(tr8("Okazaĵoj de vortelemento")));
  RichEdit4->setAccessibleName(controls::toQt(tr8("Okazaĵoj en la portugala lingvo")));
  for (auto* v : {RichEdit2, RichEdit3, RichEdit4}) v->setFont(course);

  connect(RxSpeedButton1, &QToolButton::clicked, this,
          [this] { boundary_.run([this] { RxSpeedButton1Click(); }); });
}

void DictionaryPage::RxSpeedButton1Click() {
  const std::string searchText = controls::fromQt(Edit3->text());
  MarkerState markers;  // one for the whole click
  if (RadioGroup1->itemIndex() == 1) {
    RichEdit4->clearLines();
    const auto hits = FindOccurrences(searchText, Language::Portuguese, markers);
    if (!hits.empty()) {
      RichEdit4->setTextColor(colors::kBlack);
      appendEntries(RichEdit4, hits);
      RxLabel8->setText(QString::number(hits.size()));
    } else {
      RichEdit4->appendLine("Vortoj kun la literkombino ne estis trovataj!");
    }
    return;
  }
  RichEdit2->clearLines();
  const auto exact = FindExactMatches(searchText, markers);
  if (!exact.empty()) {
    RichEdit2->setTextColor(colors::kBlue);
    appendEntries(RichEdit2, exact);
  } else {
    RichEdit2->appendLine("Ekzakta literkombino ne estis trovata");
  }
  RichEdit3->clearLines();
  const auto hits = FindOccurrences(searchText, Language::Esperanto, markers);
  if (!hits.empty()) {
    RichEdit3->setTextColor(colors::kMaroon);
    appendEntries(RichEdit3, hits);
    RxLabel6->setText(QString::number(hits.size()));
  } else {
    RichEdit3->appendLine("La literkombino ne estis trovata!");
  }
}

}  // namespace dictionary
