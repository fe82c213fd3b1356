// The tables that several features share: the hero's levels and the snapshot rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "state/hero_levels.h"
#include "state/snapshot_rows.h"

namespace frog {
namespace {

using namespace kind;

// What each level sends and the enemy saver writes, as the game's design lists it level by level.
TEST(HeroLevels, EachLevelNamesItsMonstersThenItsBoss) {
  const std::vector<std::vector<rt::KindId>> want = {
      {ob_flyz, ob_mushroom},
      {ob_fly2, ob_warrior},
      {ob_fly5, ob_dragon},
      {ob_fly6, ob_reptile},
      {ob_mousez, ob_mouse2, ob_wizard},
      {ob_mouse5, ob_mouse6, ob_mage},
      {ob_mouse7z, ob_mouse8, ob_bowman},
      {ob_mouse11, ob_mouse12, ob_paladin},
      {ob_mouse19z, ob_mouse20, ob_mimic},
      {ob_mouse23, ob_mouse24, ob_warrior2},
  };
  for (int level = 0; level < combat::kLevelCount; ++level) {
    const combat::HeroLevel* row = combat::ExactLevelRow(level);
    ASSERT_EQ(row, &combat::LevelRow(level));
    std::array<rt::KindId, 3> kinds{};
    const int n = combat::LevelKinds(*row, kinds);
    EXPECT_EQ(std::vector<rt::KindId>(kinds.begin(), kinds.begin() + n), want[static_cast<size_t>(level)])
        << "level " << level;
    for (int i = 0; i < n; ++i) EXPECT_EQ(combat::LevelOf(kinds[static_cast<size_t>(i)]), level);
  }
  for (double outside : {-1.0, 10.0, 2.5, 1e300}) EXPECT_EQ(combat::ExactLevelRow(outside), nullptr) << outside;
  EXPECT_EQ(&combat::LevelRow(12), &combat::kHeroLevels[9]);
  EXPECT_EQ(combat::LevelOf(ob_frog), -1);
}

TEST(SnapshotRows, FilesAndKeysComeFromTheKindNames) {
  const struct {
    rt::KindId kind;
    const char* file;
    const char* key;
  } cases[] = {
      {ob_flyz, "flyz.ini", "ob_flyz_num"},
      {ob_mouse19z, "mouse19z.ini", "ob_mouse19z_num"},
      {ob_boss_killhonor, "boss_killhonor.ini", "ob_boss_killhonor_num"},
      {ob_frog, "frog.ini", "ob_frog_num"},
      {ob_jewjew, "jewjew.ini", "ob_jewjew_num"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SnapshotFile(c.kind), c.file);
    EXPECT_EQ(SnapshotCountKey(c.kind), c.key);
  }
  // Monsters, then bosses, then frogs and tokens, then the jewel: the loaders' order, wherever a new
  // member of a family moves the rows after it.
  const auto row_of = [](rt::KindId k) {
    return std::find_if(kSnapshotRows.begin(), kSnapshotRows.end(), [k](const SnapshotRow& r) { return r.kind == k; }) -
           kSnapshotRows.begin();
  };
  EXPECT_EQ(kSnapshotRows.front().kind, ob_flyz);
  EXPECT_EQ(row_of(ob_mushroom), MemberCount(ob_anymonster));
  EXPECT_EQ(row_of(ob_frog), MemberCount(ob_anyenemy));
  EXPECT_EQ(kSnapshotRows.back().kind, ob_jewjew);
}

}  // namespace
}  // namespace frog
