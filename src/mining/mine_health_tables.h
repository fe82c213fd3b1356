// The mine's health: the jewel prices of a step and a repair, where its bar and notices go.
#pragma once

#include "runtime/types.h"
#include "state/mine_health.h"

namespace frog::mining {

inline constexpr double kStepPrice = 3, kRepairPrice = 1, kRepairHealth = 30;

inline constexpr rt::Rect kHealthBar{245, 240, 420, 250};
inline constexpr rt::Color kBarEmpty{255, 0, 0};
inline constexpr rt::Color kBarFull{128, 208, 32};  // the even mix of green (0, 255, 0) and orange (255, 160, 64)
inline constexpr double kMaxTextX = 220, kMaxTextY = 280, kHealthTextX = 240, kHealthTextY = 300;

inline constexpr double kBlastDx = 20, kBlastDy = -20;
inline constexpr double kPenaltyAreaRight = 960, kPenaltyAreaBottom = 300;
inline constexpr double kPenaltyNoticeX = 352, kPenaltyNoticeY = 32;
inline constexpr double kStepNoticeX = 224, kStepNoticeY = 25, kRepairNoticeX = 288, kRepairNoticeY = 32;
inline constexpr double kPenaltySpeed = 15, kPenaltySpin = 15, kBattleSpin = 10;

}  // namespace frog::mining
