#pragma once
// A drop-down list with an edit field. Only the learner's choice of an entry and each
// edit of the field run the change handler; a selection made by the program runs none.
// Typing leaves no entry selected (item index -1).
#include <QComboBox>
#include <QLabel>
#include <string>
#include <vector>

#include "platform/event_boundary.h"

namespace controls {

class ComboBox : public QComboBox {
 public:
  ComboBox(QWidget* parent, const std::vector<std::string>& items, const std::string& text);

  int itemIndex() const { return index_; }
  // Program selection: no handler runs.
  void selectItem(int index);
  // The learner's choice of an entry, made by the program: the handler runs unless the
  // entry is chosen already.
  void chooseItem(int index);
  void setOnChange(platform::Handler handler) { onChange_ = std::move(handler); }
  std::string courseText() const;

 private:
  int index_ = -1;
  platform::Handler onChange_;
};

// Names a drop-down list for assistive tools by `label` (on Linux Qt names the list by its
// current entry and looks for the label beside it), and its edit field by the same words.
// Without a label on screen, a hidden one carries the name.
void nameComboBox(QComboBox* list, QLabel* label);
void nameComboBox(QComboBox* list, const QString& name);

}  // namespace controls
