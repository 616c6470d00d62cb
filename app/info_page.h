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
  Q_OBJECT

 public:
  explicit InfoPage(QWidget* parent);
  // The window's size in per cent, shown without announcing it.
  void showScale(int percent);
  // The texts that follow the window's text-size keys.
  std::vector<QWidget*> textViews() const { return {aboutText, fontNotice}; }

  QLabel* aboutText;
  QLabel* fontNotice;
  QPushButton* progressButton;  // "Mia progreso"
  QSpinBox* windowScaleBox;     // "Grandeco de la fenestro", in per cent

 signals:
  // The learner chose another size in "Grandeco de la fenestro".
  void scaleChosen(int percent);
  // "Mia progreso" was pressed.
  void progressAsked();
};

// The about text, line by line, and the font notice (course text).
const std::vector<std::string>& aboutLines();
const std::vector<std::string>& fontNoticeLines();

}  // namespace app
