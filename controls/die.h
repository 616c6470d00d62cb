#pragma once
// A drawn die showing one of six faces; a click runs its handler.
#include <QWidget>
#include <functional>

namespace controls {

class Die : public QWidget {
 public:
  Die(QWidget* parent, int face);
  int face() const { return face_; }
  void setFace(int face);
  void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
  // A new face, never the one shown, from one draw in 0..4.
  static int nextFace(int current, int draw);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int face_;
  std::function<void()> onClick_;
};

}  // namespace controls
