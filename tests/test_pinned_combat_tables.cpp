// The combat tables as the game's design states them, typed out here row by row: the monsters, the
// damage of arrows, stones and fire, the bosses and their rewards, the hero's levels, the rank banner and
// the arrow looks. A value changed in a code table fails here with its row and column.
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>

#include "combat/banner_tables.h"
#include "state/boss_tables.h"
#include "combat/damage_tables.h"
#include "state/hero_levels.h"
#include "combat/monster_tables.h"
#include "combat/skill_tables.h"
#include "pinned_rows.h"

namespace frog {
namespace {

using namespace kind;
using testing::FindRow;
using testing::NameOf;

// Compares the combat tables with expected values typed out by hand, so a change of balance has to
// be made in two places on purpose. Each table's length is asserted before its rows are compared,
// which catches an added row and keeps the indexing in range. Monsters, honour texts and bosses
// are looked up by kind, so their order in the code is free; tables indexed by level, tier or page
// are compared by position, so there the order counts. A label in `where` carries the row into the
// failure message.
struct MonsterWant {
  rt::KindId kind;
  // Not a column of the monster table: it is checked against combat::LevelOf, and the hero level
  // rows further down state the same pairing from the other side.
  int level;
  // Walk speed is in pixels a frame and animation is the sprite's image_speed; honour is what one
  // kill adds to gs.honor.
  double full_health, walk_speed, animation, honour;
  rt::KindId honour_text;
  // Taken from gs.hpmine when the monster touches the mine: ob_mouse24 brings 300 down to 258.
  double mine_damage;
  rt::KindId coin;
  double coin_pays;
  rt::KindId coin_text;
  // Typed apart from coin_pays, and no check here ties the two together. A new payout needs new
  // words as well, or the player reads one sum and gets another.
  const char* coin_words;
};

// Levels 0 to 3 send one monster each and levels 4 to 9 send two, which makes 4 + 12 = 16 rows.
TEST(PinnedTables, Monsters) {
  // clang-format off
  const MonsterWant want[] = {
      {ob_flyz,     0,  10, 2.5, 0.5,  1, ob_leaftext,      12, ob_enemycoin,    500, ob_manytext1,  "+500개"},
      {ob_fly2,     1,  16, 2.5, 0.5,  1, ob_leaftext,      14, ob_enemycoin2,   550, ob_manytext2,  "+550개"},
      {ob_fly5,     2,  22, 2.5, 0.5,  1, ob_leaftext,      16, ob_enemycoin3,   600, ob_manytext3,  "+600개"},
      {ob_fly6,     3,  30, 2.5, 0.5,  1, ob_leaftext,      18, ob_enemycoin4,   700, ob_manytext4,  "+700개"},
      {ob_mousez,   4,  38, 2.7, 0.8,  1, ob_leaftext,      20, ob_enemycoin5,  1000, ob_manytext5,  "+1000개"},
      {ob_mouse2,   4,  43, 2.7, 0.8,  2, ob_manytext,      22, ob_enemycoin6,  1100, ob_manytext6,  "+1100개"},
      {ob_mouse5,   5,  50, 2.7, 0.8,  2, ob_manytext,      24, ob_enemycoin7,  1200, ob_manytext7,  "+1200개"},
      {ob_mouse6,   5,  59, 2.7, 0.8,  2, ob_manytext,      26, ob_enemycoin8,  1300, ob_manytext8,  "+1300개"},
      {ob_mouse7z,  6,  67, 2,   0.35, 2, ob_manytext,      28, ob_enemycoin9,  2000, ob_manytext9,  "+2000개"},
      {ob_mouse8,   6,  74, 2,   0.35, 2, ob_manytext,      30, ob_enemycoin10, 2500, ob_manytext10, "+2500개"},
      {ob_mouse11,  7,  80, 2,   0.35, 2, ob_manytext,      32, ob_enemycoin11, 3000, ob_manytext11, "+3000개"},
      {ob_mouse12,  7,  87, 2,   0.35, 3, ob_frogsleeptext, 34, ob_enemycoin12, 3500, ob_manytext12, "+3500개"},
      {ob_mouse19z, 8,  93, 2.5, 0.5,  3, ob_frogsleeptext, 36, ob_enemycoin13, 4000, ob_manytext13, "+4000개"},
      {ob_mouse20,  8, 100, 2.5, 0.5,  3, ob_frogsleeptext, 38, ob_enemycoin14, 5000, ob_manytext14, "+5000개"},
      {ob_mouse23,  9, 106, 2.5, 0.5,  3, ob_frogsleeptext, 40, ob_enemycoin15, 6000, ob_manytext15, "+6000개"},
      {ob_mouse24,  9, 110, 2.5, 0.5,  3, ob_frogsleeptext, 42, ob_enemycoin16, 7000, ob_manytext16, "+7000개"},
  };
  // clang-format on
  ASSERT_EQ(combat::kMonsters.size(), std::size(want));
  for (const MonsterWant& w : want) {
    const std::string where = NameOf(w.kind);
    const combat::MonsterRow* got = FindRow(combat::kMonsters, &combat::MonsterRow::kind, w.kind);
    // ASSERT ends the whole test here, because the checks below read through the pointer; the rows
    // after a missing one go unchecked until it is back.
    ASSERT_NE(got, nullptr) << where << " has no row";
    EXPECT_EQ(combat::LevelOf(w.kind), w.level) << where << ": the hero level that sends it";
    PIN(*got, w, full_health, where);
    PIN(*got, w, walk_speed, where);
    PIN(*got, w, animation, where);
    PIN(*got, w, honour, where);
    PIN_KIND(*got, w, honour_text, where);
    PIN(*got, w, mine_damage, where);
    PIN_KIND(*got, w, coin, where);
    PIN(*got, w, coin_pays, where);
    PIN_KIND(*got, w, coin_text, where);
    PIN_TEXT(*got, w, coin_words, where);
  }
}

// The words belong to the text's kind, not to the monster, so they have to agree with the honour
// column above: ob_mouse12 pays 3 and names ob_frogsleeptext, which says +3.
TEST(PinnedTables, HonourTexts) {
  const struct {
    rt::KindId kind;
    const char* words;
  } want[] = {{ob_leaftext, "+1"}, {ob_manytext, "+2"}, {ob_frogsleeptext, "+3"}};
  ASSERT_EQ(combat::kHonourTexts.size(), std::size(want));
  for (const auto& w : want) {
    const combat::HonourTextRow* got = FindRow(combat::kHonourTexts, &combat::HonourTextRow::kind, w.kind);
    ASSERT_NE(got, nullptr) << NameOf(w.kind) << " has no row";
    PIN_TEXT(*got, w, words, NameOf(w.kind));
  }
}

// Neither curve is a plain formula. Arrows gain 0.5 a level up to 8 at level 14, then jump to 10
// and end at 20; stones gain 2 or 3 a level up to 40 at level 15, then 10 a level.
TEST(PinnedTables, ArrowAndStoneDamageByLevel) {
  const double arrow[] = {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 6.5, 7, 7.5, 8, 10, 12, 14, 16, 20};
  const double stone[] = {3, 5, 7, 10, 12, 15, 17, 20, 22, 25, 27, 30, 32, 35, 37, 40, 50, 60, 70, 80};
  ASSERT_EQ(combat::kArrowDamage.size(), std::size(arrow));
  ASSERT_EQ(combat::kStoneDamage.size(), std::size(stone));
  // One index walks both lists, bounded by the arrow list. This works because both have 20
  // entries, so a new level has to be added to both.
  for (size_t level = 0; level < std::size(arrow); ++level) {
    EXPECT_EQ(combat::kArrowDamage[level], arrow[level]) << "arrow damage at uparrow " << level;
    EXPECT_EQ(combat::kStoneDamage[level], stone[level]) << "stone damage at upstone " << level;
  }
}

// Speed comes first in each pair, then loss. A burning monster moves at this speed in place of its
// walk speed and loses this much health a frame: at firedamage 4, ob_flyz goes from 10 to 9.3 in
// one frame.
TEST(PinnedTables, BurnByFireLevel) {
  const combat::Burn want[] = {{0.9, 0.033}, {0.8, 0.069}, {0.7, 0.14}, {0.6, 0.3}, {0.5, 0.7}};
  ASSERT_EQ(combat::kBurns.size(), std::size(want));
  for (size_t level = 0; level < std::size(want); ++level) {
    const std::string where = "burn at firedamage " + std::to_string(level);
    PIN(combat::kBurns[level], want[level], speed, where);
    PIN(combat::kBurns[level], want[level], loss, where);
  }
  // The tint is more than a look: a monster given this exact colour burns, so the value is part of
  // the rules.
  EXPECT_EQ(combat::kBurnTint.r, 255);
  EXPECT_EQ(combat::kBurnTint.g, 42);
  EXPECT_EQ(combat::kBurnTint.b, 0);
}

struct BossWant {
  rt::KindId kind;
  // Compared with combat::LevelOf, like the monsters' level; the ten bosses take levels 0 to 9,
  // one each.
  int level;
  double full_health, walk_speed, animation;
  int attack_frame;
  double mine_damage, hurt_speed, explosion_dx, explosion_dy;
  int honour_tokens;
  // Picks the worth of an honour token, 10 at frame 0 and 20 at frame 1. Five tokens of ob_paladin
  // at frame 1 are worth 100, more than its count suggests beside the 11 tokens of ob_mimic, worth
  // 110.
  int honour_frame;
  int mineral_tokens;
  // Sets what one mineral token is worth, so the reward is count times worth: ob_mushroom drops 10
  // at 1000, which makes the 10000 that its reward text announces.
  combat::TokenLook mineral_look;
  // Both follow the level in these rows: levelupboss is level + 1 and killachive is 30 + 10 *
  // level, so level 9 has 10 and 120.
  double levelupboss, killachive;
  rt::KindId card;
  // The cards stand 289 apart except for two gaps of 291, after ob_mushroom and after ob_mage, so
  // the offset cannot be computed from the level.
  double card_dx;
};

TEST(PinnedTables, Bosses) {
  using combat::TokenLook;
  // clang-format off
  const BossWant want[] = {
      {ob_mushroom, 0,  300, 2,   1,   6,  20, 1.2, 60, 100,  6, 0, 10, TokenLook::kOne,      1,  30, ob_bossmushroom,  -26},
      {ob_warrior,  1,  500, 1.3, 0.5, 4,  25, 1,   20, -20,  8, 0, 20, TokenLook::kOne,      2,  40, ob_bosswarrior,   265},
      {ob_dragon,   2,  700, 1.3, 0.5, 6,  30, 1,   20, -20, 10, 0, 30, TokenLook::kOne,      3,  50, ob_bossdragon,    554},
      {ob_reptile,  3, 1000, 1.3, 0.5, 5,  40, 1,   20, -20, 12, 0, 10, TokenLook::kTen,      4,  60, ob_bossreptile,   843},
      {ob_wizard,   4, 1300, 1,   0.5, 4,  65, 1,   20, -20, 14, 0, 20, TokenLook::kTen,      5,  70, ob_bosswizard,   1132},
      {ob_mage,     5, 1800, 1.3, 0.5, 4,  70, 1,   20, -20, 16, 0, 30, TokenLook::kTen,      6,  80, ob_bossmage,     1421},
      {ob_bowman,   6, 2300, 1,   0.5, 3,  80, 1.5, 20, -20, 18, 0,  5, TokenLook::kHundred,  7,  90, ob_bossbowman,   1712},
      {ob_paladin,  7, 2600, 1.3, 0.5, 3,  90, 1,   20, -20,  5, 1,  6, TokenLook::kHundred,  8, 100, ob_bosspaladin,  2001},
      {ob_mimic,    8, 2900, 1,   0.5, 3,  95, 1,   20, -20, 11, 0,  8, TokenLook::kHundred,  9, 110, ob_bossmimic,    2290},
      {ob_warrior2, 9, 3300, 1.3, 0.5, 3, 100, 1,   20, -20,  6, 1, 10, TokenLook::kHundred, 10, 120, ob_bosswarrior2, 2579},
  };
  // clang-format on
  ASSERT_EQ(combat::kBosses.size(), std::size(want));
  for (const BossWant& w : want) {
    const std::string where = NameOf(w.kind);
    const combat::BossRow* got = FindRow(combat::kBosses, &combat::BossRow::kind, w.kind);
    ASSERT_NE(got, nullptr) << where << " has no row";
    EXPECT_EQ(combat::LevelOf(w.kind), w.level) << where << ": the hero level that summons it";
    // Each look is the kind's name without "ob_", after "spr_", with the look's letter.
    const std::string look = "spr_" + where.substr(3);
    // ob_mushroom gives spr_mushroomi here, then spr_mushrooma and spr_mushroomh. Renaming a boss
    // kind therefore means renaming its three sprites too. Making a std::string of the table's
    // value compares characters, not addresses.
    EXPECT_EQ(std::string(got->walk_look), look + "i") << where << ": walk_look";
    EXPECT_EQ(std::string(got->attack_look), look + "a") << where << ": attack_look";
    EXPECT_EQ(std::string(got->hurt_look), look + "h") << where << ": hurt_look";
    PIN(*got, w, full_health, where);
    PIN(*got, w, walk_speed, where);
    PIN(*got, w, animation, where);
    PIN(*got, w, attack_frame, where);
    PIN(*got, w, mine_damage, where);
    PIN(*got, w, hurt_speed, where);
    PIN(*got, w, explosion_dx, where);
    PIN(*got, w, explosion_dy, where);
    PIN(*got, w, honour_tokens, where);
    PIN(*got, w, honour_frame, where);
    PIN(*got, w, mineral_tokens, where);
    // Cast to int so that a failure prints a number for the enum.
    EXPECT_EQ(static_cast<int>(got->mineral_look), static_cast<int>(w.mineral_look)) << where << ": mineral_look";
    PIN(*got, w, levelupboss, where);
    PIN(*got, w, killachive, where);
    PIN_KIND(*got, w, card, where);
    PIN(*got, w, card_dx, where);
  }
}

// Compared by position, since a row's place is the look it stands for: one, ten and a hundred
// thousand in that order. Swapping two rows would change the payout of each boss that uses them.
TEST(PinnedTables, BossTokens) {
  const combat::TokenLookRow want[] = {{"spr_bosscoin1", 1000}, {"spr_bosscoin2", 10000}, {"spr_bosscoin3", 100000}};
  ASSERT_EQ(combat::kTokenLooks.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    const std::string where = "mineral token look " + std::to_string(i);
    PIN_TEXT(combat::kTokenLooks[i], want[i], sprite, where);
    PIN(combat::kTokenLooks[i], want[i], worth, where);
  }
  EXPECT_EQ(combat::kHonourTokenWorth[0], 10) << "honour token at frame 0";
  EXPECT_EQ(combat::kHonourTokenWorth[1], 20) << "honour token at frame 1";
}

struct LevelWant {
  // The second entry is kNone at levels 0 to 3, where a single kind of monster comes.
  std::array<rt::KindId, 2> monsters;
  rt::KindId boss;
  const char* rank_name;
  double rank_x;
  double penalty_honor;
  int penalty_items;
  // The price in honour of the next rank; 0 at the top level goes together with a null
  // promotion_line.
  double promotion_honor;
  const char* promotion_line;
  // Has to agree with the boss's tokens: ob_warrior2 drops 10 worth 100000 each, and level 9
  // announces the million.
  const char* boss_reward_text;
  std::array<combat::ShowFigure, 3> figures;
};

// The row number is the hero's level, so rows are compared by index and cannot be reordered.
TEST(PinnedTables, HeroLevels) {
  // Unused slots are spelled out, so a figure that turns up in a slot meant to be empty fails the
  // test.
  constexpr combat::ShowFigure kNoFigure{kNone, 0, 0};
  // clang-format off
  const LevelWant want[] = {
      {{ob_flyz, kNone}, ob_mushroom, "햇병아리", 130, 30, 3, 450, "전직은 450킬입니다.", "+1만개",
       {kNoFigure, kNoFigure, kNoFigure}},
      {{ob_fly2, kNone}, ob_warrior, "새내기", 100, 60, 5, 700, "전직은 700킬입니다.", "+2만개",
       {{{ob_warriorshow1, 500, 850}, {ob_fly1show1, 100, 500}, kNoFigure}}},
      {{ob_fly5, kNone}, ob_dragon, "초보모험가", 100, 110, 7, 1000, "전직은 1000킬입니다.", "+3만개",
       {{{ob_dragonshow2, 500, 850}, {ob_fly5show2, 100, 500}, kNoFigure}}},
      {{ob_fly6, kNone}, ob_reptile, "중수모험가", 100, 170, 10, 1300, "전직은 1300킬입니다.", "+10만개",
       {{{ob_reptileshow3, 500, 850}, {ob_fly6show3, 100, 500}, kNoFigure}}},
      {{ob_mousez, ob_mouse2}, ob_wizard, "고수모험가", 100, 230, 12, 2100, "전직은 2천100킬입니다.", "+20만개",
       {{{ob_wizardshow4, 600, 850}, {ob_mousezshow4, 100, 300}, {ob_mouse2show4, 300, 600}}}},
      {{ob_mouse5, ob_mouse6}, ob_mage, "탐험자", 100, 310, 15, 4500, "전직은 4천500킬입니다.", "+30만개",
       {{{ob_mageshow5, 600, 850}, {ob_mouse5show5, 100, 300}, {ob_mouse6show5, 300, 600}}}},
      {{ob_mouse7z, ob_mouse8}, ob_bowman, "신뢰자", 100, 380, 17, 8000, "전직은 8천킬이에요.", "+50만개",
       {{{ob_bowmanshow6, 600, 850}, {ob_mouse8show6, 100, 300}, {ob_mouse7zshow6, 300, 600}}}},
      {{ob_mouse11, ob_mouse12}, ob_paladin, "무력가", 130, 440, 20, 10000, "전직은 1만킬입니다!", "+60만개",
       {{{ob_paladinshow7, 600, 850}, {ob_mouse11show7, 100, 300}, {ob_mouse12show7, 300, 600}}}},
      {{ob_mouse19z, ob_mouse20}, ob_mimic, "영웅", 130, 500, 25, 20000, "마지막.2만킬입니다!", "+80만개",
       {{{ob_mimicshow8, 600, 850}, {ob_mouse19zshow8, 100, 300}, {ob_mouse20show8, 300, 600}}}},
      // The top level: nothing left to pay for, so no price and no price line.
      {{ob_mouse23, ob_mouse24}, ob_warrior2, "용사", 130, 600, 30, 0, nullptr, "+100만개",
       {{{ob_warrior2show9, 600, 850}, {ob_mouse23show9, 100, 300}, {ob_mouse24show9, 300, 600}}}},
  };
  // clang-format on
  ASSERT_EQ(combat::kHeroLevels.size(), std::size(want));
  for (size_t level = 0; level < std::size(want); ++level) {
    const combat::HeroLevel& got = combat::kHeroLevels[level];
    const LevelWant& w = want[level];
    const std::string where = "level " + std::to_string(level);
    for (size_t i = 0; i < 2; ++i) {
      // Names are compared in place of raw kinds, so a failure is readable. Kind kNone passes
      // through NameOf as well, at levels 0 to 3.
      EXPECT_EQ(NameOf(got.monsters[i]), NameOf(w.monsters[i])) << where << ": monster " << i;
    }
    PIN_KIND(got, w, boss, where);
    PIN_TEXT(got, w, rank_name, where);
    PIN(got, w, rank_x, where);
    PIN(got, w, penalty_honor, where);
    PIN(got, w, penalty_items, where);
    PIN(got, w, promotion_honor, where);
    // At level 9 both sides are null. Elsewhere the line repeats promotion_honor in words, 2100 as
    // 2천100, so a new price needs a new line.
    PIN_TEXT(got, w, promotion_line, where);
    PIN_TEXT(got, w, boss_reward_text, where);
    // Slots are compared in order, and that order need not follow the monsters array: level 6
    // lists ob_mouse7z first there, but its first monster figure is ob_mouse8show6, on the left.
    for (size_t i = 0; i < 3; ++i) {
      const std::string figure = where + " figure " + std::to_string(i);
      PIN_KIND(got.figures[i], w.figures[i], kind, figure);
      PIN(got.figures[i], w.figures[i], left, figure);
      PIN(got.figures[i], w.figures[i], right, figure);
    }
  }
}

// Page i is the text for step i of an upgrade, so the list lengths, 5, 5, 17 and 5, also pin how
// many steps have a page.
TEST(PinnedTables, RankBannerPages) {
  const char* const fire[] = {"공격력1/s", "공격력2/s", "공격력4/s", "공격력8/s", "공격력20/s"};
  // These pages carry their own x: the longer last text starts at 120, 7 left of the others.
  const combat::PlacedText mine[] = {{"1단계", 127}, {"2단계", 127}, {"3단계", 127}, {"4단계", 127}, {"5단계(만렙)", 120}};
  const char* const ore[] = {"120개", "170개", "210개", "250개", "300개", "330개", "360개", "400개", "450개",
                             "480개", "520개", "550개", "580개", "610개", "640개", "670개", "777개(만렙)"};
  const char* const axe[] = {"속도100%", "속도133%", "속도166%", "속도216%", "속도266%(만렙)"};
  ASSERT_EQ(combat::kFireTexts.size(), std::size(fire));
  ASSERT_EQ(combat::kMineStageTexts.size(), std::size(mine));
  ASSERT_EQ(combat::kOreYieldTexts.size(), std::size(ore));
  ASSERT_EQ(combat::kAxeSpeedTexts.size(), std::size(axe));
  // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
  for (size_t i = 0; i < std::size(fire); ++i) EXPECT_STREQ(combat::kFireTexts[i], fire[i]) << "fire page " << i;
  for (size_t i = 0; i < std::size(mine); ++i) {
    const std::string where = "mine stage page " + std::to_string(i);
    PIN_TEXT(combat::kMineStageTexts[i], mine[i], text, where);
    PIN(combat::kMineStageTexts[i], mine[i], x, where);
  }
  for (size_t i = 0; i < std::size(ore); ++i) EXPECT_STREQ(combat::kOreYieldTexts[i], ore[i]) << "ore page " << i;
  for (size_t i = 0; i < std::size(axe); ++i) EXPECT_STREQ(combat::kAxeSpeedTexts[i], axe[i]) << "axe page " << i;
  // Ore and axe pages have one x for the whole list, unlike the mine stages with theirs in each
  // row.
  EXPECT_EQ(combat::kOreYieldX, 128);
  EXPECT_EQ(combat::kAxeSpeedX, 122);
  EXPECT_EQ(combat::kPageTextX, 120) << "the arrow, stone and fire pages";
  EXPECT_EQ(combat::kPageY, 140);
  EXPECT_STREQ(combat::kLookingLine, "마녀는 어디에?");
  EXPECT_STREQ(combat::kTouchMeLine, "달성했다면 터치미!");
  EXPECT_STREQ(combat::kTopGreeting, "용사님 안녕하세요?");
  EXPECT_STREQ(combat::kTopThinking, "음..");
  EXPECT_STREQ(combat::kTopCheers, "축하드립니다!");
}

// The numbers in the sprite names do not run in step: tier 1 pairs spr_skill3 with spr_skillgo2,
// so a name cannot be derived from its tier.
TEST(PinnedTables, ArrowLooksAndVolleys) {
  const combat::ArrowLook want[] = {
      {"spr_skill", "spr_skillef", "spr_skillgo"},
      {"spr_skill3", "spr_skill3ef", "spr_skillgo2"},
      {"spr_skill4", "spr_skill4ef", "spr_skillgo3"},
      {"spr_skill5", "spr_skill5ef", "spr_skillgo4"},
  };
  ASSERT_EQ(combat::kArrowLooks.size(), std::size(want));
  for (size_t tier = 0; tier < std::size(want); ++tier) {
    const std::string where = "arrow look tier " + std::to_string(tier);
    PIN_TEXT(combat::kArrowLooks[tier], want[tier], arrow, where);
    PIN_TEXT(combat::kArrowLooks[tier], want[tier], flash, where);
    PIN_TEXT(combat::kArrowLooks[tier], want[tier], button, where);
  }
  // Four looks of 5 levels cover the 20 levels of arrow damage. Level 12 falls in tier 2 and shows
  // spr_skill4; more levels would need another look.
  EXPECT_EQ(combat::kLevelsPerArrowLook, 5) << "tiers of uparrow 0-4, 5-9, 10-14, 15-19";
  const int arrows[] = {3, 4, 5, 6};
  ASSERT_EQ(combat::kArrowsPerTap.size(), std::size(arrows));
  for (size_t n = 0; n < std::size(arrows); ++n) {
    // The count is uparrownumber + 3, so the lowest step, 0, already shoots three arrows.
    EXPECT_EQ(combat::kArrowsPerTap[n], arrows[n]) << "arrows per tap at uparrownumber " << n;
  }
}

}  // namespace
}  // namespace frog
