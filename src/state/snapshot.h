// Saving and loading the live instances of the snapshotted kinds, one file a kind.
#pragma once

#include "runtime/file_store.h"
#include "runtime/world.h"
#include "state/snapshot_rows.h"

namespace frog {

// The most instances of one kind that a snapshot holds. No real game comes near it (a thousand of
// the top frog is kept whole); it bounds what a damaged or hostile file can make the game create.
inline constexpr int kMaxSnapshotCount = 2000;

// A coordinate from a file is held within this much either way: far off every screen, and still finite
// after any motion (1e308 would overflow to infinity on the first step and never come back).
inline constexpr double kMostSnapshotCoordinate = 10000;

// The count a file's value stands for: a whole number from 0 to kMaxSnapshotCount, the nearest one
// for anything else, 0 for what is no number.
int SnapshotCount(double stored);

// Writes the kind's living instances (at most kMaxSnapshotCount) in creation order.
void SaveSnapshot(rt::World& world, rt::FileStore& files, rt::KindId kind);
// Removes every instance of the kind silently, then creates the file's instances at their places (held
// within kMostSnapshotCoordinate), each running its creation behaviour and marked to outlive room changes.
void LoadSnapshot(rt::World& world, rt::FileStore& files, rt::KindId kind);

// Takes the first instance that the kind's file keeps at (x, y) out of the file, the later ones moving up
// one place: for a reward that paid where no saver runs, or after this frame's save, so that the field's
// loader cannot bring it back to pay again. Nothing happens when the file keeps none there.
void ForgetSaved(rt::World& world, rt::KindId kind, double x, double y);

// The frogs' files with a count of 0, for the full reset in a room whose savers do not run.
void ClearFrogSnapshots(rt::FileStore& files);

}  // namespace frog
