// The numbers of the living field: falling leaves and sleep items, field jewels, the broom, the dance
// party, the relaxation mode and the trade button.
#pragma once

#include <array>

#include "common/kinds.h"
#include "state/frog_rows.h"

namespace frog::frogs {

inline constexpr double kFirstLeaves = 30;  // the cadence after it, kLeafEvery, is in state/frog_rows.h
inline constexpr int kLeavesPerDrop = 2;
inline constexpr double kLeafLeft = 100, kLeafRight = 960;
inline constexpr double kFirstSleepItem = 180, kSleepItemEvery = 720;
inline constexpr int kMostSleepItemsBeforeADrop = 10;
inline constexpr double kSleepLeft = 200, kSleepRight = 800;
inline constexpr double kFallX = 480, kFallY = 5000;
inline constexpr double kLeafSpeedMin = 7, kLeafSpeedMax = 10, kSleepSpeedMin = 3, kSleepSpeedMax = 6;
inline constexpr int kLeafLooks = 5;
inline constexpr double kLeafFadeEvery = 90, kLeafFade = 0.1;
inline constexpr double kSleepAnimation = 0.25;
inline constexpr int kSleepItemsThatSilence = 5;
inline constexpr double kLeafWorth = 1, kSleepItemWorth = 3;
inline constexpr double kCountTextLeft = 770, kCountTextRight = 810, kCountTextTop = 450, kCountTextBottom = 510;
inline constexpr double kTutorialLeaves = 300;

inline constexpr double kLeavesPerJewel = 100;
inline constexpr double kJewelLeft = 350, kJewelRight = 550, kJewelTop = 180, kJewelBottom = 250;

inline constexpr double kBroomPrice = 5, kSoldOutOpacity = 0.3;
inline constexpr double kBroomStartX = 800, kBroomY = 415, kBroomSpeed = 10, kBroomTurnRight = 920;
inline constexpr double kBroomRightGoal = 960;  // heading right, it aims at the field's right edge
inline constexpr double kBroomAnimation = 0.5;
inline constexpr double kNoticeX = 192, kNoticeY = 0;
inline constexpr double kSleepNoticeFade = 0.01;  // a little over three seconds: the frogs stay asleep

inline constexpr double kTicketPrice = 3;
inline constexpr double kPartyLength = 900, kFlickerEvery = 10, kPartyOpacity = 0.6;
inline constexpr double kFirstBulbLeft = 100, kFirstBulbRight = 400, kFirstBulb2Left = 50, kFirstBulb2Right = 400;
inline constexpr double kBulbLeft = 0, kBulbRight = 420, kBulb2Left = 50, kBulb2Right = 500;
inline constexpr double kDialStep = 90;
inline constexpr int kDialGoneAt = 11;

// What the relaxation overlay holds still: the field's buttons and spawners.
inline constexpr std::array<rt::KindId, 11> kRelaxationStills = {
    kind::ob_store,   kind::ob_skillgo, kind::ob_skill2,        kind::ob_firego,
    kind::ob_broom,   kind::ob_leafsys, kind::ob_adventure,     kind::ob_manychoicesys,
    kind::ob_manychoice, kind::ob_bosschoice, kind::ob_trade,
};

}  // namespace frog::frogs
