// Names of the snapshot files and keys, and the clean-up of carried creatures.
#include "state/snapshot_rows.h"

#include <algorithm>

namespace frog {

std::string SnapshotFile(rt::KindId kind) {
  const std::string name = kind::kNames[kind];
  return (name.starts_with("ob_") ? name.substr(3) : name) + ".ini";
}

std::string SnapshotCountKey(rt::KindId kind) { return std::string(kind::kNames[kind]) + "_num"; }

void RemoveCarried(rt::World& world, std::initializer_list<SnapshotPair> pairs) {
  for (const SnapshotRow& row : kSnapshotRows) {
    if (std::find(pairs.begin(), pairs.end(), row.pair) != pairs.end()) world.RemoveAll(row.kind);
  }
}

}  // namespace frog
