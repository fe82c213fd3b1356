// The factories of the advertising and leaderboard kinds, and of the desktop stand-ins' own screens.
#pragma once

#include <memory>

#include "runtime/instance.h"

namespace frog {

std::unique_ptr<rt::Instance> MakeAdControl(int);
std::unique_ptr<rt::Instance> MakeStripCard(int slot_dx);
std::unique_ptr<rt::Instance> MakeAdGo(int);
std::unique_ptr<rt::Instance> MakeRankDraw(int);
std::unique_ptr<rt::Instance> MakeRankGo(int);
std::unique_ptr<rt::Instance> MakeRankAlarm(int);
std::unique_ptr<rt::Instance> MakeHouseBanner(int);
std::unique_ptr<rt::Instance> MakeInterstitialCard(int);
std::unique_ptr<rt::Instance> MakeRewardVideo(int);
std::unique_ptr<rt::Instance> MakeLeaderboardScreen(int);
std::unique_ptr<rt::Instance> MakeLoginNote(int);

}  // namespace frog
