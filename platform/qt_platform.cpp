#include "qt_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <random>

#include "qt_text.h"

namespace platform {

namespace {

void centre(QMessageBox& box) {
  box.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    box.move(area.center() - QPoint(box.width() / 2, box.height() / 2));
  }
}

// Shows the box modally; once the end of the program has been asked for, the box's own
// wait loop meets that request and the box closes at once.
void run(QMessageBox& box, bool endPending) {
  box.setWindowTitle(kApplicationTitle);
  box.setStandardButtons(QMessageBox::Ok);
  box.button(QMessageBox::Ok)->setText("OK");
  box.setWindowModality(Qt::ApplicationModal);
  centre(box);
  // Centre again once the box has its final size.
  QTimer::singleShot(0, &box, [&box] { centre(box); });
  if (endPending) QTimer::singleShot(0, &box, &QMessageBox::accept);
  box.exec();
}

}  // namespace

void QtPlatform::messageDialog(const std::string& courseText) {
  QMessageBox box;
  box.setIcon(QMessageBox::NoIcon);
  box.setText(toQt(courseText));
  box.setTextFormat(Qt::PlainText);
  run(box, endRequested_);
}

void QtPlatform::errorReport(const std::string& message) {
  QMessageBox box;
  box.setIcon(QMessageBox::Critical);
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(message) + ".");
  run(box, endRequested_);
}

void QtPlatform::endRequest() {
  endRequested_ = true;
  // Queued, so that it takes effect at the event loop's next turn, not inside a handler.
  QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

uint64_t QtPlatform::randomSeed() {
  std::random_device device;
  const auto now = static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch());
  return (static_cast<uint64_t>(device()) << 32) ^ device() ^ (now * 0x9E3779B97F4A7C15ULL);
}

}  // namespace platform
