/*
 * Opens the progress page from a module loaded on demand and answers its requests. open() starts
 * the load, loaded() makes the window through the module's factory function, and later calls only
 * show that window again. The window gets this object as its ProgressActions, through which it
 * asks for figures and changes to the store. Each of these copes with a run that has no store.
 */
#include "progress_page.h"

#include <QDateTime>
#include <QWidget>
#include <QtDebug>
#include <filesystem>

#include "controls/course_labels.h"
#include "figures_gathering.h"
#include "overview/progress_module.h"
#include "platform/platform.h"
#include "progress/review_store.h"
#include "progress_view.h"
#include "review_view.h"
#include "text/course_text.h"

namespace app {

ProgressPage::ProgressPage(platform::Platform& platform, ProgressView& progress, QObject* owner,
                           overview::ProgressDialogs* dialogs, QString moduleDir)
    : QObject(owner),
      platform_(platform),
      progress_(progress),
      dialogs_(dialogs),
      moduleDir_(std::move(moduleDir)) {}

ProgressPage::~ProgressPage() {
  // A load may still be running, so it is waited for before the members it uses go.
  loader_.wait();
  window_.reset();  // before the module that holds its code goes
}

// The order of the tests matters: window there, load under way, load failed, and only then a first
// load. A failure is final for this object: failed_ is not cleared, so later calls repeat the
// message without trying again.
void ProgressPage::open() {
  if (window_) return show();
  if (loader_.loading()) return;  // shown once it is there
  if (failed_) return loaded(false);
  loader_.start(moduleDir_, overview::kProgressModuleName, this, [this](bool ok) { loaded(ok); });
}

void ProgressPage::loaded(bool ok) {
  // A failed load, a missing symbol and a factory that returns null all leave window_ empty and
  // end in the same message.
  const auto make =
      ok ? loader_.resolve<overview::MakeProgressWindow>(overview::kMakeProgressWindowSymbol)
         : nullptr;
  if (make) window_.reset(make(this, dialogs_));
  if (!window_) {
    qWarning("tavoko: no progress page: %s", qPrintable(loader_.errorString()));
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
  // The learner's local days, each from its first second.
  DayStarts days{};
  const QDate today = QDateTime::fromSecsSinceEpoch(progress_.now()).date();
  // Each day is found by the calendar, not by adding 86400 seconds, since a day on which the
  // clocks change is 23 or 25 hours long. The date comes from the store's clock, so both agree on
  // what today is.
  for (size_t d = 0; d < days.size(); ++d)
    days[d] = today.addDays(static_cast<qint64>(d)).startOfDay().toSecsSinceEpoch();
  return gatherFigures(progress_.store(), *drills_, days);
}

std::string ProgressPage::startOver() {
  return changeWholeStore([](progress::ProgressStore& store) { return store.startOver(); });
}

// Leaves the store in use as it is, so the tabs need no refresh, unlike the two calls that go
// through changeWholeStore.
std::string ProgressPage::saveCopy(const std::string& path) {
  progress::ProgressStore* store = progress_.store();
  return store ? text::toUtf8(store->saveCopy(std::filesystem::u8path(path))) : std::string();
}

std::string ProgressPage::restoreCopy(const std::string& path) {
  return changeWholeStore([&path](progress::ProgressStore& store) {
    return store.restoreCopy(std::filesystem::u8path(path));
  });
}

// The tabs are refreshed whatever the change returned. Without a store nothing runs and the text
// is empty.
std::string ProgressPage::changeWholeStore(
    const std::function<std::string(progress::ProgressStore&)>& change) {
  progress::ProgressStore* store = progress_.store();
  if (!store) return {};
  const std::string told = change(*store);
  progress_.showAll();  // the tabs' marks and buttons, from the store as it is now
  return text::toUtf8(told);
}
void ProgressPage::setDailyNewCards(int cards) {
  progress::ProgressStore* store = progress_.store();
  if (!store) return;
  progress::setNewCardsPerDay(*store, cards);
  // review() is null until the quiz tab has been attached; there is no button to refresh before
  // that.
  if (progress_.review()) progress_.review()->refresh();  // "Ripeto (N)" with the new number
}

}  // namespace app
