// The save writer thread: frames committed through the journal, durability passes, backups, room on a full disk.
#include "runtime/save_writer.h"

#include <algorithm>
#include <cerrno>

namespace rt {
namespace {

constexpr int kPassesPerBackup = 5;  // backups refreshed every few seconds, and at every asked sync

}  // namespace

struct SaveWriter::Slot {
  std::string name, bak;
  bool main_good = false;  // the writer thread's own once the thread has seen the slot
  bool hold_backup = false;
  bool first = false;  // guarded by the mutex; `ranks_first` is the writer thread's copy
  bool ranks_first = false;
  // Guarded by the mutex.
  std::string pending_bytes;
  bool pending = false;
  // The writer thread's own.
  std::string latest;   // the newest version handed over
  bool dirty = false;   // `latest` is not yet in place, nor in the journal
  std::string on_disk;  // what NAME holds since the last successful write
  bool bak_stale = false, bak_gone = false;
};

SaveWriter::SaveWriter(SaveFolder& folder, FailureLog& log, UnfinishedJournal unfinished)
    : folder_(folder), log_(log) {
  for (JournalFile& file : unfinished.files) {
    Slot* slot = AddFile(file.name, false, false);
    slot->latest = file.bytes;
    journaled_.emplace_back(slot, std::move(file.bytes));
  }
  journal_unread_ = unfinished.unread;
  durable_wanted_ = !journaled_.empty();
  thread_ = std::thread([this] { Run(); });
}

SaveWriter::~SaveWriter() {
  Sync();
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

SaveWriter::Slot* SaveWriter::AddFile(std::string_view name, bool main_good, bool hold_backup, bool first) {
  std::lock_guard lock(mutex_);
  for (const auto& slot : slots_) {
    if (slot->name == name) {
      if (first && !slot->first) slot->first = resort_ = true;
      return slot.get();
    }
  }
  auto slot = std::make_unique<Slot>();
  slot->name = name;
  slot->bak = slot->name + ".bak";
  slot->main_good = main_good;
  slot->hold_backup = hold_backup;
  slot->first = first;
  resort_ = true;
  return slots_.emplace_back(std::move(slot)).get();
}

void SaveWriter::Hand(const Batch& batch) {
  {
    std::lock_guard lock(mutex_);
    for (const auto& [slot, bytes] : batch) {
      slot->pending_bytes.assign(*bytes);
      if (!slot->pending) {
        slot->pending = true;
        queue_.push_back(slot);
      }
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
  std::vector<Slot*> taken;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return !queue_.empty() || durable_wanted_ || sync_asked_ != sync_done_ || stop_; });
    if (stop_ && queue_.empty()) return;
    // Whole frames were queued under the lock, so what is taken here is the state of the newest one.
    taken.swap(queue_);
    for (Slot* slot : taken) {
      slot->latest.swap(slot->pending_bytes);
      slot->pending = false;
      slot->dirty = true;
      frame_journal_stale_ = true;
    }
    taken.clear();
    if (resort_) {
      resort_ = false;
      // The files that matter most first: every batch is written in this order.
      all_.clear();
      for (const auto& slot : slots_) {
        slot->ranks_first = slot->first;
        all_.push_back(slot.get());
      }
      std::stable_partition(all_.begin(), all_.end(), [](const Slot* slot) { return slot->ranks_first; });
    }
    const bool asked_sync = sync_asked_ != sync_done_;
    const bool durable = durable_wanted_ || asked_sync;
    const std::uint64_t asked = sync_asked_;
    durable_wanted_ = false;
    lock.unlock();

    // Between passes a frame goes into the journal alone, which costs no disk sync. After a failure (a full
    // disk, say) even that waits for the next pass, which tries everything again, the first files first.
    if (durable) {
      backing_off_ = !Commit();
      MakeDurable(asked_sync);
    } else if (!backing_off_ && !JournalFrame()) {
      backing_off_ = true;
    }

    lock.lock();
    sync_done_ = asked;
    synced_.notify_all();
  }
}

// A durability pass: every file not yet durable in place goes in, each written, synced and renamed; several
// go in through a synced journal first, so that a crash among their renames is rolled forward from it.
bool SaveWriter::Commit() {
  // A journal on disk goes in first, whole: anything newer is merged into the next one.
  if (!journaled_.empty() && FinishJournal() == Applied::kFailed) return false;
  dirty_.clear();
  for (Slot* slot : all_) {
    if (slot->dirty) dirty_.push_back(slot);
  }
  if (dirty_.empty()) {
    RemoveFrameJournal();
    return true;
  }
  if ((dirty_.size() > 1 || journal_unread_) && dirty_.size() <= kMaxJournalFiles && JournalFits()) {
    const int error = WriteJournal(true);
    if (!error) {
      const Applied applied = FinishJournal();
      if (applied != Applied::kNotBegun) return applied == Applied::kDone;
    } else if (!IsNoSpace(error)) {
      return false;
    }
  }
  if (dirty_.size() > 1) {
    // No room for the journal beside the files: each file still goes in whole, one after the other.
    log_.Report("one-by-one", "the save files of " + folder_.path() +
                                  " do not fit in one frame journal: they are replaced one by one (reported once)");
  }
  // A frame journal holds an older frame of these files: it goes before any of them is replaced.
  RemoveFrameJournal();
  if (journal_unread_ && folder_.Remove(kJournalName) == 0) journal_unread_ = false;
  // The most precious first; a file that does not fit leaves the room to the smaller ones after it.
  bool all = true, placed = false;
  for (Slot* slot : dirty_) {
    if (!WriteMain(slot, slot->latest)) {
      all = false;
      continue;
    }
    slot->dirty = false;
    placed = true;
  }
  if (placed) FlushFolder();
  return all;
}

// Between passes: the files of the newest frame that are not yet durable in place, all in one journal, neither
// synced nor put in place. A killed game finds them at its next start; a power cut may tear the journal, and
// the reader then drops it and finds the last pass's files, all of one frame.
bool SaveWriter::JournalFrame() {
  if (!journaled_.empty() || !frame_journal_stale_) return true;  // a synced journal waits for its pass
  dirty_.clear();
  for (Slot* slot : all_) {
    if (slot->dirty) dirty_.push_back(slot);
  }
  if (dirty_.empty() || dirty_.size() > kMaxJournalFiles) return true;
  if (WriteJournal(false) != 0) return false;
  frame_journal_stale_ = false;
  frame_journal_ = true;
  return true;
}

void SaveWriter::RemoveFrameJournal() {
  if (!frame_journal_) return;
  const int error = folder_.Remove(kJournalName);
  if (error && error != ENOENT) Fail("remove", kJournalName, error);
  frame_journal_ = false;
}

void SaveWriter::FlushFolder() {
  if (const int error = folder_.Flush()) Fail("flush", folder_.path(), error);
}

// The journal needs room for itself and for the largest file's temporary beside it; on a disk that short it is
// not begun, for a journal that cannot finish holds room that the files need.
bool SaveWriter::JournalFits() const {
  std::uint64_t free = 0, block = 0;
  if (!folder_.FreeSpace(free, block)) return true;
  const auto blocks = [block](std::uint64_t bytes) { return (bytes + block - 1) / block * block; };
  std::uint64_t journal = 64, largest = 0;
  for (const Slot* slot : dirty_) {
    journal += slot->latest.size() + slot->name.size() + 24;
    largest = std::max<std::uint64_t>(largest, slot->latest.size());
  }
  return free >= blocks(journal) + blocks(largest) + block;
}

int SaveWriter::WriteJournal(bool synced) {
  std::vector<std::pair<std::string_view, std::string_view>> files;
  for (Slot* slot : dirty_) files.emplace_back(slot->name, slot->latest);
  EncodeJournal(files, journal_);
  if (journal_.size() > kMaxJournalBytes) return ENOSPC;  // more than a start would read back
  // A frame journal never takes a backup's room: on a short disk it waits for the pass.
  const int error = synced ? WithRoom([&] { return folder_.Replace(kJournalName, journal_, true); })
                           : folder_.Replace(kJournalName, journal_, false);
  if (error) {
    if (synced || !IsNoSpace(error)) Fail("write", kJournalName, error);
    return error;
  }
  if (!synced) return 0;
  // The journal's rename is durable before the first file it holds is renamed.
  FlushFolder();
  frame_journal_ = false;
  journaled_.clear();
  for (Slot* slot : dirty_) {
    journaled_.emplace_back(slot, slot->latest);
    slot->dirty = false;
  }
  return 0;
}

// A journal whose files no longer fit gives its room back: its files, still in memory, go in one by one. Until
// they are all in place the folder may hold files of two frames, as when no journal could be written at all.
void SaveWriter::GiveUpJournal() {
  folder_.Remove(kJournalName);
  frame_journal_ = false;
  for (auto& entry : journaled_) entry.first->dirty = true;  // `latest` is these bytes or newer ones
  journaled_.clear();
  journal_unread_ = false;
  log_.Report("journal-room", "the disk of " + folder_.path() +
                                  " is full: the frame journal gives its room to the save files (reported once)");
}

SaveWriter::Applied SaveWriter::FinishJournal() {
  std::size_t done = 0;
  for (; done < journaled_.size(); ++done) {
    Slot* slot = journaled_[done].first;
    std::string& bytes = journaled_[done].second;
    const int error = WithRoom([&] { return folder_.Replace(slot->name, bytes, true); });
    if (error) {
      Fail("write", slot->name, error);
      if (IsNoSpace(error)) {
        journaled_.erase(journaled_.begin(), journaled_.begin() + static_cast<std::ptrdiff_t>(done));
        GiveUpJournal();
        return Applied::kNotBegun;
      }
      journaled_.erase(journaled_.begin(), journaled_.begin() + static_cast<std::ptrdiff_t>(done));
      return Applied::kFailed;
    }
    Placed(slot, std::move(bytes));
  }
  journaled_.clear();
  // Every rename durable before the journal, the frame's only whole record until then, goes.
  FlushFolder();
  const int error = folder_.Remove(kJournalName);
  if (error && error != ENOENT) Fail("remove", kJournalName, error);
  journal_unread_ = false;
  return Applied::kDone;
}

bool SaveWriter::WriteMain(Slot* slot, const std::string& bytes) {
  const int error = WithRoom([&] { return folder_.Replace(slot->name, bytes, true); });
  if (error) {
    Fail("write", slot->name, error);
    return false;
  }
  Placed(slot, bytes);
  return true;
}

void SaveWriter::Placed(Slot* slot, std::string bytes) {
  slot->on_disk = std::move(bytes);
  slot->main_good = true;
  slot->bak_stale = true;
}

template <class Write>
int SaveWriter::WithRoom(Write write) {
  int error = write();
  while (IsNoSpace(error) && DropBackupForRoom()) error = write();
  return error;
}

// The main files come first: on a full disk the backup of a file whose main copy is good gives its room.
bool SaveWriter::DropBackupForRoom() {
  for (Slot* slot : all_) {
    if (!slot->main_good || slot->hold_backup || slot->bak_gone) continue;
    slot->bak_gone = true;
    if (folder_.Remove(slot->bak) != 0) continue;
    slot->bak_stale = true;
    log_.Report("backup-room", "the disk of " + folder_.path() +
                                   " is full: backups make room for the save files (reported once)");
    return true;
  }
  return false;
}

// A backup may take room only while the next save of every main file, journal and all, still fits beside it.
bool SaveWriter::RoomForBackup(std::size_t size) const {
  std::uint64_t free = 0, block = 0;
  if (!folder_.FreeSpace(free, block)) return true;
  const auto blocks = [block](std::uint64_t bytes) { return (bytes + block - 1) / block * block; };
  std::uint64_t journal = 64, largest = 0;
  for (const Slot* slot : all_) {
    journal += slot->on_disk.size() + slot->name.size() + 24;
    largest = std::max<std::uint64_t>(largest, slot->on_disk.size());
  }
  return free >= blocks(size) + blocks(journal) + blocks(largest) + block;
}

// Backups are refreshed once every main file is current, at every few passes and whenever a sync is asked for
// (quit, focus loss), so that a quiet game costs the disk about two syncs a second.
void SaveWriter::MakeDurable(bool asked) {
  if (!journaled_.empty()) return;
  for (const Slot* slot : all_) {
    if (slot->dirty) return;
  }
  if (++passes_since_backup_ < kPassesPerBackup && !asked) return;
  passes_since_backup_ = 0;
  bool wrote = false;
  for (Slot* slot : all_) {
    if (!slot->bak_stale || slot->hold_backup || slot->on_disk.empty()) continue;
    if (!RoomForBackup(slot->on_disk.size())) {
      log_.Report("backup-wait", "the disk of " + folder_.path() +
                                     " is nearly full: backups wait until there is room (reported once)");
      break;
    }
    if (const int error = folder_.Replace(slot->bak, slot->on_disk, true)) {
      Fail("write", slot->bak, error);
      if (IsNoSpace(error)) break;
      continue;
    }
    slot->bak_stale = slot->bak_gone = false;
    wrote = true;
  }
  if (wrote) FlushFolder();
}

// Each line says what the player loses while the failure lasts.
void SaveWriter::Fail(std::string_view what, std::string_view name, int error) {
  std::string loss;
  if (what == "flush") {
    loss = "the last saves may not outlive a power cut";
  } else if (what == "remove") {
    loss = "saving goes on";
  } else if (name.ends_with(".bak")) {
    loss = "the backup stays as it was";
  } else if (IsNoSpace(error)) {
    loss = "progress is not being saved while the disk is full; tried again every second";
  } else {
    loss = "progress is not being saved; tried again every second";
  }
  log_.Report(std::string(what) + ':' + std::to_string(error) + (name.ends_with(".bak") ? ":backup" : ""),
              "cannot " + std::string(what) + ' ' + folder_.path() + '/' + std::string(name) + ": " +
                  ErrorText(error) + " (" + loss + "; reported once)");
}

}  // namespace rt
