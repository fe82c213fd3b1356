// The kinds whose live instances on the main field are kept in snapshot files, one row each, in the
// loaders' order. The savers, the loaders and the clean-ups of the store, the book and the trade
// screen all read this one table.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string>

#include "common/kinds.h"
#include "runtime/world.h"

namespace frog {

// Which saver and loader pair serves a row.
enum class SnapshotPair { kEnemy, kFrog, kJewel };

struct SnapshotRow {
  rt::KindId kind;
  SnapshotPair pair;
};

// The enemies (monsters, then bosses) and the frogs in the order of the kind list, then the two boss
// tokens and the field jewel: a new member of a family has its row without a line here.
using namespace kind;
inline constexpr auto kSnapshotRows = [] {
  constexpr auto enemies = Members<ob_anyenemy>();
  constexpr auto frogs = Members<ob_anyfrog>();
  constexpr rt::KindId tokens[] = {ob_boss_killhonor, ob_bosskillmineral};
  std::array<SnapshotRow, enemies.size() + frogs.size() + std::size(tokens) + 1> rows{};
  std::size_t i = 0;
  for (rt::KindId k : enemies) rows[i++] = {k, SnapshotPair::kEnemy};
  for (rt::KindId k : frogs) rows[i++] = {k, SnapshotPair::kFrog};
  for (rt::KindId k : tokens) rows[i++] = {k, SnapshotPair::kFrog};
  rows[i++] = {ob_jewjew, SnapshotPair::kJewel};
  return rows;
}();
static_assert(kind::EveryMemberHasOneRow(kSnapshotRows, &SnapshotRow::kind, kind::ob_anyenemy) &&
                  kind::EveryMemberHasOneRow(kSnapshotRows, &SnapshotRow::kind, kind::ob_anyfrog),
              "every monster, boss and frog kind is snapshotted, once");

// The kind's file: its name without "ob_", plus ".ini" ("flyz.ini").
std::string SnapshotFile(rt::KindId kind);
// The key of the count: the kind's full name plus "_num" ("ob_flyz_num").
std::string SnapshotCountKey(rt::KindId kind);

// Silently removes the carried field creatures of the given pairs: no destruction behaviour, no rewards.
void RemoveCarried(rt::World& world, std::initializer_list<SnapshotPair> pairs);
// All of them: what the store and the book clear on opening.
inline void RemoveAllCarried(rt::World& world) {
  RemoveCarried(world, {SnapshotPair::kEnemy, SnapshotPair::kFrog, SnapshotPair::kJewel});
}

}  // namespace frog
