// What must always hold while the game is played: every value in its range, counts bounded, the save
// folder whole. Each check throws a Failure that says what broke.
#pragma once

#include <map>
#include <string>

#include "bot/look.h"

namespace bot {

// Every value of the record finite, a whole number where the game keeps whole numbers, inside its range.
// `previous` is the look before this one (or null): a ruined mine may show for one frame, never two looks.
void CheckState(const Look& look, const Look* previous);
// Instance counts bounded, one advertising controller, the creation order kept.
void CheckCounts(const Screen& look);

// The save folder after the game wrote it: what must hold of every file in it.
struct SaveFolder {
  std::map<std::string, double> progress;  // coin.ini, key → value
  std::map<std::string, int> snapshot;     // kind → count in its snapshot file
};
// Reads and checks every file: only the game's own names (and their backups), each a regular file of whole
// lines, every value a finite number; the progress file with exactly its keys; every snapshot file with its
// count and every position below it. After a clean quit no temporary file or journal may be left.
SaveFolder CheckSaveFolder(const std::string& dir, bool after_clean_quit);

}  // namespace bot
