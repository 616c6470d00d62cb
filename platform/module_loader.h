#pragma once
// The program's optional parts live in modules beside it (speech, the progress page, the
// Portuguese spelling dictionary), loaded on a thread of their own: the window never waits
// for the libraries they bring. A module stays loaded for the program's life, since what it
// made may still run its code.
#include <QLibrary>
#include <QObject>
#include <QString>
#include <functional>
#include <thread>

namespace platform {

// `<dir>/<name>`, the platform's suffix left to the loader; an empty `dir` is the program's
// own folder.
QString modulePath(const QString& dir, const char* name);

// Loads a module on a thread of its own and tells its owner on the owner's thread.
class ModuleLoader {
 public:
  ModuleLoader() = default;
  ModuleLoader(const ModuleLoader&) = delete;
  ModuleLoader& operator=(const ModuleLoader&) = delete;
  ~ModuleLoader() { wait(); }

  // Starts loading `name` from `dir`; `done(ok)` then runs on `receiver`'s thread. Once at
  // a time: ignored while a load is under way.
  void start(const QString& dir, const char* name, QObject* receiver,
             std::function<void(bool ok)> done);
  bool loading() const { return thread_.joinable(); }
  // Waits for a load under way. A receiver calls it as it goes: what the thread posts to
  // it afterwards is dropped unheard.
  void wait();
  // What the loaded module exports as `symbol`, as a `Function`; null when it does not.
  template <typename Function>
  Function resolve(const char* symbol) {
    return reinterpret_cast<Function>(library_.resolve(symbol));
  }
  QString errorString() const { return library_.errorString(); }

 private:
  QLibrary library_;
  std::thread thread_;
};

// Loads `name` from `dir` on the calling thread and gives what it exports as `symbol`;
// null, with a warning that names `what`, when either is missing.
QFunctionPointer loadModuleSymbol(const QString& dir, const char* name, const char* symbol,
                                  const char* what);

}  // namespace platform
