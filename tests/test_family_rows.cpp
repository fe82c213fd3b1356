// The lists made from the families: the snapshot rows and the book's boss page. The order the game's
// files and pages have always had is typed here, not read from the kind list; a member added later
// must find its row too, wherever the kind list puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game_world.h"
#include "state/snapshot_rows.h"

namespace frog {
namespace {

using namespace kind;

// The kinds of `all` that are among `known`, in the order of `all`.
std::vector<rt::KindId> Among(const std::vector<rt::KindId>& all, const std::vector<rt::KindId>& known) {
  std::vector<rt::KindId> out;
  for (rt::KindId k : all) {
    if (std::find(known.begin(), known.end(), k) != known.end()) out.push_back(k);
  }
  return out;
}

TEST(FamilyRows, TheSnapshotRowsAreEveryEnemyAndFrogThenTokensAndTheJewelInTheLoadersOrder) {
  const std::vector<rt::KindId> enemies = {
      ob_flyz,   ob_fly2,    ob_fly5,    ob_fly6,     ob_mousez,  ob_mouse2,  ob_mouse5,   ob_mouse6,  ob_mouse7z,
      ob_mouse8, ob_mouse11, ob_mouse12, ob_mouse19z, ob_mouse20, ob_mouse23, ob_mouse24,  ob_mushroom, ob_warrior,
      ob_dragon, ob_reptile, ob_wizard,  ob_mage,     ob_warrior2, ob_paladin, ob_mimic,   ob_bowman,
  };
  const std::vector<rt::KindId> frogs = {ob_frog, ob_frog2, ob_frog3, ob_frog4, ob_frog5, ob_frog6, ob_frog7};
  std::vector<rt::KindId> rows_of[3];
  for (const SnapshotRow& row : kSnapshotRows) rows_of[static_cast<int>(row.pair)].push_back(row.kind);
  const auto& enemy_rows = rows_of[static_cast<int>(SnapshotPair::kEnemy)];
  const auto& frog_rows = rows_of[static_cast<int>(SnapshotPair::kFrog)];
  EXPECT_EQ(Among(enemy_rows, enemies), enemies);
  EXPECT_EQ(Among(frog_rows, frogs), frogs);
  ASSERT_GE(frog_rows.size(), 2u);
  EXPECT_EQ(std::vector<rt::KindId>(frog_rows.end() - 2, frog_rows.end()),
            (std::vector<rt::KindId>{ob_boss_killhonor, ob_bosskillmineral}))
      << "the boss tokens follow the frogs";
  EXPECT_EQ(rows_of[static_cast<int>(SnapshotPair::kJewel)], std::vector<rt::KindId>{ob_jewjew});
  EXPECT_EQ(kSnapshotRows.back().kind, ob_jewjew);
  // Enemies first, then frogs, then the jewel, each kind of the two families once and with its pair.
  for (std::size_t i = 0; i < kSnapshotRows.size(); ++i) {
    EXPECT_EQ(kSnapshotRows[i].pair, i < enemy_rows.size()                    ? SnapshotPair::kEnemy
                                     : i < enemy_rows.size() + frog_rows.size() ? SnapshotPair::kFrog
                                                                                : SnapshotPair::kJewel)
        << i;
  }
  for (rt::KindId k = 0; k < kCount; ++k) {
    if (kIsFamily[k]) continue;
    const auto& rows = IsA(k, ob_anyenemy) ? enemy_rows : frog_rows;
    const long want = IsA(k, ob_anyenemy) || IsA(k, ob_anyfrog) ? 1 : 0;
    if (want == 0 && (k == ob_boss_killhonor || k == ob_bosskillmineral)) continue;
    EXPECT_EQ(std::count(rows.begin(), rows.end(), k), want) << kNames[k];
  }
}

class BossPage : public testing::GameTest {};

TEST_F(BossPage, HoldsEveryBossCardOnceMadeInTheBooksOrder) {
  world_.EnterRoomNow(kRoomBook);
  Frames(1);
  std::vector<rt::KindId> made;
  for (const rt::Instance* card : world_.List(ob_anybosscard)) made.push_back(card->kind());
  const std::vector<rt::KindId> book_order = {ob_bossmushroom, ob_bosswarrior,  ob_bossdragon,  ob_bossreptile,
                                              ob_bosswizard,   ob_bossmage,     ob_bosswarrior2, ob_bosspaladin,
                                              ob_bossmimic,    ob_bossbowman};
  EXPECT_EQ(Among(made, book_order), book_order);
  for (rt::KindId card : Members<ob_anybosscard>()) {
    EXPECT_EQ(std::count(made.begin(), made.end(), card), 1) << kNames[card];
  }
  EXPECT_EQ(made.size(), Members<ob_anybosscard>().size());
}

}  // namespace
}  // namespace frog
