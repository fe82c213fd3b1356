// The numbers of a monster wave: where its pieces appear, how long it runs, how often it spawns.
#pragma once

#include "runtime/view.h"

namespace frog::combat {

inline constexpr double kWaveChoiceX = 238, kWaveChoiceY = 46;
inline constexpr double kBossChoiceX = 438, kBossChoiceY = 46;
inline constexpr double kNoticeX = 192, kNoticeY = 0;
inline constexpr double kChoiceLinger = 30;  // frames a used choice stays before it goes

inline constexpr double kFirstSpawnMin = 13, kFirstSpawnMax = 20;
inline constexpr double kSpawnMin = 15, kSpawnMax = 25;
inline constexpr double kSecond = rt::kFramesPerSecond;
inline constexpr double kWaveSeconds = 59;
inline constexpr double kSpawnLeft = 910, kSpawnRight = 940, kSpawnTop = 330, kSpawnBottom = 455;

inline constexpr double kClockX = 600, kClockLabelY = 98, kClockY = 128;

inline constexpr double kStartFlashFade = 0.01;
inline constexpr double kWaveOverFade = 0.01, kWaveOverGravity = 1;

}  // namespace frog::combat
