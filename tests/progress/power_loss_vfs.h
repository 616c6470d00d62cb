/*
 * Puts itself in front of SQLite's default file system, so a store opened while the object lives
 * runs through it unawares. Opening a database or log tracks it by path, and its writes,
 * truncations and syncs then ask step() for leave, which also ends the power. A sync copies the
 * file's bytes into a map in memory; a write is held as the one to tear until its file is synced.
 * A test builds the object first, opens and uses the store, and restores the files from the map
 * before opening them again.
 */
#pragma once
// A SQLite file system for tests of power loss: it passes everything to the real one but
// keeps, for each database and log file, the bytes it held at its last sync, and counts
// every write, sync and truncation. At a chosen count the power goes: that operation and
// every later one fail. restoreAfterPowerLoss() then leaves each file as the disk would
// after the cut: its bytes at its last sync, with the last write after it torn (only its
// first sectors landed), and no shared-memory index.
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace progress_testing {

class PowerLossVfs {
 public:
  // Operations count from 1, so a cutAt of 0 or less never matches: such a run only counts, and
  // operations() then tells how many cut points there are to try.
  explicit PowerLossVfs(int64_t cutAt, int tornSectors) : cutAt_(cutAt), tornSectors_(tornSectors) {
    real_ = sqlite3_vfs_find(nullptr);
    // The copy keeps the real functions for whatever is not replaced below, such as xAccess and
    // xFullPathname.
    vfs_ = *real_;
    vfs_.zName = "tavoko-power-loss";
    // SQLite allocates this many bytes per open file: a File with the real file system's own
    // structure right behind it, where File::real() looks.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &PowerLossVfs::open;
    vfs_.xDelete = &PowerLossVfs::remove;
    methods_ = {};
    sqlite3_vfs_register(&vfs_, 1);
  }
  // Connections opened through this object must be closed by now, since their files point at its
  // method table and at the object itself.
  ~PowerLossVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  // SQLite holds the address of vfs_, and pAppData holds that of the object, so a copy would still
  // lead back to the first one.
  PowerLossVfs(const PowerLossVfs&) = delete;
  PowerLossVfs& operator=(const PowerLossVfs&) = delete;

  bool cut() const { return cut_; }
  int64_t operations() const { return ops_; }

  void restoreAfterPowerLoss() {
    // A file never synced goes back to what it held when first opened; for a log created in this
    // run that is nothing.
    for (const auto& [path, bytes] : durable_) {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Done after the loop above, which would otherwise wipe the torn bytes out again.
    if (torn_ && durable_.count(torn_->path)) {
      // With 3 sectors, 1536 bytes of a 4096-byte page land, but a 24-byte write lands whole; with
      // 0 nothing does.
      const size_t landed = std::min<size_t>(torn_->bytes.size(), size_t(tornSectors_) * 512);
      std::fstream f(torn_->path, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(torn_->offset);
      f.write(torn_->bytes.data(), static_cast<std::streamsize>(landed));
    }
    for (const auto& [path, bytes] : durable_) {
      std::error_code ec;
      // For a log the last four characters are "-wal", so this names the index of its database;
      // the next line does so for the database's own path. Names that do not exist are passed over
      // through ec.
      std::filesystem::remove(path.substr(0, path.size() - 4) + "-shm", ec);
      std::filesystem::remove(path + "-shm", ec);
    }
  }

 private:
  // base must stay the first member: SQLite hands back a sqlite3_file pointer, which the callbacks
  // cast to File.
  struct File {
    sqlite3_file base;
    PowerLossVfs* owner;
    std::string* path;  // tracked files only
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  };
  struct Write {
    std::string path;
    int64_t offset;
    std::string bytes;
  };

  // The operation about to happen; false once the power has gone.
  bool step() {
    if (cut_) return false;
    // The operation that reaches cutAt_ fails itself: with 3, two succeed and the third is
    // refused. Counting stops there.
    if (++ops_ == cutAt_) cut_ = true;
    return !cut_;
  }

  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }

  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                  int* outFlags) {
    auto* self = static_cast<PowerLossVfs*>(vfs->pAppData);
    auto* f = reinterpret_cast<File*>(file);
    f->owner = self;
    f->path = nullptr;
    // SQLite calls xClose only on a file whose pMethods is set, so a failed open must leave it
    // null.
    f->base.pMethods = nullptr;
    const int rc = self->real_->xOpen(self->real_, name, f->real(), flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    // Temporary files, which may have no name, and rollback journals pass through untracked and
    // uncounted.
    if (name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL))) {
      // A second connection to the same path must not replace the synced bytes with ones not yet
      // synced, so only the first open reads the file.
      auto [it, fresh] = self->durable_.try_emplace(name);
      if (fresh) it->second = contents(name);
      f->path = new std::string(name);
    }
    self->wrap(f->real()->pMethods);
    f->base.pMethods = &self->methods_;
    return SQLITE_OK;
  }

  static int remove(sqlite3_vfs* vfs, const char* name, int syncDir) {
    auto* self = static_cast<PowerLossVfs*>(vfs->pAppData);
    // Deletions are not counted, but none gets through once the power is gone.
    if (self->cut_) return SQLITE_IOERR_DELETE;
    // Left in the map, the deleted file would be brought back by the restore.
    self->durable_.erase(name);
    if (self->torn_ && self->torn_->path == name) self->torn_.reset();
    return self->real_->xDelete(self->real_, name, syncDir);
  }

  void wrap(const sqlite3_io_methods* real) {
    // One method table serves all files. The first open fills it, and a nonzero iVersion marks it
    // as filled.
    if (methods_.iVersion) return;
    methods_ = *real;
    // The callbacks capture nothing, as they must convert to plain C function pointers; they reach
    // the object through the File.
    methods_.xClose = [](sqlite3_file* file) {
      auto* f = reinterpret_cast<File*>(file);
      const int rc = f->real()->pMethods->xClose(f->real());
      delete f->path;
      return rc;
    };
    methods_.xRead = [](sqlite3_file* file, void* buf, int n, sqlite3_int64 at) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xRead(f->real(), buf, n, at);
    };
    methods_.xWrite = [](sqlite3_file* file, const void* buf, int n, sqlite3_int64 at) {
      auto* f = reinterpret_cast<File*>(file);
      if (f->path) {
        const bool on = f->owner->step();
        // Remembered before the refusal, so that the write which meets the cut can itself land in
        // part.
        f->owner->torn_ =
            Write{*f->path, at, std::string(static_cast<const char*>(buf), size_t(n))};
        if (!on) return SQLITE_IOERR_WRITE;
      }
      return f->real()->pMethods->xWrite(f->real(), buf, n, at);
    };
    methods_.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
      auto* f = reinterpret_cast<File*>(file);
      // A truncation is lost as well if no sync follows, since the restore rewrites the file from
      // its last synced bytes.
      if (f->path && !f->owner->step()) return SQLITE_IOERR_TRUNCATE;
      return f->real()->pMethods->xTruncate(f->real(), size);
    };
    methods_.xSync = [](sqlite3_file* file, int) {
      auto* f = reinterpret_cast<File*>(file);
      if (!f->path) return SQLITE_OK;
      if (!f->owner->step()) return SQLITE_IOERR_FSYNC;
      // The disk itself is not asked: the bytes kept here are what would survive.
      f->owner->durable_[*f->path] = contents(*f->path);
      // A pending write to another file stays, as this sync did nothing for it.
      if (f->owner->torn_ && f->owner->torn_->path == *f->path) f->owner->torn_.reset();
      return SQLITE_OK;
    };
    methods_.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xFileSize(f->real(), size);
    };
    methods_.xLock = [](sqlite3_file* file, int level) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xLock(f->real(), level);
    };
    methods_.xUnlock = [](sqlite3_file* file, int level) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xUnlock(f->real(), level);
    };
    methods_.xCheckReservedLock = [](sqlite3_file* file, int* out) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xCheckReservedLock(f->real(), out);
    };
    methods_.xFileControl = [](sqlite3_file* file, int op, void* arg) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xFileControl(f->real(), op, arg);
    };
    methods_.xSectorSize = [](sqlite3_file* file) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xSectorSize(f->real());
    };
    methods_.xDeviceCharacteristics = [](sqlite3_file* file) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xDeviceCharacteristics(f->real());
    };
    methods_.xShmMap = [](sqlite3_file* file, int page, int size, int extend, void volatile** p) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xShmMap(f->real(), page, size, extend, p);
    };
    methods_.xShmLock = [](sqlite3_file* file, int offset, int n, int flags) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xShmLock(f->real(), offset, n, flags);
    };
    methods_.xShmBarrier = [](sqlite3_file* file) {
      auto* f = reinterpret_cast<File*>(file);
      f->real()->pMethods->xShmBarrier(f->real());
    };
    methods_.xShmUnmap = [](sqlite3_file* file, int deleteFlag) {
      auto* f = reinterpret_cast<File*>(file);
      return f->real()->pMethods->xShmUnmap(f->real(), deleteFlag);
    };
    methods_.xFetch = nullptr;  // no memory maps: every read goes through xRead
    methods_.xUnfetch = nullptr;
    // Version 2 has the shared-memory methods that WAL needs and stops short of xFetch, which
    // belongs to version 3.
    methods_.iVersion = 2;
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  std::map<std::string, std::string> durable_;
  std::optional<Write> torn_;
  int64_t ops_ = 0;
  int64_t cutAt_;
  int tornSectors_;
  bool cut_ = false;
};

}  // namespace progress_testing
