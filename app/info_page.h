#pragma once
// The "Informoj" tab: about text, font notice, emblem, clock, and the way to the progress page.
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <string>
#include <vector>

namespace app {

class InfoPage : public QWidget {
 public:
  explicit InfoPage(QWidget* parent);
  QLabel* aboutText;
  QLabel* fontNotice;
  QPushButton* progressButton;  // "Mia progreso"
  QSpinBox* windowScaleBox;  // "Grandeco de la fenestro", in per cent
};

// The about text, line by line, and the font notice (course text).
const std::vector<std::string>& aboutLines();
const std::vector<std::string>& fontNoticeLines();

}  // namespace app
