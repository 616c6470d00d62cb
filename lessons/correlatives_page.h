#pragma once
// The "Korelativoj" tab: the correlative table with Esperanto captions.
#include <QWidget>
#include <vector>

#include "correlative_panel.h"
#include "platform/event_boundary.h"

namespace lessons {

class CorrelativesPage : public QWidget {
 public:
  CorrelativesPage(QWidget* parent, platform::EventBoundary& boundary);

  void onPrefixChosen();
  void onSuffixChosen();
  // What the create handler did to this page, recorded while the page may not exist yet.
  struct StartUp {
    bool firstCorrelativeShown = false;  // the first correlative and its meaning
  };
  // Shows what the create handler left, as it would have shown it; runs no handler.
  void applyStartUp(const StartUp& startUp);

  CorrelativePanel* correlativePanel;
  // The texts that follow the window's text-size keys: the chosen parts, word and meaning.
  std::vector<QWidget*> textViews() const {
    return {correlativePanel->prefixLabel(), correlativePanel->suffixLabel(),
            correlativePanel->wordLabel(), correlativePanel->meaningLabel()};
  }

 private:
  platform::EventBoundary& boundary_;
};

}  // namespace lessons
