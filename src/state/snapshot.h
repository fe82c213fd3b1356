// Saving and loading the live instances of the snapshotted kinds, one file a kind.
#pragma once

#include "runtime/file_store.h"
#include "runtime/world.h"
#include "state/snapshot_rows.h"

namespace frog {

// What the snapshot files may bring back is bounded by what play can make, with room to spare, so that
// an edited or hostile folder cannot crowd the field past what a frame can carry:
// - a monster kind: 256. A level-9 wave spawns one of each of its two kinds first after 13 to 20 frames,
//   then every 15 to 25, for 59 seconds (1770 frames): at most 118 of a kind (91 in a measured wave),
//   even if none ever reached the mine. Every one does, and with every monster burning at the slowest
//   pace from its first step, at most 30 of a kind stood at once.
// - a boss kind: 24, four times the six bosses of the busiest fight (each summon brings two).
// - a frog below the top: 8. Every buy and every merge press merges a pair on each rung, so a rung below
//   the top holds one frog at most.
// - the top frog: 1000. It takes 64 frogs bought at up to 10,000 mineral money each. The bot's whole game
//   to rank 9 (3.5 hours) ends with 3.3억 unspent, some 520 top frogs more; late in the game the mine and
//   the waves earn about 200 of them an hour.
// - honour tokens: 256 and mineral tokens: 512. A boss leaves at most 18 and 30 of them: 108 and 180
//   for six bosses, all in flight at once.
// - field jewels: 256. One comes for every 100 leaves gathered, some 60 an hour, and stays until tapped.
// - all of them together: 2000, above the 1792 of every bound of play at once: a thousand top frogs, one
//   on each rung below, a whole level-9 wave that never left (236), six bosses, their 288 tokens and
//   256 jewels.
// What lies past a bound is dropped on load.
inline constexpr int kMaxSnapshotCount = 1000;  // the largest bound of a kind
inline constexpr int kMostCarried = 2000;       // all kinds together
// The bound of one snapshotted kind.
int SnapshotBound(rt::KindId kind);

// A coordinate from a file is held within this much either way: far off every screen, and still finite
// after any motion (1e308 would overflow to infinity on the first step and never come back).
inline constexpr double kMostSnapshotCoordinate = 10000;

// The count a file's value stands for: a whole number from 0 to kMaxSnapshotCount, the nearest one
// for anything else, 0 for what is no number.
int SnapshotCount(double stored);

// Writes the kind's living instances (at most its bound) in creation order.
void SaveSnapshot(rt::World& world, rt::FileStore& files, rt::KindId kind);
// Removes every instance of the kind silently, then creates the file's instances at their places (held
// within kMostSnapshotCoordinate), each running its creation behaviour and marked to outlive room changes:
// the first ones, up to the kind's bound and to what kMostCarried leaves beside the carried instances of
// the other kinds. Returns how many the file held past that, which are not created.
int LoadSnapshot(rt::World& world, rt::FileStore& files, rt::KindId kind);

// Takes the first instance that the kind's file keeps at (x, y) out of the file, the later ones moving up
// one place: for a reward that paid where no saver runs, or after this frame's save, so that the field's
// loader cannot bring it back to pay again. Nothing happens when the file keeps none there.
void ForgetSaved(rt::World& world, rt::KindId kind, double x, double y);

// The frogs' files with a count of 0, for the full reset in a room whose savers do not run.
void ClearFrogSnapshots(rt::FileStore& files);

}  // namespace frog
