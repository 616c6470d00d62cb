/*
 * Loads a module either on a thread of its own, answering by a queued call, or at once on the
 * calling thread for a single symbol.
 */
#include "module_loader.h"

#include <QCoreApplication>
#include <QtDebug>

namespace platform {

QString modulePath(const QString& dir, const char* name) {
  const QString folder = dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
  return folder + '/' + QString::fromLatin1(name);
}

void ModuleLoader::wait() {
  if (thread_.joinable()) thread_.join();
}

void ModuleLoader::start(const QString& dir, const char* name, QObject* receiver,
                         std::function<void(bool)> done) {
  // The thread stays joinable after the load has ended, until wait joins it, so a start in between
  // is ignored too.
  if (thread_.joinable()) return;
  library_.setFileName(modulePath(dir, name));
  thread_ = std::thread([this, receiver, done = std::move(done)]() mutable {
    const bool ok = library_.load();
    QMetaObject::invokeMethod(
        receiver,
        [this, ok, done = std::move(done)] {
          // Joined before `done` runs, so loading() is already false there and `done` may start
          // another load.
          wait();
          done(ok);
        },
        Qt::QueuedConnection);
  });
}

QFunctionPointer loadModuleSymbol(const QString& dir, const char* name, const char* symbol,
                                  const char* what) {
  // Not unloaded when it goes: what the module makes keeps its code.
  QLibrary library(modulePath(dir, name));
  const QFunctionPointer function = library.load() ? library.resolve(symbol) : nullptr;
  if (!function) qWarning("tavoko: no %s: %s", what, qPrintable(library.errorString()));
  return function;
}

}  // namespace platform
