// The ten bosses, one row each: how they walk and strike, what a kill pays, and their book cards.
#pragma once

#include <array>

#include "common/kinds.h"

namespace frog::combat {

// The three looks of a mineral token, each with its worth.
enum class TokenLook { kOne, kTen, kHundred };

struct BossRow {
  rt::KindId kind;
  // The three looks: walking, attack, hurt ("spr_mushroomi", "spr_mushrooma", "spr_mushroomh").
  const char* walk_look;
  const char* attack_look;
  const char* hurt_look;
  double full_health;
  double walk_speed;
  double animation;
  int attack_frame;    // the frame of the attack look at which the mine is struck
  double mine_damage;  // per strike
  double hurt_speed;
  double explosion_dx, explosion_dy;
  int honour_tokens;
  int honour_frame;  // 0 is worth 10, 1 is worth 20
  int mineral_tokens;
  TokenLook mineral_look;
  double levelupboss;  // set, not raised, by a kill
  double killachive;   // added by a kill
  rt::KindId card;     // the book's card of this boss
  double card_dx;      // its place on the strip
};

using namespace kind;
// clang-format off
inline constexpr std::array<BossRow, MemberCount(ob_anyboss)> kBosses = {{
    {ob_mushroom, "spr_mushroomi", "spr_mushrooma", "spr_mushroomh", 300, 2, 1, 6, 20, 1.2, 60, 100,
     6, 0, 10, TokenLook::kOne, 1, 30, ob_bossmushroom, -26},
    {ob_warrior, "spr_warriori", "spr_warriora", "spr_warriorh", 500, 1.3, 0.5, 4, 25, 1, 20, -20,
     8, 0, 20, TokenLook::kOne, 2, 40, ob_bosswarrior, 265},
    {ob_dragon, "spr_dragoni", "spr_dragona", "spr_dragonh", 700, 1.3, 0.5, 6, 30, 1, 20, -20,
     10, 0, 30, TokenLook::kOne, 3, 50, ob_bossdragon, 554},
    {ob_reptile, "spr_reptilei", "spr_reptilea", "spr_reptileh", 1000, 1.3, 0.5, 5, 40, 1, 20, -20,
     12, 0, 10, TokenLook::kTen, 4, 60, ob_bossreptile, 843},
    {ob_wizard, "spr_wizardi", "spr_wizarda", "spr_wizardh", 1300, 1, 0.5, 4, 65, 1, 20, -20,
     14, 0, 20, TokenLook::kTen, 5, 70, ob_bosswizard, 1132},
    {ob_mage, "spr_magei", "spr_magea", "spr_mageh", 1800, 1.3, 0.5, 4, 70, 1, 20, -20,
     16, 0, 30, TokenLook::kTen, 6, 80, ob_bossmage, 1421},
    {ob_bowman, "spr_bowmani", "spr_bowmana", "spr_bowmanh", 2300, 1, 0.5, 3, 80, 1.5, 20, -20,
     18, 0, 5, TokenLook::kHundred, 7, 90, ob_bossbowman, 1712},
    {ob_paladin, "spr_paladini", "spr_paladina", "spr_paladinh", 2600, 1.3, 0.5, 3, 90, 1, 20, -20,
     5, 1, 6, TokenLook::kHundred, 8, 100, ob_bosspaladin, 2001},
    {ob_mimic, "spr_mimici", "spr_mimica", "spr_mimich", 2900, 1, 0.5, 3, 95, 1, 20, -20,
     11, 0, 8, TokenLook::kHundred, 9, 110, ob_bossmimic, 2290},
    {ob_warrior2, "spr_warrior2i", "spr_warrior2a", "spr_warrior2h", 3300, 1.3, 0.5, 3, 100, 1, 20, -20,
     6, 1, 10, TokenLook::kHundred, 10, 120, ob_bosswarrior2, 2579},
}};
// clang-format on
static_assert(OneRowPerMember(kBosses, &BossRow::kind, ob_anyboss), "one row for each boss kind");
static_assert(OneRowPerMember(kBosses, &BossRow::card, ob_anybosscard), "one book card for each boss");

struct TokenLookRow {
  const char* sprite;
  double worth;  // mineral money
};
inline constexpr std::array<TokenLookRow, 3> kTokenLooks = {{
    {"spr_bosscoin1", 1000},
    {"spr_bosscoin2", 10000},
    {"spr_bosscoin3", 100000},
}};
inline constexpr std::array<double, 2> kHonourTokenWorth = {10, 20};  // by its frame

inline constexpr double kBossSpawnLeft = 910, kBossSpawnRight = 940, kBossSpawnTop = 330, kBossSpawnBottom = 455;
inline constexpr double kBossRecover = 20;     // frames of the hurt look, and after leaving the mine
inline constexpr double kBossRecoverSpeed = 2; // walking left again
inline constexpr double kBannerX = 224, kBannerY = 0;
inline constexpr double kTokenAreaRight = 960, kTokenAreaBottom = 300;
inline constexpr double kTokenColumnStep = 20;
inline constexpr double kBossTextDy = -70;
inline constexpr double kHonourIconX = 576, kHonourIconY = 521;
inline constexpr double kTokenTurn = 20;

}  // namespace frog::combat
