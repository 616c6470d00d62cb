#pragma once
// The interactive correlative table: a prefix choice, a suffix choice, the chosen
// prefix, suffix, word and meaning, and the fixed grid of the 45 correlatives. The
// lesson tab and the "Korelativoj" tab each hold one, with their own texts.
#include <QFrame>
#include <QLabel>
#include <string>
#include <vector>

#include "controls/radio_group.h"

namespace lessons {

struct CorrelativePanelSetup {
  const char* name;
  const char* prefixName;
  std::string prefixCaption;
  std::vector<std::string> prefixItems;
  const char* suffixName;
  std::string suffixCaption;
  std::vector<std::string> suffixItems;
  // Form names of: prefix, suffix, word, meaning labels; the two headings; two frames.
  const char* labelNames[4];
  const char* headingNames[2];
  const char* frameNames[2];
  QString meaningSign;
  QColor background;
};

class CorrelativePanel : public QFrame {
 public:
  CorrelativePanel(QWidget* parent, const CorrelativePanelSetup& setup, const QRect& geometry);

  controls::RadioGroup* prefixGroup() const { return prefix_; }
  controls::RadioGroup* suffixGroup() const { return suffix_; }
  QLabel* prefixLabel() const { return labels_[0]; }
  QLabel* suffixLabel() const { return labels_[1]; }
  QLabel* wordLabel() const { return labels_[2]; }
  QLabel* meaningLabel() const { return labels_[3]; }
  QWidget* pronounHeading() const { return headings_[0]; }  // "Pronomaj", the -o rows
  QWidget* adverbHeading() const { return headings_[1]; }   // "Adverbaj", the -e rows
  QFrame* pronounFrame() const { return frames_[0]; }
  QFrame* adverbFrame() const { return frames_[1]; }

  // Sets word and meaning for the two current selections; nothing when one is missing.
  void showLookup();
  // The chosen prefix (suffix) label from its group's index, then showLookup().
  void showChosenPrefix();
  void showChosenSuffix();

 private:
  controls::RadioGroup* prefix_;
  controls::RadioGroup* suffix_;
  QLabel* labels_[4];
  QLabel* headings_[2];
  QFrame* frames_[2];
};

}  // namespace lessons
