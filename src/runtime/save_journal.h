// The frame journal: one frame's files written as one checked file before any of them is renamed into place, so
// that a crash between two renames is rolled forward at the next start and every file loads from one frame.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/save_folder.h"

namespace rt {

inline constexpr std::string_view kJournalName = "frame.journal";
// The largest journal the reader takes, and so the largest the writer writes; a larger frame goes in file by
// file. A game's frame is its files that changed, at most every file of the folder once.
inline constexpr std::size_t kMaxJournalFiles = 64;
inline constexpr std::size_t kMaxJournalBytes = 64 * 1024 * 1024;

struct JournalFile {
  std::string name;
  std::string bytes;
};

// Appends the journal of these files to `out` (cleared first).
void EncodeJournal(const std::vector<std::pair<std::string_view, std::string_view>>& files, std::string& out);
// The files of a whole, unchanged journal; false for anything torn, damaged or foreign, and for a journal that
// names a file the store never writes, even with a fitting checksum.
bool DecodeJournal(std::string_view bytes, std::vector<JournalFile>& files);

struct UnfinishedJournal {
  std::vector<JournalFile> files;  // to be renamed into place before anything newer
  bool unread = false;  // a journal that cannot be read now: it stays until a save of this run replaces it
};

// At start, before any file is read: the files of a journal that a crash left (its renames may have stopped
// half way), or nothing. A torn journal is removed: its renames never began. One that cannot be read at all (a
// link, a pipe, a folder, too large) is kept aside as frame.journal.bad-N and said.
UnfinishedJournal TakeUnfinishedJournal(SaveFolder& folder, FailureLog& log);

}  // namespace rt
