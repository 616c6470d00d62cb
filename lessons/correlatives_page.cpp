/*
 * Builds a tab with a heading, a short explanation and one CorrelativePanel, and hands the
 * learner's choices to that panel. A click on a prefix or suffix comes through the event boundary
 * to onPrefixChosen or onSuffixChosen, which leave the label and lookup work to the panel. The
 * constructor fills in a first state by hand; applyStartUp can later add the meaning to it.
 */
#include "correlatives_page.h"

#include "controls/widgets.h"
#include "correlatives.h"

namespace lessons {

using controls::courseLiteral;
using controls::FontFace;
namespace colors = controls::colors;

CorrelativesPage::CorrelativesPage(QWidget* parent, platform::EventBoundary& boundary)
    : QWidget(parent), boundary_(boundary) {
  controls::setColors(this, QColor(255, 251, 230), colors::kBlack);
  controls::label(this, "Label116", QRect(10, 4, 529, 24), "Korelativoj",
                  controls::pixelFont(FontFace::Heading, 18, true), colors::kMaroon,
                  Qt::AlignCenter);
  auto* explanation = controls::label(
      this, "Label117", QRect(10, 28, 529, 34),
      courseLiteral(
          "Korelativoj estas la plej uzataj vortoj en ĉiuj lingvoj. En Esperanto, ili estas "
          "tute regule konstruitaj."),
      controls::font(FontFace::Course, 9), colors::kNavy, Qt::AlignCenter);
  explanation->setWordWrap(true);

  // The order of the items is part of the lookup: the word index is prefix * 9 + suffix, so
  // "Montrado (Ti-)" with "Loko (-e)" is 1 * 9 + 4 = 13. Moving a caption would pair it with
  // another word.
  CorrelativePanelSetup setup{
      "Panel9",
      "RadioGroup6",
      "Prefikso",
      {"Demando (Ki-)", "Montrado (Ti-)", courseLiteral("Kolektiva (Ĉi-)"), "Nedifina (I-)",
       "Neado (Neni-)"},
      "RadioGroup5",
      "Sufikso",
      {courseLiteral("Aĵo (-o)"), "kvalito (-a)", "Individueco (-u)", "Aparteno (-es)", "Loko (-e)",
       "Maniero (-el)", courseLiteral("Kaŭzo (-al)"), "Tempo (-am)", "Kvanto (-om)"},
      {"Label64", "Label65", "Label67", "Label70"},
      {"StaticText3", "StaticText4"},
      {"Bevel4", "Bevel5"},
      QString::fromUtf8("➜"),
      QColor(232, 244, 232)};
  correlativePanel = new CorrelativePanel(this, setup, QRect(6, 66, 537, 316));

  // The first state: first items chosen, no handler run.
  correlativePanel->prefixGroup()->setItemIndex(0);
  correlativePanel->suffixGroup()->setItemIndex(0);
  controls::setCourseText(correlativePanel->prefixLabel(), prefixText(0));
  controls::setCourseText(correlativePanel->suffixLabel(), suffixText(0));
  // Only the word is set; the meaning label gets its text from applyStartUp or from a later
  // choice.
  controls::setCourseText(correlativePanel->wordLabel(), CorrelativeWords()[0]);
  // Attached after the selections above, so that choosing the first items cannot reach the
  // handlers.
  correlativePanel->prefixGroup()->setOnClick(boundary_.handler([this] { onPrefixChosen(); }));
  correlativePanel->suffixGroup()->setOnClick(boundary_.handler([this] { onSuffixChosen(); }));
}

void CorrelativesPage::onPrefixChosen() {
  correlativePanel->showChosenPrefix();
}

void CorrelativesPage::onSuffixChosen() {
  correlativePanel->showChosenSuffix();
}

void CorrelativesPage::applyStartUp(const StartUp& startUp) {
  if (!startUp.firstCorrelativeShown) return;
  controls::setCourseText(correlativePanel->wordLabel(), CorrelativeWords()[0]);
  controls::setCourseText(correlativePanel->meaningLabel(), CorrelativeMeanings()[0]);
}

}  // namespace lessons
