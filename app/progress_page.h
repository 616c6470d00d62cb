#pragma once
// "Mia progreso" as the window opens it: the page's module, with the chart library it
// brings, is loaded on a thread of its own the first time the learner asks for the page,
// and the page shows once it is there; the figures come from the stores the window owns.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "figures_gathering.h"
#include "overview/progress_actions.h"
#include "platform/module_loader.h"

namespace platform {
class Platform;
}
namespace progress {
class ProgressStore;
}

namespace app {

class ProgressView;

class ProgressPage : public QObject, public overview::ProgressActions {
 public:
  // `moduleDir`: the folder that holds the module; empty for the program's own folder.
  // `dialogs`: null for the desktop's own boxes.
  ProgressPage(platform::Platform& platform, ProgressView& progress, QObject* owner,
               overview::ProgressDialogs* dialogs = nullptr, QString moduleDir = {});
  ~ProgressPage() override;
  ProgressPage(const ProgressPage&) = delete;
  ProgressPage& operator=(const ProgressPage&) = delete;

  // Shows and raises the page, loading it first when it is not there yet.
  void open();
  void setModuleDir(QString dir) { moduleDir_ = std::move(dir); }
  // Before the first opening: who answers the page's questions (tests answer for the learner).
  void setDialogs(overview::ProgressDialogs* dialogs) { dialogs_ = dialogs; }
  // The page once loaded, else null.
  QWidget* window() const { return window_.get(); }
  bool loading() const { return loader_.loading(); }

  overview::ProgressFigures figures() override;
  std::string startOver() override;
  std::string saveCopy(const std::string& path) override;
  std::string restoreCopy(const std::string& path) override;
  void setDailyNewCards(int cards) override;

 private:
  void loaded(bool ok);
  void show();
  // A change of the whole store: the learner is told what it returns, in UTF-8.
  std::string changeWholeStore(const std::function<std::string(progress::ProgressStore&)>& change);

  platform::Platform& platform_;
  ProgressView& progress_;
  overview::ProgressDialogs* dialogs_;
  QString moduleDir_;
  platform::ModuleLoader loader_;
  bool failed_ = false;
  std::unique_ptr<QWidget> window_;
  std::optional<DrillCounts> drills_;  // read once a run
};

}  // namespace app
