#pragma once
// The "Informoj" tab: about text, font notice, emblem and clock.
#include <QLabel>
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
  QSpinBox* windowScaleBox;  // "Grandeco de la fenestro", in per cent
};

// The about text, line by line, and the font notice (course text).
const std::vector<std::string>& aboutLines();
const std::vector<std::string>& fontNoticeLines();

}  // namespace app
