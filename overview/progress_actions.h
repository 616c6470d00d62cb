#pragma once
// What the progress page asks of the window that owns the stores, and the questions it asks
// the learner: both are interfaces so that the page, loaded as a module, reaches neither the
// store nor a modal box directly, and tests answer for both.
#include <QString>
#include <string>

#include "progress_figures.h"

class QWidget;

namespace overview {

class ProgressActions {
 public:
  virtual ~ProgressActions() = default;
  virtual ProgressFigures figures() = 0;
  // Each returns what the learner is told afterwards, a Portuguese sentence in UTF-8.
  virtual std::string startOver() = 0;
  virtual std::string saveCopy(const std::string& path) = 0;
  virtual std::string restoreCopy(const std::string& path) = 0;
  virtual void setDailyNewCards(int cards) = 0;
};

class ProgressDialogs {
 public:
  virtual ~ProgressDialogs() = default;
  virtual bool confirm(QWidget* parent, const QString& question) = 0;
  // Empty when the learner cancels.
  virtual QString saveFileName(QWidget* parent, const QString& suggested) = 0;
  virtual QString openFileName(QWidget* parent) = 0;
  virtual void tell(QWidget* parent, const QString& message) = 0;
};

}  // namespace overview
