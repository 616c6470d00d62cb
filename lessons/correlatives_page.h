#pragma once
// The "Korelativoj" tab: the correlative table with Esperanto captions.
#include <QWidget>

#include "controls/event_boundary.h"
#include "correlative_panel.h"

namespace lessons {

class CorrelativesPage : public QWidget {
 public:
  CorrelativesPage(QWidget* parent, controls::EventBoundary& boundary);

  void onPrefixChosen();
  void onSuffixChosen();
  // The create handler's step: the first correlative and its meaning.
  void showFirstCorrelative();

  CorrelativePanel* correlativePanel;

 private:
  controls::EventBoundary& boundary_;
};

}  // namespace lessons
