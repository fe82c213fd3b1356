// Reading the hero-level table by a level from the record.
#include "state/hero_levels.h"

#include "state/level_row.h"

namespace frog::combat {

// Binds the generic row lookups to the hero table and maps between a level and its enemy kinds in
// both directions.
const HeroLevel& LevelRow(double uplevel) { return frog::LevelRow(kHeroLevels, uplevel); }

const HeroLevel* ExactLevelRow(double uplevel) { return frog::ExactLevelRow(kHeroLevels, uplevel); }

int LevelKinds(const HeroLevel& level, std::array<rt::KindId, 3>& out) {
  int n = 0;
  // Level 0 gives ob_flyz, ob_mushroom and returns 2; level 4 fills all three. Entries past the
  // returned count are left untouched.
  for (rt::KindId k : level.monsters) {
    if (k != kNone) out[static_cast<size_t>(n++)] = k;
  }
  out[static_cast<size_t>(n++)] = level.boss;
  return n;
}

int LevelOf(rt::KindId enemy) {
  for (int l = 0; l < kLevelCount; ++l) {
    const HeroLevel& level = kHeroLevels[static_cast<size_t>(l)];
    if (level.monsters[0] == enemy || level.monsters[1] == enemy || level.boss == enemy) return l;
  }
  return -1;
}

}  // namespace frog::combat
