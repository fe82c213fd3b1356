// The numbers of the three skills: volleys, stones, flames, their looks by level and their cooldowns.
#pragma once

#include <array>

namespace frog::combat {

// Looks by the `uparrow` tier (levels 0-4, 5-9, 10-14, 15-19).
struct ArrowLook {
  // Arrow, flash and button of one tier share a row, so the three always change together.
  const char* arrow;
  const char* flash;
  const char* button;
};
// The row is the level divided by 5, rounded down: level 7 gives row 1, level 13 row 2.
inline constexpr std::array<ArrowLook, 4> kArrowLooks = {{
    {"spr_skill", "spr_skillef", "spr_skillgo"},
    {"spr_skill3", "spr_skill3ef", "spr_skillgo2"},
    {"spr_skill4", "spr_skill4ef", "spr_skillgo3"},
    {"spr_skill5", "spr_skill5ef", "spr_skillgo4"},
}};
inline constexpr int kLevelsPerArrowLook = 5;

inline constexpr std::array<int, 4> kArrowsPerTap = {3, 4, 5, 6};  // by `uparrownumber`
inline constexpr double kArrowLeft = 130, kArrowRight = 350, kArrowTop = 200, kArrowBottom = 500;
inline constexpr double kArrowScale = 0.5, kArrowGravity = 3, kArrowAnimation = 3, kArrowSpeed = 25;
inline constexpr double kArrowGoneBelow = 600;
inline constexpr double kLargeButton = 1.5;
inline constexpr int kFlashLastFrame = 3;
inline constexpr double kFlashDx = -50;

inline constexpr int kStonesPerTap = 30;
// Stones start at different heights up to 500 pixels above y 0, so one tap's stones come down
// spread over time.
inline constexpr double kStoneLeft = 390, kStoneRight = 960, kStoneTop = -500, kStoneBottom = 0;
// A landed stone with alpha 1 is removed on its 24th fading step, at about 0.28.
inline constexpr double kStoneGravity = 1.5, kStoneFade = 0.03, kStoneGoneBelow = 0.3;
inline constexpr double kImpactDx = -100, kImpactDy = -100;
inline constexpr double kImpactFade = 0.05;

// The dial must reach frame 10, so stones take about 143 frames to cool and fire takes 200.
inline constexpr double kStoneCooling = 0.07, kFireCooling = 0.05;  // overlay frames a frame
inline constexpr int kCooledFrame = 10;

struct FlameBand {
  double left, right;
};
// One tap drops one flame into each band, so the fire is spread along the ground instead of
// bunching at random.
inline constexpr std::array<FlameBand, 6> kFlameBands = {{{480, 520}, {550, 600}, {620, 700}, {750, 830},
                                                          {850, 900}, {930, 960}}};
inline constexpr double kFlameTop = -300, kFlameBottom = 0;
// Fading alone never ends a flame: by frame 100 it has lost only 0.25 of its alpha, and the life
// timer removes it at 120.
inline constexpr double kFlameLife = 120, kFlameFadeEvery = 20, kFlameFade = 0.05;
inline constexpr double kFlameTargetX = 600, kFlameTargetY = 3000, kFlameSpeed = 20;
inline constexpr double kFlameStartScale = 0.2, kFlameGrowth = 0.1, kFlameLandY = 460;

}  // namespace frog::combat
