/*
 * Loads SQLite at run time and fills the table of its functions. The first call of library() runs
 * load(), which opens the shared library and looks up each function by name; one missing name
 * gives up the whole table. api() dereferences the result unchecked, so library() must have
 * returned non-null before a Statement is made.
 */
#include "sqlite_library.h"

#include <optional>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace progress::sql {

namespace {

void* openLibrary() {
#ifdef _WIN32
  return reinterpret_cast<void*>(LoadLibraryA(TAVOKO_SQLITE_LIBRARY));
#else
  // RTLD_NOW makes unresolved symbols fail here, where the caller can still fall back, rather than
  // at a later call.
  return dlopen(TAVOKO_SQLITE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
#endif
}

void* symbol(void* library, const char* name) {
#ifdef _WIN32
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
#else
  return dlsym(library, name);
#endif
}

template <typename Function>
bool resolve(void* library, const char* name, Function& to) {
  // The cast takes its signature from the table field, so the compiler cannot notice a name paired
  // with the wrong field.
  to = reinterpret_cast<Function>(symbol(library, name));
  return to != nullptr;
}

std::optional<Library> load() {
  void* handle = openLibrary();  // kept for the whole run
  if (!handle) return std::nullopt;
  Library l{};
  const bool all = resolve(handle, "sqlite3_open_v2", l.open_v2) &&
                   resolve(handle, "sqlite3_close_v2", l.close_v2) &&
                   resolve(handle, "sqlite3_busy_timeout", l.busy_timeout) &&
                   resolve(handle, "sqlite3_exec", l.exec) &&
                   resolve(handle, "sqlite3_prepare_v2", l.prepare_v2) &&
                   resolve(handle, "sqlite3_finalize", l.finalize) &&
                   resolve(handle, "sqlite3_reset", l.reset) &&
                   resolve(handle, "sqlite3_step", l.step) &&
                   resolve(handle, "sqlite3_bind_int64", l.bind_int64) &&
                   resolve(handle, "sqlite3_bind_blob64", l.bind_blob64) &&
                   resolve(handle, "sqlite3_column_int64", l.column_int64) &&
                   resolve(handle, "sqlite3_column_blob", l.column_blob) &&
                   resolve(handle, "sqlite3_column_bytes", l.column_bytes) &&
                   resolve(handle, "sqlite3_backup_init", l.backup_init) &&
                   resolve(handle, "sqlite3_backup_step", l.backup_step) &&
                   resolve(handle, "sqlite3_backup_finish", l.backup_finish);
  if (!all) return std::nullopt;
  return l;
}

}  // namespace

const Library* library() {
  // A failed load is remembered too: later calls return nullptr without trying again.
  static const std::optional<Library> loaded = load();
  return loaded ? &*loaded : nullptr;
}

}  // namespace progress::sql
