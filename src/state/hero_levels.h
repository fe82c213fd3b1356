// The hero's ten levels, one row each: everything that follows the current `uplevel`.
#pragma once

#include <array>

#include "common/kinds.h"

namespace frog::combat {

// A falling figure of the level-up show: its kind and the band its x is drawn from.
struct ShowFigure {
  rt::KindId kind;
  double left, right;
};

struct HeroLevel {
  std::array<rt::KindId, 2> monsters;  // what one spawn of a wave creates; the second is kNone below level 4
  rt::KindId boss;                     // what the boss choice summons
  const char* rank_name;               // the banner's first page
  double rank_x;
  double penalty_honor;  // honour lost when the mine is ruined at this level
  int penalty_items;
  double promotion_honor;        // honour needed and paid to leave this level; 0 at the top
  const char* promotion_line;    // the ghost's line that names that price
  const char* boss_reward_text;  // the boss's reward text
  std::array<ShowFigure, 3> figures;  // dropped by the level-up show on reaching this level
};

using namespace kind;
inline constexpr auto kHeroLevels = std::to_array<HeroLevel>({
    {{ob_flyz, kNone}, ob_mushroom, "햇병아리", 130, 30, 3, 450, "전직은 450킬입니다.", "+1만개",
     {{{kNone, 0, 0}, {kNone, 0, 0}, {kNone, 0, 0}}}},
    {{ob_fly2, kNone}, ob_warrior, "새내기", 100, 60, 5, 700, "전직은 700킬입니다.", "+2만개",
     {{{ob_warriorshow1, 500, 850}, {ob_fly1show1, 100, 500}, {kNone, 0, 0}}}},
    {{ob_fly5, kNone}, ob_dragon, "초보모험가", 100, 110, 7, 1000, "전직은 1000킬입니다.", "+3만개",
     {{{ob_dragonshow2, 500, 850}, {ob_fly5show2, 100, 500}, {kNone, 0, 0}}}},
    {{ob_fly6, kNone}, ob_reptile, "중수모험가", 100, 170, 10, 1300, "전직은 1300킬입니다.", "+10만개",
     {{{ob_reptileshow3, 500, 850}, {ob_fly6show3, 100, 500}, {kNone, 0, 0}}}},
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
    {{ob_mouse23, ob_mouse24}, ob_warrior2, "용사", 130, 600, 30, 0, nullptr, "+100만개",
     {{{ob_warrior2show9, 600, 850}, {ob_mouse23show9, 100, 300}, {ob_mouse24show9, 300, 600}}}},
});
inline constexpr int kLevelCount = static_cast<int>(kHeroLevels.size());
inline constexpr int kTopLevel = kLevelCount - 1;

// Every monster kind is sent by exactly one level, and so is every boss kind.
constexpr bool EachEnemyHasOneLevel() {
  for (rt::KindId k = 0; k < kCount; ++k) {
    if (kIsFamily[k] || !IsA(k, ob_anyenemy)) continue;
    int n = 0;
    for (const HeroLevel& level : kHeroLevels) {
      n += level.monsters[0] == k || level.monsters[1] == k || level.boss == k;
    }
    if (n != 1) return false;
  }
  return true;
}
static_assert(EachEnemyHasOneLevel(), "each monster and boss kind belongs to one hero level");

// The row of a level read from the record: the nearest level outside 0..9.
const HeroLevel& LevelRow(double uplevel);
// The row of a whole level 0..9, or nullptr: a wave outside the table spawns nothing.
const HeroLevel* ExactLevelRow(double uplevel);

// The kinds of a level in rising priority: its monsters, then its boss. The waves send the monsters,
// the arrows aim at the last kind that has an instance, the enemy saver writes all of them.
int LevelKinds(const HeroLevel& level, std::array<rt::KindId, 3>& out);

// The level that sends a monster or boss kind; -1 for other kinds.
int LevelOf(rt::KindId enemy);

}  // namespace frog::combat

namespace frog::combat {

// Every figure kind falls in the show of exactly one level.
constexpr bool EachFigureHasOneLevel() {
  for (rt::KindId k = 0; k < kind::kCount; ++k) {
    if (kind::kIsFamily[k] || !kind::IsA(k, kind::ob_anyfigure)) continue;
    int n = 0;
    for (const HeroLevel& level : kHeroLevels) {
      for (const ShowFigure& f : level.figures) n += f.kind == k;
    }
    if (n != 1) return false;
  }
  return true;
}
static_assert(EachFigureHasOneLevel(), "each figure of the level-up show belongs to one level");

}  // namespace frog::combat
