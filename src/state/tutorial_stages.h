// The tutorial's stages, the value `tutorial` of the record, and the pages of each stage's lesson,
// named once for the lessons, the choices that refuse during one of them, the tests and the player bot.
#pragma once

#include <cmath>

namespace frog::tutorial {

// The stages, as the record holds them. Stages 1 to 4 show only when a progress file holds them: the
// field's lesson hands over to stage 5.
inline constexpr double kField = 0;      // the main field's long lesson
inline constexpr double kTrade = 1;      // the trade screen's pages
inline constexpr double kWave = 2;       // the wave choice's pages; both choices refuse meanwhile
inline constexpr double kBook = 3;       // the book's pages
inline constexpr double kStoreCall = 4;  // one page with the field's ways out held still
inline constexpr double kStore = 5;      // the store's two pages
inline constexpr double kLast = 6;       // the last two pages
inline constexpr double kFinished = 77;

// Whether a record value is a stage: a whole lesson stage or the finished mark.
inline bool IsStage(double value) {
  return value == kFinished || (value >= kField && value <= kLast && value == std::floor(value));
}

// The field's lesson, one page for each thing it asks; pages 8 and 9 pass in the frame that leaves page 7.
namespace field {
enum Page : int {
  kDig = 0,          // until the mineral money reaches its mark
  kBuyFrogs = 1,     // five presses on the frog button, then the pointer marks
  kGatherLeaves = 2,
  kDanceTicket = 3,  // on the trade screen
  kDanceParty = 4,
  kPartyRunning = 5,  // until the party ends
  kSkills = 6,        // all three skill buttons
  kWaveChoice = 7,
};
}  // namespace field

// The trade screen's lesson: three pages touched through.
namespace trade {
enum Page : int { kFirst = 0, kDone = 3 };
}

// The wave lesson: it waits for the wave choice, then four pages touched through.
namespace wave {
enum Page : int { kWaitForChoice = 0, kFirstTouch = 1, kLastTouch = 4, kDone = 5 };
}

// The book lesson: a touch, then it waits for the achievement page, then a touch.
namespace book {
enum Page : int { kFirstTouch = 0, kWaitForAchievements = 1, kLastTouch = 2, kDone = 3 };
}

// The store call: one touch.
namespace store_call {
enum Page : int { kTouch = 0, kDone = 1 };
}

// The store's and the last lesson: two touches.
namespace two_pages {
enum Page : int { kFirst = 0, kSecond = 1, kDone = 2 };
}

}  // namespace frog::tutorial
