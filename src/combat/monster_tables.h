// The sixteen monsters, one row each, with the coin and the texts each leaves behind.
#pragma once

#include <array>

#include "common/kinds.h"

namespace frog::combat {

struct MonsterRow {
  rt::KindId kind;
  double full_health;
  double walk_speed;      // pixels a frame
  double animation;       // picture frames a frame
  double honour;          // added to `honor` by a kill
  rt::KindId honour_text; // "+1", "+2" or "+3"
  double mine_damage;     // taken off `hpmine` when it reaches the mine
  rt::KindId coin;
  double coin_pays;       // mineral money
  rt::KindId coin_text;
  const char* coin_words;
};

using namespace kind;
inline constexpr std::array<MonsterRow, MemberCount(ob_anymonster)> kMonsters = {{
    {ob_flyz, 10, 2.5, 0.5, 1, ob_leaftext, 12, ob_enemycoin, 500, ob_manytext1, "+500개"},
    {ob_fly2, 16, 2.5, 0.5, 1, ob_leaftext, 14, ob_enemycoin2, 550, ob_manytext2, "+550개"},
    {ob_fly5, 22, 2.5, 0.5, 1, ob_leaftext, 16, ob_enemycoin3, 600, ob_manytext3, "+600개"},
    {ob_fly6, 30, 2.5, 0.5, 1, ob_leaftext, 18, ob_enemycoin4, 700, ob_manytext4, "+700개"},
    {ob_mousez, 38, 2.7, 0.8, 1, ob_leaftext, 20, ob_enemycoin5, 1000, ob_manytext5, "+1000개"},
    {ob_mouse2, 43, 2.7, 0.8, 2, ob_manytext, 22, ob_enemycoin6, 1100, ob_manytext6, "+1100개"},
    {ob_mouse5, 50, 2.7, 0.8, 2, ob_manytext, 24, ob_enemycoin7, 1200, ob_manytext7, "+1200개"},
    {ob_mouse6, 59, 2.7, 0.8, 2, ob_manytext, 26, ob_enemycoin8, 1300, ob_manytext8, "+1300개"},
    {ob_mouse7z, 67, 2, 0.35, 2, ob_manytext, 28, ob_enemycoin9, 2000, ob_manytext9, "+2000개"},
    {ob_mouse8, 74, 2, 0.35, 2, ob_manytext, 30, ob_enemycoin10, 2500, ob_manytext10, "+2500개"},
    {ob_mouse11, 80, 2, 0.35, 2, ob_manytext, 32, ob_enemycoin11, 3000, ob_manytext11, "+3000개"},
    {ob_mouse12, 87, 2, 0.35, 3, ob_frogsleeptext, 34, ob_enemycoin12, 3500, ob_manytext12, "+3500개"},
    {ob_mouse19z, 93, 2.5, 0.5, 3, ob_frogsleeptext, 36, ob_enemycoin13, 4000, ob_manytext13, "+4000개"},
    {ob_mouse20, 100, 2.5, 0.5, 3, ob_frogsleeptext, 38, ob_enemycoin14, 5000, ob_manytext14, "+5000개"},
    {ob_mouse23, 106, 2.5, 0.5, 3, ob_frogsleeptext, 40, ob_enemycoin15, 6000, ob_manytext15, "+6000개"},
    {ob_mouse24, 110, 2.5, 0.5, 3, ob_frogsleeptext, 42, ob_enemycoin16, 7000, ob_manytext16, "+7000개"},
}};
static_assert(OneRowPerMember(kMonsters, &MonsterRow::kind, ob_anymonster), "one row for each monster kind");
static_assert(OneRowPerMember(kMonsters, &MonsterRow::coin, ob_anyenemycoin), "one row for each monster coin");
static_assert(OneRowPerMember(kMonsters, &MonsterRow::coin_text, ob_anycointext), "one row for each coin text");

// The three honour texts; the leaf and sleep-item counts show two of them too.
struct HonourTextRow {
  rt::KindId kind;
  const char* words;
};
inline constexpr std::array<HonourTextRow, MemberCount(ob_anyhonourtext)> kHonourTexts = {{
    {ob_leaftext, "+1"},
    {ob_manytext, "+2"},
    {ob_frogsleeptext, "+3"},
}};
static_assert(OneRowPerMember(kHonourTexts, &HonourTextRow::kind, ob_anyhonourtext), "one row for each honour text");

// Where monsters walk and their drops go.
inline constexpr double kWalkTargetX = -500, kWalkTargetY = 445;
inline constexpr double kHonourTextLeft = 600, kHonourTextRight = 650, kHonourTextY = 450;
inline constexpr double kExplosionDx = 20, kExplosionDy = -20;
inline constexpr double kCoinDy = -70;
inline constexpr double kCoinTextDx = 10, kCoinTextDy = -100;
inline constexpr double kCoinTextMinX = 220;  // a text made left of this shows nothing
inline constexpr double kCoinRise = 5, kCoinRiseHeight = 70;
inline constexpr double kCoinAnimation = 0.5;
inline constexpr double kMineralX = 280, kMineralY = 502, kCoinFlight = 20;
inline constexpr double kExplosionAnimation = 0.3;
inline constexpr int kExplosionLastFrame = 4;

// The health bar floats above a monster, on the screen layer.
inline constexpr double kBarHalfWidth = 30, kBarTop = -60, kBarBottom = -55;

}  // namespace frog::combat
