// The save folder's lock, its safe file replacement, bounded reads and the files kept aside.
#include "runtime/save_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

namespace rt {
namespace {

constexpr int kMaxKeptAside = 99;       // NAME.bad-1 … NAME.bad-99; past that a broken file is replaced
constexpr int kTempAttempts = 100;      // fresh temporary names tried before giving up
constexpr int kReadAttempts = 4;        // an open failing for a passing reason is tried this often
constexpr std::string_view kTempMark = ".tmp-";

// Creates the folder and its missing parents, private to the player.
bool MakeFolder(const std::string& path, int& error) {
  for (std::size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    if (::mkdir(path.substr(0, i).c_str(), 0700) != 0 && errno != EEXIST) {
      error = errno;
      return false;
    }
  }
  return true;
}

bool IsPassing(int error) {
  return error == EINTR || error == EMFILE || error == ENFILE || error == ENOMEM || error == EIO ||
         error == EAGAIN || error == ENOBUFS;
}

// Our temporary names: NAME.tmp-PID-N.
bool IsTempName(std::string_view name) {
  const auto mark = name.rfind(kTempMark);
  if (mark == std::string_view::npos || mark == 0) return false;
  const std::string_view tail = name.substr(mark + kTempMark.size());
  const auto dash = tail.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == tail.size()) return false;
  return tail.find_first_not_of("0123456789-") == std::string_view::npos && tail.find('-', dash + 1) == tail.npos;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n == 0) {
      return ENOSPC;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

}  // namespace

void FailureLog::Report(std::string_view kind, std::string_view line) {
  std::lock_guard lock(mutex_);
  if (!seen_.emplace(kind).second) return;
  std::fprintf(stderr, "frogmine: %.*s\n", static_cast<int>(line.size()), line.data());
}

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

bool IsNoSpace(int error) { return error == ENOSPC || error == EDQUOT; }

bool IsPlainName(std::string_view name) {
  return !name.empty() && name.size() < 256 && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

bool IsSaveName(std::string_view name) {
  return IsPlainName(name) && name.size() > 4 && name.ends_with(".ini");
}

SaveFolder::SaveFolder(std::string path, FolderOps* ops) : path_(std::move(path)), ops_(ops) {
  while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
  int error = 0;
  if (!MakeFolder(path_, error)) {
    why_ = "cannot create the save folder " + path_ + ": " + ErrorText(error);
    return;
  }
  fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    why_ = "cannot open the save folder " + path_ + ": " + ErrorText(errno);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      state_ = State::kInUse;
      why_ = "the save folder " + path_ + " is in use by another frogmine game: this one leaves it alone and does not save";
      return;
    }
    // A file system without locks: play on and save; only a second game on the same folder could tear it.
    why_ = "cannot lock the save folder " + path_ + ": " + ErrorText(errno);
  }
  state_ = State::kOpen;
}

SaveFolder::~SaveFolder() {
  if (fd_ >= 0) ::close(fd_);
}

SaveFolder::Found SaveFolder::Read(std::string_view name, std::size_t limit, std::string& bytes,
                                   std::string& why) const {
  bytes.clear();
  // Without blocking, so that a pipe named like a save cannot hang the game.
  const std::string full = path_ + '/' + std::string(name);
  int error = 0;
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1 << attempt));
    const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
      error = errno;
      if (error == ENOENT || error == ENOTDIR) return Found::kNothing;
      if (error == ELOOP) {
        why = "it is a link";
        return Found::kUnreadable;
      }
      if (IsPassing(error)) continue;
      why = "it cannot be opened: " + ErrorText(error);
      return Found::kUnreadable;
    }
    struct stat info;
    Found found = Found::kBytes;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      why = "it is not a regular file";
      found = Found::kUnreadable;
    } else if (static_cast<std::uint64_t>(info.st_size) > limit) {
      why = "it is larger than " + std::to_string(limit / 1024) + " KiB";
      found = Found::kUnreadable;
    }
    // Room for the size fstat gave and one byte more; a file that grows on meanwhile is read on up to one byte
    // past the bound, so that it is refused without reading it whole.
    if (found == Found::kBytes) bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), limit) + 1);
    std::size_t size = 0;
    while (found == Found::kBytes && size < limit + 1) {
      if (size == bytes.size()) bytes.resize(std::min(bytes.size() * 2, limit + 1));
      const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
      if (n > 0) {
        size += static_cast<std::size_t>(n);
      } else if (n == 0) {
        break;
      } else if (errno != EINTR) {
        error = errno;
        found = Found::kNotNow;
      }
    }
    ::close(fd);
    bytes.resize(size);
    if (found == Found::kNotNow) continue;
    if (found == Found::kBytes && size > limit) {
      why = "it is larger than " + std::to_string(limit / 1024) + " KiB";
      found = Found::kUnreadable;
    }
    return found;
  }
  bytes.clear();
  why = "it cannot be read now: " + ErrorText(error);
  return Found::kNotNow;
}

int SaveFolder::Replace(std::string_view name, std::string_view bytes, bool flush) {
  using Op = FolderOps::Op;
  if (!writable()) return EROFS;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < kTempAttempts && fd < 0; ++attempt) {
    temp = std::string(name) + std::string(kTempMark) + std::to_string(::getpid()) + '-' +
           std::to_string(next_temp_++);
    if (const int error = Before(Op::kCreate, temp)) return error;
    fd = ::openat(fd_, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Something already has that name, a link or a folder perhaps: it is left alone and the next name taken.
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;
  int error = Before(Op::kWrite, temp, bytes);
  if (!error) error = WriteAll(fd, bytes);
  if (!error && flush) error = Before(Op::kSync, temp);
  if (!error && flush && ::fsync(fd) != 0) error = errno;
  // close reports delayed write errors, a full disk among them on some file systems.
  if (::close(fd) != 0 && !error) error = errno;
  const std::string target(name);
  // A pipe, a device or a socket at NAME is not the player's file either: kept aside, like one found at a load.
  struct stat there;
  if (!error && ::fstatat(fd_, target.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
      (S_ISFIFO(there.st_mode) || S_ISCHR(there.st_mode) || S_ISBLK(there.st_mode) || S_ISSOCK(there.st_mode))) {
    KeepAside(name);
  }
  if (!error) error = Before(Op::kRename, temp, target);
  if (!error && ::renameat(fd_, temp.c_str(), fd_, target.c_str()) != 0) {
    error = errno;
    if ((error == EISDIR || error == ENOTEMPTY || error == EEXIST) && !KeepAside(name).empty()) {
      error = Before(Op::kRename, temp, target);
      if (!error) error = ::renameat(fd_, temp.c_str(), fd_, target.c_str()) == 0 ? 0 : errno;
    }
  }
  if (error) {
    Before(Op::kRemove, temp);
    ::unlinkat(fd_, temp.c_str(), 0);
  }
  return error;
}

std::string SaveFolder::KeepAside(std::string_view name) {
  if (!writable()) return {};
  const std::string from(name);
  for (int n = 1; n <= kMaxKeptAside; ++n) {
    std::string aside = from + ".bad-" + std::to_string(n);
    if (Before(FolderOps::Op::kRename, from, aside) != 0) return {};
#ifdef RENAME_NOREPLACE
    if (::renameat2(fd_, from.c_str(), fd_, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return {};
#endif
    // A file system or a C library without a rename that refuses to replace: look first.
    struct stat info;
    if (::fstatat(fd_, aside.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) continue;
    return ::renameat(fd_, from.c_str(), fd_, aside.c_str()) == 0 ? aside : std::string();
  }
  return {};
}

std::string SaveFolder::KeepCopyAside(std::string_view name) {
  if (!writable()) return {};
  const std::string from(name);
  struct stat file, other;
  if (::fstatat(fd_, from.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0) return {};
  for (int n = 1; n <= kMaxKeptAside; ++n) {
    std::string aside = from + ".bad-" + std::to_string(n);
    if (Before(FolderOps::Op::kLink, from, aside) != 0) return {};
    if (::linkat(fd_, from.c_str(), fd_, aside.c_str(), 0) == 0) return aside;
    if (errno != EEXIST) return {};
    // Kept at an earlier start already: a file the game has not rewritten since.
    if (::fstatat(fd_, aside.c_str(), &other, AT_SYMLINK_NOFOLLOW) == 0 && other.st_ino == file.st_ino &&
        other.st_dev == file.st_dev) {
      return aside;
    }
  }
  return {};
}

bool SaveFolder::Exists(std::string_view name) const {
  struct stat info;
  return fd_ >= 0 && ::fstatat(fd_, std::string(name).c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

int SaveFolder::Remove(std::string_view name) {
  if (!writable()) return EROFS;
  if (const int error = Before(FolderOps::Op::kRemove, name)) return error;
  return ::unlinkat(fd_, std::string(name).c_str(), 0) == 0 ? 0 : errno;
}

int SaveFolder::FlushFile(std::string_view name) const {
  // Any descriptor of the file flushes its data; the one that wrote it is long closed.
  if (const int error = Before(FolderOps::Op::kSync, name)) return error;
  const int fd = ::openat(fd_, std::string(name).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

int SaveFolder::Flush() const {
  if (fd_ < 0) return EBADF;
  if (const int error = Before(FolderOps::Op::kSyncFolder, {})) return error;
  return ::fsync(fd_) == 0 ? 0 : errno;
}

bool SaveFolder::FreeSpace(std::uint64_t& free, std::uint64_t& block) const {
  struct statvfs info;
  if (fd_ < 0 || ::fstatvfs(fd_, &info) != 0) return false;
  block = info.f_frsize ? info.f_frsize : info.f_bsize;
  free = static_cast<std::uint64_t>(info.f_bavail) * block;
  return block > 0;
}

void SaveFolder::RemoveStrayTemporaries() {
  if (!writable()) return;
  const int listing = ::dup(fd_);
  DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
  if (!dir) {
    if (listing >= 0) ::close(listing);
    return;
  }
  ::rewinddir(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTempName(entry->d_name)) continue;
    struct stat info;
    if (::fstatat(fd_, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if ((S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) && Before(FolderOps::Op::kRemove, entry->d_name) == 0) {
      ::unlinkat(fd_, entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

}  // namespace rt
