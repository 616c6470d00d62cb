#include "correlatives_page.h"

#include "controls/widgets.h"
#include "correlatives.h"

namespace lessons {

using controls::FontFace;
using controls::tr8;
namespace colors = controls::colors;

CorrelativesPage::CorrelativesPage(QWidget* parent, controls::EventBoundary& boundary)
    : QWidget(parent), boundary_(boundary) {
  controls::setColors(this, QColor(255, 251, 230), colors::kBlack);
  controls::label(this, "Label116", QRect(10, 4, 529, 24), "Korelativoj",
                  controls::pixelFont(FontFace::Heading, 18, true), colors::kMaroon,
                  Qt::AlignCenter);
  auto* intro = controls::label(
      this, "Label117", QRect(10, 28, 529, 34),
      tr8("Korelativoj estas la plej uzataj vortoj en ĉiuj lingvoj. En Esperanto, ili estas "
          "tute regule konstruitaj."),
      controls::font(FontFace::Course, 9), colors::kNavy, Qt::AlignCenter);
  intro->setWordWrap(true);

  CorrelativePanelSetup setup{
      "Panel9",
      "RadioGroup6",
      "Prefikso",
      {"Demando (Ki-)", "Montrado (Ti-)", tr8("Kolektiva (Ĉi-)"), "Nedifina (I-)", "Neado (Neni-)"},
      "RadioGroup5",
      "Sufikso",
      {tr8("Aĵo (-o)"), "kvalito (-a)", "Individueco (-u)", "Aparteno (-es)", "Loko (-e)",
       "Maniero (-el)", tr8("Kaŭzo (-al)"), "Tempo (-am)", "Kvanto (-om)"},
      {"Label64", "Label65", "Label67", "Label70"},
      {"StaticText3", "StaticText4"},
      {"Bevel4", "Bevel5"},
      QString::fromUtf8("➜"),
      QColor(232, 244, 232)};
  Panel9 = new CorrelativePanel(this, setup, QRect(6, 66, 537, 316));

  // The window description: first items chosen, no handler run.
  Panel9->prefixGroup()->setItemIndex(0);
  Panel9->suffixGroup()->setItemIndex(0);
  controls::setCourseText(Panel9->prefixLabel(), prefixText(0));
  controls::setCourseText(Panel9->suffixLabel(), suffixText(0));
  controls::setCourseText(Panel9->wordLabel(), CorrelativeWords()[0]);
  Panel9->prefixGroup()->setOnClick([this] { boundary_.run([this] { RadioGroup6Click(); }); });
  Panel9->suffixGroup()->setOnClick([this] { boundary_.run([this] { RadioGroup5Click(); }); });
}

void CorrelativesPage::RadioGroup6Click() {
  controls::setCourseText(Panel9->prefixLabel(), prefixText(Panel9->prefixGroup()->itemIndex()));
  Panel9->showLookup();
}

void CorrelativesPage::RadioGroup5Click() {
  controls::setCourseText(Panel9->suffixLabel(), suffixText(Panel9->suffixGroup()->itemIndex()));
  Panel9->showLookup();
}

void CorrelativesPage::showFirstCorrelative() {
  controls::setCourseText(Panel9->wordLabel(), CorrelativeWords()[0]);
  controls::setCourseText(Panel9->meaningLabel(), CorrelativeMeanings()[0]);
}

}  // namespace lessons
