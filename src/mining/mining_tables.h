// The mine's numbers: its look by mine level, the digging interval by axe level, the ore by coin level.
#pragma once

#include <array>
#include <cstddef>

namespace frog::mining {

// Mine level 0 keeps the place the room gives it, at this size.
inline constexpr double kPlacedXScale = 0.7;
inline constexpr double kPlacedYScale = 0.8;

struct MineLook {
  int frame;
  double xscale, yscale;
  double x, y;
};

// Mine levels 0 to 4; rows for levels 1 to 4 (level 0 is the placement above).
inline constexpr std::size_t kMineLevels = 5;
inline constexpr std::array<MineLook, 4> kMineLooks = {{
    {1, 0.73, 0.83, 195, 199},
    {2, 0.76, 0.86, 193, 188},
    {3, 0.79, 0.89, 191, 178},
    {4, 0.82, 0.92, 190, 167},
}};
static_assert(kMineLooks.size() == kMineLevels - 1, "one look per mine level above 0");

// Frames between two pieces of ore, by axe level: without and with a dance party.
struct DigInterval {
  double normal, dancing;
};
inline constexpr std::array<DigInterval, 5> kDigIntervals = {{
    {6, 3},
    {4, 2},
    {3, 1.5},
    {2, 1},
    {1, 1},
}};
inline constexpr std::size_t kAxeLevels = 5;
static_assert(kDigIntervals.size() == kAxeLevels, "one interval row per axe level");

// What one piece of ore pays and the text it puts up, by coin level.
struct OreValue {
  double value;
  const char* text;
};
inline constexpr std::array<OreValue, 17> kOreValues = {{
    {150, "+150"},   {200, "+200"},   {250, "+250"},   {300, "+300"},   {350, "+350"},   {400, "+400"},
    {450, "+450"},   {600, "+600"},   {700, "+700"},   {800, "+800"},   {900, "+900"},   {1000, "+1000"},
    {1200, "+1200"}, {1400, "+1400"}, {1600, "+1600"}, {1800, "+1800"}, {2000, "+2000"},
}};
inline constexpr std::size_t kCoinLevels = 17;
static_assert(kOreValues.size() == kCoinLevels, "one value row per coin level");

// Where ore comes out, where it flies, how it lives.
inline constexpr double kOreLeft = 320, kOreRight = 400, kOreTop = 250, kOreBottom = 300;
inline constexpr double kOreLifeMin = 20, kOreLifeMax = 30;
inline constexpr double kOreSpeedMin = 20, kOreSpeedMax = 30;
inline constexpr double kOreTargetLeft = 0, kOreTargetRight = 300, kOreTargetY = 650;
inline constexpr double kOreScale = 0.4;
inline constexpr double kOreFade = 0.02;
inline constexpr double kOreGravity = 1;
// After each touch of the ground a piece hops towards the pile left of the mine.
inline constexpr double kPileLeft = 0, kPileRight = 350, kPileTop = 350, kPileBottom = 390, kPileSpeed = 10;

// Value texts: at most nine at once, none left of this line.
inline constexpr int kMaxOreTexts = 9;
inline constexpr double kOreTextMinX = 220;

// The mine's notice fades out over fifty frames.
inline constexpr double kNoticeFade = 0.02;

// The axe swings 10° a frame between −10° and 90°.
inline constexpr double kAxeScale = 0.7;
inline constexpr double kAxeStep = 10;
inline constexpr double kAxeTop = 90;

}  // namespace frog::mining
