// The save writer thread: atomic replacement of save files, durability passes and the backup copies.
#include "runtime/save_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace rt {

struct SaveWriter::Slot {
  std::string path, tmp, bak, bak_tmp;
  // Guarded by the mutex.
  std::string pending_bytes;
  bool pending = false;
  // The writer thread's own.
  std::string writing;  // the version being written, kept after a failure for the next attempt
  std::string on_disk;  // what NAME holds since the last successful write
  bool unflushed = false;
  bool failed = false;
};

void FailureLog::Report(std::string_view kind, std::string_view line) {
  std::lock_guard lock(mutex_);
  if (!seen_.emplace(kind).second) return;
  std::fprintf(stderr, "frogmine: %.*s\n", static_cast<int>(line.size()), line.data());
}

SaveWriter::SaveWriter(std::string dir, FailureLog& log)
    : dir_(std::move(dir)), log_(log), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
  Sync();
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

SaveWriter::Slot* SaveWriter::AddFile(std::string_view name) {
  auto slot = std::make_unique<Slot>();
  slot->path = dir_ + '/' + std::string(name);
  slot->tmp = slot->path + ".tmp";
  slot->bak = slot->path + ".bak";
  slot->bak_tmp = slot->bak + ".tmp";
  std::lock_guard lock(mutex_);
  return slots_.emplace_back(std::move(slot)).get();
}

void SaveWriter::Hand(Slot* slot, std::string_view bytes) {
  {
    std::lock_guard lock(mutex_);
    slot->pending_bytes.assign(bytes);
    if (!slot->pending) {
      slot->pending = true;
      queue_.push_back(slot);
    }
  }
  wake_.notify_one();
}

void SaveWriter::RequestDurable() {
  {
    std::lock_guard lock(mutex_);
    durable_wanted_ = true;
  }
  wake_.notify_one();
}

void SaveWriter::Sync() {
  std::unique_lock lock(mutex_);
  const std::uint64_t ticket = ++sync_asked_;
  wake_.notify_one();
  synced_.wait(lock, [&] { return sync_done_ >= ticket; });
}

void SaveWriter::Run() {
  std::vector<Slot*> batch;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return !queue_.empty() || durable_wanted_ || sync_asked_ != sync_done_ || stop_; });
    if (stop_ && queue_.empty()) return;
    batch.swap(queue_);
    for (Slot* slot : batch) {
      slot->writing.swap(slot->pending_bytes);
      slot->pending = false;
    }
    const bool durable = durable_wanted_ || sync_asked_ != sync_done_;
    const std::uint64_t asked = sync_asked_;
    durable_wanted_ = false;
    lock.unlock();

    for (Slot* slot : batch) Write(slot);
    batch.clear();
    if (durable) {
      // A failed file is tried again here rather than at once, so a full disk costs one attempt a second.
      std::vector<Slot*> failed;
      failed.swap(failed_);
      for (Slot* slot : failed) {
        slot->failed = false;
        Write(slot);
      }
      MakeDurable();
    }

    lock.lock();
    sync_done_ = asked;
    synced_.notify_all();
  }
}

void SaveWriter::Write(Slot* slot) {
  const bool was_failing = slot->failed;
  slot->failed = !Replace(slot->path, slot->tmp, slot->writing, false);
  if (slot->failed && !was_failing) failed_.push_back(slot);
  if (!slot->failed && was_failing) std::erase(failed_, slot);
  if (slot->failed) return;
  slot->on_disk.swap(slot->writing);
  if (!slot->unflushed) {
    slot->unflushed = true;
    unflushed_.push_back(slot);
  }
}

void SaveWriter::MakeDurable() {
  if (unflushed_.empty()) return;
  for (Slot* slot : unflushed_) {
    // Any descriptor of the file flushes its data; the one that wrote it is long closed.
    const int fd = ::open(slot->path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) Fail("flush", slot->path, errno);
    if (fd >= 0) ::close(fd);
    Replace(slot->bak, slot->bak_tmp, slot->on_disk, true);
    slot->unflushed = false;
  }
  unflushed_.clear();
  // One flush of the folder makes every rename above durable.
  const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) Fail("flush", dir_, errno);
  if (fd >= 0) ::close(fd);
}

bool SaveWriter::Replace(const std::string& path, const std::string& tmp, std::string_view bytes, bool flush) {
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Fail("create", tmp, errno);
    return false;
  }
  const char* failed = nullptr;
  int error = 0;
  const auto fail = [&](const char* what) {
    failed = what;
    error = errno;
  };
  while (!failed && !bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      if (n == 0) errno = ENOSPC;
      fail("write");
    }
  }
  if (!failed && flush && ::fsync(fd) != 0) fail("flush");
  // close reports delayed write errors, a full disk among them on some file systems.
  if (::close(fd) != 0 && !failed) fail("close");
  if (!failed && ::rename(tmp.c_str(), path.c_str()) != 0) fail("rename");
  if (!failed) return true;
  Fail(failed, tmp, error);
  ::unlink(tmp.c_str());
  return false;
}

void SaveWriter::Fail(std::string_view what, const std::string& path, int error) {
  const std::string reason = std::error_code(error, std::generic_category()).message();
  log_.Report(std::string(what) + ':' + std::to_string(error),
              "cannot " + std::string(what) + ' ' + path + ": " + reason + " (saving goes on, reported once)");
}

}  // namespace rt
