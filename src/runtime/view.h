// The view every room is laid out in and the frame rate every count of frames is made in. Every
// backend scales this view to its screen and runs frames at this rate.
#pragma once

namespace rt {

inline constexpr int kViewWidth = 960;
inline constexpr int kViewHeight = 540;
inline constexpr int kFramesPerSecond = 30;

}  // namespace rt
