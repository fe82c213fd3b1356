// The progress file "coin.ini": the 36 values of the record that outlive a restart, and their loader and saver.
#pragma once

#include <span>

#include "runtime/file_store.h"
#include "state/game_state.h"

namespace frog {

inline constexpr const char* kProgressFile = "coin.ini";
inline constexpr const char* kProgressSection = "data";

// The kept values in the order the saver writes them; each key is the name of its value.
std::span<const NumberField> ProgressKeys();

// Reads every key that the file holds over the record; a missing key leaves its value as it is.
void LoadProgress(rt::FileStore& files);
// Writes all 36 values, changed or not, and nothing else.
void SaveProgress(rt::FileStore& files);

}  // namespace frog
