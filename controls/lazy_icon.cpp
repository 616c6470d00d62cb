/*
 * Puts a standard style icon behind a QIcon engine that fetches it from the application's style on
 * first use, be that a paint, a pixmap request or a size query, and then answers from the kept
 * icon.
 */
#include "lazy_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

namespace controls {

namespace {

class LazyStyleIconEngine : public QIconEngine {
 public:
  explicit LazyStyleIconEngine(QStyle::StandardPixmap which) : which_(which) {}
  void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(p, r, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  // The copy takes only the choice of icon, so it fetches its own on first use.
  QIconEngine* clone() const override { return new LazyStyleIconEngine(which_); }

 private:
  const QIcon& icon() {
    if (!loaded_) {
      icon_ = QApplication::style()->standardIcon(which_);
      // This flag, not a null test on icon_, ends the fetching: a style that returns a null icon
      // is asked just once.
      loaded_ = true;
    }
    return icon_;
  }
  QStyle::StandardPixmap which_;
  QIcon icon_;
  bool loaded_ = false;
};

}  // namespace

QIcon lazyStyleIcon(QStyle::StandardPixmap which) {
  return QIcon(new LazyStyleIconEngine(which));
}

}  // namespace controls
