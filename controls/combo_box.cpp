/*
 * Keeps the chosen entry in index_, apart from QComboBox's own current index, so that a repeated
 * choice can be told from a new one. Qt's activated and textEdited signals, which program changes
 * to the index or text do not raise, lead to the handler.
 */
#include "combo_box.h"

#include <QLineEdit>

#include "platform/qt_text.h"

namespace controls {

ComboBox::ComboBox(QWidget* parent, const std::vector<std::string>& items, const std::string& text)
    : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setMaxVisibleItems(static_cast<int>(items.size()));
  for (const auto& item : items) addItem(platform::toQt(item));
  // Adding to an empty list selects its first entry. Clearing that also empties the field, so the
  // start text is set afterwards.
  setCurrentIndex(-1);
  setEditText(platform::toQt(text));
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index == index_) return;  // the entry that was already chosen
    index_ = index;
    if (onChange_) onChange_();
  });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
    index_ = -1;
    if (onChange_) onChange_();
  });
}

void ComboBox::selectItem(int index) {
  index_ = index;
  // Other listeners hear nothing of this change either.
  const QSignalBlocker block(this);
  setCurrentIndex(index);
}

void ComboBox::chooseItem(int index) {
  setCurrentIndex(index);
  // setCurrentIndex does not raise activated, so it is raised by hand; index_ still holds the old
  // entry for the comparison there.
  emit activated(index);
}

std::string ComboBox::courseText() const {
  return platform::fromQt(currentText());
}

void nameComboBox(QComboBox* list, QLabel* label) {
  label->setBuddy(list);
  list->setAccessibleName(label->text());
  if (QLineEdit* field = list->lineEdit()) field->setAccessibleName(label->text());
}

void nameComboBox(QComboBox* list, const QString& name) {
  auto* label = new QLabel(name, list->parentWidget());
  label->hide();
  nameComboBox(list, label);
}

}  // namespace controls
