#include "progress_page.h"

#include <QCoreApplication>
#include <QWidget>
#include <QtDebug>

#include "controls/course_labels.h"
#include "overview/progress_module.h"
#include "platform/platform.h"
#include "progress_figures.h"
#include "progress_view.h"

namespace app {

ProgressPage::ProgressPage(platform::Platform& platform, ProgressView& progress, QObject* owner,
                           overview::ProgressDialogs* dialogs, QString moduleDir)
    : QObject(owner),
      platform_(platform),
      progress_(progress),
      dialogs_(dialogs),
      moduleDir_(std::move(moduleDir)) {}

ProgressPage::~ProgressPage() {
  // What the loader posted after this is dropped with the object.
  if (loader_.joinable()) loader_.join();
  window_.reset();  // before the module that holds its code goes
}

void ProgressPage::open() {
  if (window_) return show();
  if (loader_.joinable()) return;  // shown once it is there
  if (failed_) return loaded(false);
  const QString dir = moduleDir_.isEmpty() ? QCoreApplication::applicationDirPath() : moduleDir_;
  library_.setFileName(dir + '/' + QString::fromLatin1(overview::kProgressModuleName));
  loader_ = std::thread([this] {
    const bool ok = library_.load();
    QMetaObject::invokeMethod(
        this, [this, ok] { loaded(ok); }, Qt::QueuedConnection);
  });
}

void ProgressPage::loaded(bool ok) {
  if (loader_.joinable()) loader_.join();
  const auto make = ok ? reinterpret_cast<overview::MakeProgressWindow>(
                             library_.resolve(overview::kMakeProgressWindowSymbol))
                       : nullptr;
  if (make) window_.reset(make(this, dialogs_));
  if (!window_) {
    qWarning("tavoko: no progress page: %s", qPrintable(library_.errorString()));
    failed_ = true;
    platform_.messageDialog(controls::courseLiteral(
        "Não foi possível abrir a página \"Mia progreso\": falta o arquivo tavoko-progreso "
        "ao lado do programa. Reinstale o Tavoko."));
    return;
  }
  show();
}

void ProgressPage::show() {
  window_->show();
  window_->raise();
  window_->activateWindow();
}

overview::ProgressFigures ProgressPage::figures() {
  if (!drills_) drills_ = countDrills();
  return gatherFigures(progress_.store(), *drills_);
}

// PENDING-STORE-API
std::string ProgressPage::startOver() {
  return {};
}
std::string ProgressPage::saveCopy(const std::string&) {
  return {};
}
std::string ProgressPage::restoreCopy(const std::string&) {
  return {};
}
void ProgressPage::setDailyNewCards(int) {}

}  // namespace app
