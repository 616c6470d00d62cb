#pragma once
// A drawn die showing one of six faces; a click runs its handler.
#include <QWidget>

#include "platform/event_boundary.h"

namespace controls {

class Die : public QWidget {
 public:
  Die(QWidget* parent, int face);
  int face() const { return face_; }
  void setFace(int face);
  // Throws the die as a click does.
  void press();
  void setOnClick(platform::Handler handler) { onClick_ = std::move(handler); }
  // A new face, never the one shown, from one draw in 0..4.
  static int nextFace(int current, int draw);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int face_;
  platform::Handler onClick_;
};

}  // namespace controls
