#include "radio_group.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt_text.h"

namespace controls {

namespace {

// An item as assistive tools see it: Qt's own view of a radio button, plus the labels that
// name it from outside the group (a label beside the group with the item as its buddy),
// which Qt looks for only among the item's siblings.
class RadioItemAccessible : public QAccessibleWidget {
 public:
  explicit RadioItemAccessible(QRadioButton* item)
      : QAccessibleWidget(item, QAccessible::RadioButton) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && item()->accessibleName().isEmpty()) return item()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = item()->isChecked();
    return s;
  }
  QStringList actionNames() const override {
    return item()->isEnabled() ? QStringList{toggleAction()} : QStringList{};
  }
  void doAction(const QString& name) override {
    if (!item()->isEnabled()) return;
    if (name == pressAction()) return item()->animateClick();  // a click, as Qt's own does
    if (name != toggleAction()) return QAccessibleWidget::doAction(name);
    item()->setFocus();
    item()->toggle();
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    if (!(match & QAccessible::Label)) return found;
    for (QLabel* label : item()->window()->findChildren<QLabel*>()) {
      if (label->buddy() != item() || label->parentWidget() == item()->parentWidget()) continue;
      found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
    }
    return found;
  }

 private:
  QRadioButton* item() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* radioItemFactory(const QString&, QObject* object) {
  auto* item = qobject_cast<QRadioButton*>(object);
  if (item && dynamic_cast<RadioGroup*>(item->parentWidget())) return new RadioItemAccessible(item);
  return nullptr;
}

}  // namespace

RadioGroup::RadioGroup(QWidget* parent, const std::string& caption,
                       const std::vector<std::string>& items, int columns)
    : QGroupBox(platform::toQt(caption), parent), group_(new QButtonGroup(this)) {
  static const bool installed = (QAccessible::installFactory(radioItemFactory), true);
  (void)installed;
  // An exclusive group cannot show "no item"; exclusivity is kept by showIndex instead. The
  // items stay auto-exclusive all the same, which is what makes assistive tools announce
  // them as radio buttons: inside a group, the group's rule is the one that applies.
  group_->setExclusive(false);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, caption.empty() ? 2 : 4, 6, 2);
  layout->setSpacing(0);
  const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
  for (size_t i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(platform::toQt(items[i]), this);
    b->setAutoExclusive(true);
    buttons_.push_back(b);
    group_->addButton(b, static_cast<int>(i));
    const int row = static_cast<int>(i) % rows, col = static_cast<int>(i) / rows;
    layout->addWidget(b, row, col);
    b->installEventFilter(this);
  }
  // Every way of checking an item (a click, Space, an assistive tool's toggle or press)
  // checks the button first; the program's own changes are made with signals blocked.
  connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked)
      setItemIndex(id);
    else if (id == index_)
      showIndex();  // unchecking the selected item keeps it selected
  });
}

void RadioGroup::showIndex() {
  const QSignalBlocker quiet(group_);  // the group reports its buttons' changes itself
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const QSignalBlocker block(buttons_[i]);
    buttons_[i]->setChecked(static_cast<int>(i) == index_);
  }
}

void RadioGroup::setItemIndex(int index) {
  if (index < -1 || index >= count()) index = -1;
  if (index == index_) return;
  index_ = index;
  showIndex();
  if (onClick_) onClick_();
}

void RadioGroup::selectItem(int index) {
  index_ = index < -1 || index >= count() ? -1 : index;
  showIndex();
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
  const auto at = std::find(buttons_.begin(), buttons_.end(), watched);
  if (at == buttons_.end()) return false;
  const int here = static_cast<int>(at - buttons_.begin());
  if (event->type() == QEvent::FocusIn && index_ < 0 && here != 0) {
    // With nothing chosen the group is entered at its first item, not at the one that
    // last had the focus or the last choice.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
      buttons_.front()->setFocus(reason);
      return true;
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (!arrowsChoose_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    setItemIndex(here);
    return true;
  }
  const int step = (key == Qt::Key_Down || key == Qt::Key_Right) ? 1
                   : (key == Qt::Key_Up || key == Qt::Key_Left)  ? -1
                                                                 : 0;
  if (step == 0) return false;
  const int next = here + step;
  if (next >= 0 && next < count()) {
    buttons_[static_cast<size_t>(next)]->setFocus(Qt::OtherFocusReason);
    if (arrowsChoose_) setItemIndex(next);
  }
  return true;
}

void RadioGroup::clearSelection() {
  index_ = -1;
  showIndex();
}

void RadioGroup::alignRows(int firstCentre, int pitch) {
  auto* grid = static_cast<QGridLayout*>(layout());
  int itemHeight = 0;
  for (auto* b : buttons_) itemHeight = std::max(itemHeight, b->sizeHint().height());
  const QMargins frame = contentsMargins();
  const QMargins m = grid->contentsMargins();
  // The group keeps its top edge; the items move down to their rows.
  const int above = firstCentre - itemHeight / 2 - y() - frame.top();
  grid->setContentsMargins(m.left(), std::max(above, 0), m.right(), m.bottom());
  grid->setVerticalSpacing(pitch - itemHeight);
  const int rows = grid->rowCount();
  setGeometry(x(), y() + std::min(above, 0), width(),
              frame.top() + std::max(above, 0) + rows * itemHeight +
                  (rows - 1) * (pitch - itemHeight) + m.bottom() + frame.bottom());
}

void RadioGroup::setItemFont(const QFont& font) {
  for (auto* b : buttons_) b->setFont(font);
}

}  // namespace controls
