// The save writer: a thread that puts each frame's files in place together, latest frame first, and makes them
// durable with their backups.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/save_folder.h"
#include "runtime/save_journal.h"

namespace rt {

// Between durability passes each frame's files that are not yet durable in place go into the frame journal alone,
// unsynced: a killed game rolls it forward at its next start, and a power cut at worst tears it, so that the
// reader drops it. About once a second a pass puts them in place: several through a journal synced before its
// rename, each file written to a temporary that is synced before it is renamed, the folder synced after the
// renames. Frames not yet written when a newer one arrives are merged into it. Every few passes, once every main
// file is current, their NAME.bak copies are refreshed, if the disk keeps room for the next main save.
class SaveWriter {
 public:
  struct Slot;
  using Batch = std::vector<std::pair<Slot*, const std::string*>>;

  // `unfinished`: a journal a crash left, put in place before anything else.
  SaveWriter(SaveFolder& folder, FailureLog& log, UnfinishedJournal unfinished);
  ~SaveWriter();  // writes what is pending, makes it durable, stops the thread
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // The slot of one file, valid as long as the writer. `main_good`: NAME holds a good copy, so its backup may
  // go to make room on a full disk. `hold_backup`: NAME.bak is the last good copy of a damaged NAME and is not
  // replaced in this run. `first`: the file matters most; on a full disk it is written before the others and
  // every pass, while the others wait.
  Slot* AddFile(std::string_view name, bool main_good, bool hold_backup, bool first = false);
  // Queues one frame's files, all or none; a version not yet written is replaced. Never waits for the disk.
  void Hand(const Batch& batch);
  // Asks for a durability pass without waiting for it.
  void RequestDurable();
  // Waits until everything handed over has been written and made durable, or has failed.
  void Sync();

 private:
  enum class Applied { kDone, kFailed, kNotBegun };

  void Run();
  bool Commit();
  bool JournalFrame();
  void RemoveFrameJournal();
  void FlushFolder();
  bool JournalFits() const;
  int WriteJournal(bool synced);
  void GiveUpJournal();
  Applied FinishJournal();
  bool WriteMain(Slot* slot, const std::string& bytes);
  void Placed(Slot* slot, std::string bytes);
  template <class Write>
  int WithRoom(Write write);
  bool DropBackupForRoom();
  bool RoomForBackup(std::size_t size) const;
  void MakeDurable(bool asked);
  void Fail(std::string_view what, std::string_view name, int error);

  SaveFolder& folder_;
  FailureLog& log_;

  std::mutex mutex_;  // guards everything down to `stop_` and the slots' pending bytes
  std::condition_variable wake_, synced_;
  std::vector<std::unique_ptr<Slot>> slots_;
  std::vector<Slot*> queue_;
  bool durable_wanted_ = false;
  std::uint64_t sync_asked_ = 0, sync_done_ = 0;
  bool stop_ = false;
  bool resort_ = false;  // a slot came or became first: `all_` is built again

  // The writer thread's own.
  std::vector<Slot*> all_;    // every slot, copied under the lock as slots are added
  std::vector<Slot*> dirty_;  // scratch: the slots of the commit under way
  std::vector<std::pair<Slot*, std::string>> journaled_;  // in a synced journal on disk, not yet all in place
  bool journal_unread_ = false;  // a journal of an earlier run that could not be read: the next save replaces it
  bool backing_off_ = false;     // a save failed: tried again at the next durability pass, not every frame
  bool frame_journal_ = false;        // a frame journal (not synced) is on disk
  bool frame_journal_stale_ = false;  // a frame came since the last frame journal
  int passes_since_backup_ = 0;
  std::string journal_;

  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace rt
