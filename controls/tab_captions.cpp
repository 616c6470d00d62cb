/*
 * Shrinks a tab bar's font in half-point steps until the bar is no wider than its tab widget, at
 * once and again on each show or style change.
 */
#include "tab_captions.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

namespace controls {

namespace {

class CaptionFit : public QObject {
 public:
  explicit CaptionFit(QTabWidget* tabs) : QObject(tabs), tabs_(tabs) {}

  void fit() {
    QTabBar* bar = tabs_->tabBar();
    QFont font = tabs_->font();
    bar->setFont(font);
    // The floor is 70% of the widget's own font: from 9 points the limit is 6.3, so 6.5 is the
    // last size tried.
    const qreal smallest = font.pointSizeF() * 0.7;
    while (bar->sizeHint().width() > tabs_->width() && font.pointSizeF() - 0.5 >= smallest) {
      font.setPointSizeF(font.pointSizeF() - 0.5);
      bar->setFont(font);
    }
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::StyleChange) fit();
    return false;
  }

 private:
  QTabWidget* tabs_;
};

}  // namespace

void keepTabCaptionsWhole(QTabWidget* tabs) {
  auto* fit = new CaptionFit(tabs);
  tabs->installEventFilter(fit);
  fit->fit();
}

}  // namespace controls
