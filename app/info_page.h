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
  // "Grandeco de la fenestro". A spin box costs about a millisecond to build, more than the
  // rest of the page's controls together, and its label's font is one more to load, so the
  // two are built at the event loop's turn after the first paint, before the learner can
  // reach them, or here when asked for sooner.
  QSpinBox* scaleBox();
  // The texts that follow the window's text-size keys.
  std::vector<QWidget*> textViews() const { return {aboutText, fontNotice}; }

  QLabel* aboutText;
  QLabel* fontNotice;
  QPushButton* progressButton;  // "Mia progreso"

 signals:
  // The learner chose another size in "Grandeco de la fenestro".
  void scaleChosen(int percent);
  // "Mia progreso" was pressed.
  void progressAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* scaleParent_;
  QLabel* scaleLabel_ = nullptr;
  QSpinBox* scaleBox_ = nullptr;
  int shownScale_ = 100;
  bool painted_ = false;
};

// The about text, line by line, and the font notice (course text).
const std::vector<std::string>& aboutLines();
const std::vector<std::string>& fontNoticeLines();

}  // namespace app
