// The save writer: a thread that replaces save files whole, latest version first, and makes them durable.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace rt {

// Prints each kind of failure once to stderr, one line, so a broken disk cannot flood the log. Thread-safe.
class FailureLog {
 public:
  void Report(std::string_view kind, std::string_view line);

 private:
  std::mutex mutex_;
  std::set<std::string, std::less<>> seen_;
};

// Writes NAME.tmp, checks every write and the close, and renames it over NAME, so a kill leaves the old or
// the new contents. On a durability request the files written since the last one are flushed, copied to
// NAME.bak (the last durable contents, which the loader falls back on) and the folder is flushed.
class SaveWriter {
 public:
  struct Slot;

  SaveWriter(std::string dir, FailureLog& log);
  ~SaveWriter();  // writes what is pending, makes it durable, stops the thread
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // The slot of one file in the folder, valid as long as the writer.
  Slot* AddFile(std::string_view name);
  // Queues the file's new contents; a version not yet written is replaced. Never waits for the disk.
  void Hand(Slot* slot, std::string_view bytes);
  // Asks for a durability pass without waiting for it.
  void RequestDurable();
  // Waits until everything handed over has been written and made durable, or has failed.
  void Sync();

 private:
  void Run();
  void Write(Slot* slot);
  void MakeDurable();
  bool Replace(const std::string& path, const std::string& tmp, std::string_view bytes, bool flush);
  void Fail(std::string_view what, const std::string& path, int error);

  const std::string dir_;
  FailureLog& log_;

  std::mutex mutex_;  // guards everything down to `stop_` and the slots' pending bytes
  std::condition_variable wake_, synced_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<Slot*> queue_;
  bool durable_wanted_ = false;
  std::uint64_t sync_asked_ = 0, sync_done_ = 0;
  bool stop_ = false;

  // The writer thread's own.
  std::vector<Slot*> unflushed_, failed_;

  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace rt
