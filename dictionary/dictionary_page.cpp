/*
 * Lays out the dictionary tab and runs its searches. A click on the search button rewrites
 * x-system spelling in the field, fills the result views for the chosen language and then
 * announces the outcome to assistive tools; searchFor prepares and triggers the same click from
 * code. The radio group's index selects the path: 0 is Esperanto, with an exact view and an
 * occurrence view, and 1 is Portuguese, with a single view. Each path clears and fills its own
 * views, so the other language's last results stay on show.
 */
#include "dictionary_page.h"

#include <QRadioButton>
#include <QTextBlock>

#include "controls/announcer.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSpinBox>
#include <QStyle>

#include "controls/drawn_icon.h"
#include "controls/widgets.h"
#include "dictionary_search.h"
#include "platform/qt_text.h"
#include "search_result.h"
#include "text/x_system.h"
#include "typing/x_system_entry.h"

namespace dictionary {

using controls::courseLiteral;
using controls::FontFace;
namespace colors = controls::colors;

namespace {

// A magnifying glass for the search button.
QIcon searchIcon() {
  return controls::drawnIcon(20, [](QPainter& p) {
    p.setPen(QPen(QColor(0, 64, 128), 2.2));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
    p.setPen(QPen(QColor(90, 60, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
    // The handle starts about 6.4 from the lens centre, inside the ring's stroke (5.5 plus or
    // minus 1.1), so the two join without a gap.
    p.drawLine(QPointF(12.5, 12.5), QPointF(18, 18));
  });
}

// Puts one search's lines in its view and its count in a label. The colour is set first because
// the view gives lines the colour current when they are appended; Unchanged therefore reuses the
// colour of the view's previous result, which clearing keeps.
void showResult(controls::LineView* view, QLabel* count, const ViewResult& result) {
  switch (result.colour) {
    case ViewColour::Unchanged:
      break;
    case ViewColour::Black:
      view->setTextColor(colors::kBlack);
      break;
    case ViewColour::Blue:
      view->setTextColor(colors::kBlue);
      break;
    case ViewColour::Maroon:
      view->setTextColor(colors::kMaroon);
      break;
  }
  view->appendLines(result.lines);
  // A null label or a result without a count leaves the shown number alone.
  if (count && result.count) count->setText(QString::number(*result.count));
}

// The up/down button of the tab: drawn, focusable, and without any behaviour.
class InertSpinButton : public QAbstractSpinBox {
 public:
  explicit InertSpinButton(QWidget* parent) : QAbstractSpinBox(parent) {
    lineEdit()->setReadOnly(true);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  }
  // Both directions report as possible so that neither arrow is drawn greyed; the empty stepBy
  // then ignores the step.
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  void stepBy(int) override {}
};

}  // namespace

DictionaryPage::DictionaryPage(QWidget* parent, platform::EventBoundary& boundary,
                               const controls::KeyPressHandler& keyPress)
    : QWidget(parent), boundary_(boundary) {
  auto* panel1 = controls::panel(this, "Panel1", QRect(0, 0, 549, 390), colors::kDeepTeal);
  const QFont course = controls::font(FontFace::Course, 9);
  const QFont bold = controls::font(FontFace::Course, 9, true);

  controls::label(panel1, "Label131", QRect(8, 4, 180, 18), "Vortelemento", bold, colors::kWhite);
  searchField = controls::make<controls::KeyLineEdit>(panel1, "Edit3", QRect(8, 22, 176, 26));
  searchField->setFont(controls::font(FontFace::Course, 10));
  searchField->setOnKeyPress(keyPress);
  searchField->setAccessibleName("Vortelemento");
  // The lambda looks languageGroup up when it is called, not here: the group is created further
  // down, so nothing may ask for the language before then.
  typing::addXSystemEntry(searchField, boundary_,
                          [this] { return languageGroup->itemIndex() == 0; });

  auto* spin = controls::make<InertSpinButton>(panel1, "RxSpinButton1", QRect(186, 22, 18, 26));
  spin->setAccessibleName("Supren-malsupren");
  spin->setAccessibleDescription(platform::toQt(courseLiteral("Ĝi ne ŝanĝas la serĉon.")));
  spinButton = spin;

  searchButton = controls::make<QToolButton>(panel1, "RxSpeedButton1", QRect(210, 20, 86, 30));
  searchButton->setText(platform::toQt(courseLiteral("Serĉu")));
  searchButton->setIcon(searchIcon());
  searchButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  searchButton->setFont(bold);
  searchButton->setAccessibleDescription(
      platform::toQt(courseLiteral("Serĉas la vortelementon en la elektita lingvo.")));

  // Two items in two columns give (2 + 2 - 1) / 2 = 1 row, so the languages stand side by side.
  languageGroup =
      controls::make<controls::RadioGroup>(panel1, "RadioGroup1", QRect(304, 4, 239, 46), "",
                                           std::vector<std::string>{"Esperanto", "Portugala"}, 2);
  languageGroup->setItemFont(bold);
  controls::setCaptionColor(languageGroup, colors::kWhite);
  languageGroup->setItemIndex(0);
  languageGroup->setToolTip("Elektu la lingvon.");
  languageGroup->setAccessibleName("Lingvo");
  languageGroup->button(0)->setAccessibleDescription(
      platform::toQt(courseLiteral("Serĉu Esperantan vortelementon")));
  languageGroup->button(1)->setAccessibleDescription(
      platform::toQt(courseLiteral("Serĉu portugalan vortelementon")));

  exactView = controls::make<controls::LineView>(panel1, "RichEdit2", QRect(8, 56, 262, 96));
  controls::label(panel1, "Label132", QRect(8, 156, 190, 18),
                  courseLiteral("Okazaĵoj de vortelemento"), bold, colors::kWhite);
  // The zeros stand until a search brings a count; counts are then written unpadded, 7 as "7".
  occurrenceCount = controls::label(panel1, "RxLabel6", QRect(200, 156, 70, 18), "0000", bold,
                                    colors::kYellow, Qt::AlignRight | Qt::AlignVCenter);
  occurrenceView = controls::make<controls::LineView>(panel1, "RichEdit3", QRect(8, 176, 262, 206));

  auto* label133 = controls::label(
      panel1, "Label133", QRect(280, 56, 190, 34),
      courseLiteral("Okazaĵoj de vortelemento\nen la portugala lingvo"), bold, colors::kWhite);
  label133->setWordWrap(false);
  portugueseCount = controls::label(panel1, "RxLabel8", QRect(473, 72, 70, 18), "0000", bold,
                                    colors::kYellow, Qt::AlignRight | Qt::AlignVCenter);
  portugueseView =
      controls::make<controls::LineView>(panel1, "RichEdit4", QRect(280, 92, 263, 290));

  exactView->setAccessibleName("Ekzaktaj trovoj");
  occurrenceView->setAccessibleName(platform::toQt(courseLiteral("Okazaĵoj de vortelemento")));
  portugueseView->setAccessibleName(
      platform::toQt(courseLiteral("Okazaĵoj en la portugala lingvo")));
  // Long entries and the not-found lines wrap at the view's edge instead of running past it.
  for (auto* v : {exactView, occurrenceView, portugueseView}) {
    v->setFont(course);
    // Replaces the NoWrap that LineView's constructor sets.
    v->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  }

  // The order matters: the search reads the field after its conversion, and the announcement reads
  // the views and count labels the search has just filled.
  platform::connectHandler(searchButton, &QToolButton::clicked, boundary_, [this] {
    convertSearchText();
    onSearch();
    announceResults();
  });
}

// Speaks the outcome from what is on show, so it must follow the search. With 12 Portuguese hits
// it says the view's name, "12" and the first line; an empty view adds an empty string.
void DictionaryPage::announceResults() {
  auto first = [](const controls::LineView* view) {
    return view->holdsText() ? view->document()->firstBlock().text().trimmed() : QString();
  };
  // The counts are named as the views they count.
  const QString occurrences = occurrenceView->accessibleName();
  const QString portuguese = portugueseView->accessibleName();
  occurrenceCount->setAccessibleName(occurrences + ": " + occurrenceCount->text());
  portugueseCount->setAccessibleName(portuguese + ": " + portugueseCount->text());
  if (languageGroup->itemIndex() == 1) {
    controls::announce(this,
                       portuguese + ": " + portugueseCount->text() + ". " + first(portugueseView));
    return;
  }
  controls::announce(this, first(exactView) + ". " + occurrences + ": " + occurrenceCount->text() +
                               ". " + first(occurrenceView));
}

void DictionaryPage::convertSearchText() {
  // Portuguese has "ux" of its own ("luxo", "puxar"): only Esperanto text is converted.
  if (languageGroup->itemIndex() != 0) return;
  const QString typed = searchField->text();
  const QString converted = platform::toQt(text::fromXSystem(platform::fromQt(typed)));
  // Setting even the same text would move the caret to the end and drop the field's undo history.
  if (converted != typed) searchField->setText(converted);
}

// Searches for a head as if the learner had typed it. Language and text are set before the click,
// because its handler reads both; it then converts, searches and announces as usual.
void DictionaryPage::searchFor(const std::string& head) {
  languageGroup->setItemIndex(0);  // the head is Esperanto
  searchField->setText(platform::toQt(head));
  searchButton->click();
}

// Runs one search in the chosen language. The Esperanto path makes two passes sharing one set of
// marker positions, so a line without a "%" or "#" in the second pass can fall back on positions
// left by the first; swapping the passes or giving each its own markers could cut such lines
// differently.
void DictionaryPage::onSearch() {
  const std::string searchText = platform::fromQt(searchField->text());
  MarkerPositions markers;  // one for the whole click
  if (languageGroup->itemIndex() == 1) {
    portugueseView->clearLines();
    showResult(portugueseView, portugueseCount,
               resultFor(ResultView::Portuguese,
                         FindOccurrences(searchText, Language::Portuguese, markers)));
    return;
  }
  exactView->clearLines();
  // The exact view has no count label, hence the null.
  showResult(exactView, nullptr,
             resultFor(ResultView::Exact, FindExactMatches(searchText, markers)));
  occurrenceView->clearLines();
  showResult(occurrenceView, occurrenceCount,
             resultFor(ResultView::Occurrences,
                       FindOccurrences(searchText, Language::Esperanto, markers)));
}

}  // namespace dictionary
