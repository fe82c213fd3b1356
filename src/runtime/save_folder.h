// The save folder: its lock, files replaced without ever following a link, bounded reads, damaged files kept aside.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace rt {

// Prints each kind of failure once to stderr, one line, so a broken disk cannot flood the log. Thread-safe.
class FailureLog {
 public:
  void Report(std::string_view kind, std::string_view line);

 private:
  std::mutex mutex_;
  std::set<std::string, std::less<>> seen_;
};

std::string ErrorText(int error);
// A full disk or a full quota: the failed write gives its space back and the main files are retried first.
bool IsNoSpace(int error);
// A file name of the folder's own: no folders, no NUL, not "." or "..".
bool IsPlainName(std::string_view name);
// A name the store saves a file under: a plain name ending in ".ini" (never a backup, a temporary, a file kept
// aside or the journal, whose names end otherwise).
bool IsSaveName(std::string_view name);

// Sees every change the folder makes on the disk, in order, before it is made, and may make it fail: the seam
// for tests of full disks and power cuts. Called from the game's thread and the writer's.
class FolderOps {
 public:
  enum class Op { kCreate, kWrite, kSync, kRename, kLink, kRemove, kSyncFolder };
  virtual ~FolderOps() = default;
  // `name` is the file's; `more` the bytes of a write or the new name of a rename or link. A nonzero return
  // fails the operation with that error without making it.
  virtual int Before(Op op, std::string_view name, std::string_view more) = 0;
};

class SaveFolder {
 public:
  enum class State { kOpen, kInUse, kBroken };
  enum class Found { kNothing, kBytes, kUnreadable, kNotNow };

  // Creates the folder if needed and takes its lock, which holds until the folder is closed. Another game
  // holding it leaves this one kInUse: it may read but never writes.
  explicit SaveFolder(std::string path, FolderOps* ops = nullptr);
  ~SaveFolder();
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  State state() const { return state_; }
  bool writable() const { return state_ == State::kOpen; }
  const std::string& path() const { return path_; }
  const std::string& why() const { return why_; }  // what went wrong when the folder is not open

  // Reads NAME whole, at most `limit` bytes: a larger file, a link, a folder or a pipe is kUnreadable and is not
  // read; an open or read that fails for a passing reason (EINTR, EMFILE, ENOMEM, EIO …) is tried again a few
  // times and is then kNotNow. `why` says what is wrong.
  Found Read(std::string_view name, std::size_t limit, std::string& bytes, std::string& why) const;

  // Writes the bytes to a fresh temporary file of the folder (a new name, created exclusively and never through
  // a link) and renames it over NAME. An obstacle at NAME that a file cannot replace, such as a folder, is kept
  // aside first. Returns 0 or the error; a failed temporary is removed, so a full disk gets its space back.
  int Replace(std::string_view name, std::string_view bytes, bool flush);
  // Moves NAME to the first free NAME.bad-N without replacing anything; returns the new name or "".
  std::string KeepAside(std::string_view name);
  // Keeps NAME's bytes as NAME.bad-N by a second link, leaving NAME in place; "" if the folder cannot.
  std::string KeepCopyAside(std::string_view name);
  bool Exists(std::string_view name) const;
  int Remove(std::string_view name);
  int FlushFile(std::string_view name) const;
  int Flush() const;  // makes the renames durable
  // Free bytes for this user and the block size; false when the folder cannot tell.
  bool FreeSpace(std::uint64_t& free, std::uint64_t& block) const;
  // Removes temporary files that a killed game left (only files and links, never folders).
  void RemoveStrayTemporaries();

 private:
  std::string path_;
  int fd_ = -1;
  State state_ = State::kBroken;
  std::string why_;
  std::atomic<std::uint64_t> next_temp_{0};
  FolderOps* ops_ = nullptr;

  int Before(FolderOps::Op op, std::string_view name, std::string_view more = {}) const {
    return ops_ ? ops_->Before(op, name, more) : 0;
  }
};

}  // namespace rt
