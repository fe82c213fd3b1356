// The kinds whose live instances on the main field are kept in snapshot files, one row each, in the
// loaders' order. The savers, the loaders and the clean-ups of the store, the book and the trade
// screen all read this one table.
#pragma once

#include <array>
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

using namespace kind;
inline constexpr std::array<SnapshotRow, 36> kSnapshotRows = {{
    {ob_flyz, SnapshotPair::kEnemy},      {ob_fly2, SnapshotPair::kEnemy},       {ob_fly5, SnapshotPair::kEnemy},
    {ob_fly6, SnapshotPair::kEnemy},      {ob_mousez, SnapshotPair::kEnemy},     {ob_mouse2, SnapshotPair::kEnemy},
    {ob_mouse5, SnapshotPair::kEnemy},    {ob_mouse6, SnapshotPair::kEnemy},     {ob_mouse7z, SnapshotPair::kEnemy},
    {ob_mouse8, SnapshotPair::kEnemy},    {ob_mouse11, SnapshotPair::kEnemy},    {ob_mouse12, SnapshotPair::kEnemy},
    {ob_mouse19z, SnapshotPair::kEnemy},  {ob_mouse20, SnapshotPair::kEnemy},    {ob_mouse23, SnapshotPair::kEnemy},
    {ob_mouse24, SnapshotPair::kEnemy},   {ob_mushroom, SnapshotPair::kEnemy},   {ob_warrior, SnapshotPair::kEnemy},
    {ob_dragon, SnapshotPair::kEnemy},    {ob_reptile, SnapshotPair::kEnemy},    {ob_wizard, SnapshotPair::kEnemy},
    {ob_mage, SnapshotPair::kEnemy},      {ob_warrior2, SnapshotPair::kEnemy},   {ob_paladin, SnapshotPair::kEnemy},
    {ob_mimic, SnapshotPair::kEnemy},     {ob_bowman, SnapshotPair::kEnemy},     {ob_frog, SnapshotPair::kFrog},
    {ob_frog2, SnapshotPair::kFrog},      {ob_frog3, SnapshotPair::kFrog},       {ob_frog4, SnapshotPair::kFrog},
    {ob_frog5, SnapshotPair::kFrog},      {ob_frog6, SnapshotPair::kFrog},       {ob_frog7, SnapshotPair::kFrog},
    {ob_boss_killhonor, SnapshotPair::kFrog}, {ob_bosskillmineral, SnapshotPair::kFrog},
    {ob_jewjew, SnapshotPair::kJewel},
}};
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
