// Factories of the shell kinds, named by the kind list.
#pragma once

#include <memory>

#include "runtime/instance.h"
#include "state/room_moves.h"

namespace frog {

// Launch and title.
std::unique_ptr<rt::Instance> MakeLogo(int row);          // ob_logo
std::unique_ptr<rt::Instance> MakeStartup(int row);       // ob_sys
std::unique_ptr<rt::Instance> MakeStartPrompt(int row);   // ob_startalarm
std::unique_ptr<rt::Instance> MakeTitlePicture(int row);  // ob_growfrog
std::unique_ptr<rt::Instance> MakeStartCover(int row);    // ob_startalarmback
std::unique_ptr<rt::Instance> MakeLockFade(int row);      // object181
std::unique_ptr<rt::Instance> MakeWelcome(int row);       // ob_welcome
std::unique_ptr<rt::Instance> MakeMusicStart(int row);    // ob_sound

// Navigation: the row is a RoomMove.
std::unique_ptr<rt::Instance> MakeRoomButton(int row);    // ob_store, ob_storeexit, ob_set, ob_back4
std::unique_ptr<rt::Instance> MakeManyingAlarm(int row);  // ob_manyingalarm

// The one-second clock on the mineral icon and the income text it puts up.
std::unique_ptr<rt::Instance> MakeGameClock(int row);   // ob_mineral
std::unique_ptr<rt::Instance> MakeIncomeText(int row);  // ob_frogmoneytext

// The tutorial's overlays and the button that starts it over.
std::unique_ptr<rt::Instance> MakeFieldLesson(int row);      // ob_tutorial1
std::unique_ptr<rt::Instance> MakeTradeLesson(int row);      // ob_tutorialtrade2
std::unique_ptr<rt::Instance> MakeWaveLesson(int row);       // ob_tutorialmanyboss
std::unique_ptr<rt::Instance> MakeBookLesson(int row);       // ob_tutorialbook
std::unique_ptr<rt::Instance> MakeStoreCallLesson(int row);  // ob_tutorial4_5
std::unique_ptr<rt::Instance> MakeStoreLesson(int row);      // ob_tutorialstore5
std::unique_ptr<rt::Instance> MakeLastLesson(int row);       // ob_tutorialinap6
std::unique_ptr<rt::Instance> MakeQuestionMark(int row);     // ob_questionmark

// Currency bar.
std::unique_ptr<rt::Instance> MakeMoneyDraw(int row);     // ob_moneydraw

// Settings: rows 0..5 are ob_soundoff1, ob_soundon1, ob_soundoff2, ob_soundon2, ob_setskillbutton,
// ob_sizeskillbutton2.
inline constexpr int kSettingButtonCount = 6;
std::unique_ptr<rt::Instance> MakeSettingButton(int row);

}  // namespace frog
