#pragma once
// A captioned group of radio items with an item index (-1: none). Any change of the
// index, by the learner or by the program, runs the click handler at once; selecting the
// item that is already selected runs nothing. At most one item shows checked: the one at
// the index.
#include <QGroupBox>
#include <string>
#include <vector>

#include "platform/event_boundary.h"

class QButtonGroup;
class QRadioButton;

namespace controls {

class RadioGroup : public QGroupBox {
 public:
  RadioGroup(QWidget* parent, const std::string& caption, const std::vector<std::string>& items,
             int columns = 1);

  int itemIndex() const { return index_; }
  void setItemIndex(int index);
  // Sets the index without running the handler: how the window's first state is laid out.
  void selectItem(int index);
  // Clears the selection without running the handler (a new quiz round).
  void clearSelection();
  void setOnClick(platform::Handler handler) { onClick_ = std::move(handler); }
  // Whether the arrow keys choose the item they reach, as in most groups, or only move
  // the focus while Space or Return chooses: for a group where a choice cannot be undone.
  void setArrowsChoose(bool choose) { arrowsChoose_ = choose; }
  int count() const { return static_cast<int>(buttons_.size()); }
  QRadioButton* button(int index) const { return buttons_.at(static_cast<size_t>(index)); }
  void setItemFont(const QFont& font);
  // Moves the group up or down and sizes it so that item r is centred at
  // firstCentre + r * pitch in the parent, level with rows laid out beside it.
  void alignRows(int firstCentre, int pitch);

 protected:
  // The arrow keys move the selection, as in any radio group; with or without Ctrl or
  // Shift, so that no modifier lets Qt's own roving choice through.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showIndex();

  std::vector<QRadioButton*> buttons_;
  QButtonGroup* group_;
  int index_ = -1;
  bool arrowsChoose_ = true;
  platform::Handler onClick_;
};

}  // namespace controls
