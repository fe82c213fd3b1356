// The tutorial: the field's lesson through its eight tests with the flags set by their real writers,
// the later stages' pages, and the question mark.
#include <gtest/gtest.h>

#include <string>

#include "game_world.h"

namespace frog {
namespace {

using namespace kind;
namespace field = tutorial::field;

class Tutorial : public testing::GameTest {
 protected:
  int Page(rt::KindId overlay) { return static_cast<int>(testing::ValueOf(First(overlay), "page")); }
  void TapAnywhere() {
    Press(20, 520);  // on the currency bar, where no button stands in any room
    Frames(1);
    Release();
    Frames(1);
  }
};

TEST_F(Tutorial, TheFieldLessonWalksThroughEveryTestWithTheRealWriters) {
  world_.EnterRoomNow(kRoomKorea);
  Frames(1);
  ASSERT_EQ(Count(ob_tutorial1), 1);
  EXPECT_EQ(Page(ob_tutorial1), field::kDig);
  gs.minemoney = 15000;
  Frames(1);
  EXPECT_EQ(Page(ob_tutorial1), field::kBuyFrogs);
  for (int i = 0; i < 5; ++i) Tap(ob_buyfrog);  // presses count even when no frog can be bought
  EXPECT_EQ(Count(object287), 1);
  Frames(90);
  EXPECT_EQ(Count(object288), 1);
  Frames(120);
  EXPECT_EQ(Page(ob_tutorial1), field::kGatherLeaves);
  EXPECT_EQ(Count(object287) + Count(object288), 0);
  // 300 leaves gathered under the overlay send the player to the trade screen.
  world_.RemoveAll(ob_leafsys);
  world_.RemoveAll(ob_leaf);
  for (int i = 0; i < 300; ++i) {
    rt::Instance* leaf = world_.Create(ob_leaf, 700, 300);
    leaf->hspeed = leaf->vspeed = 0;
    Tap(ob_leaf);
  }
  Frames(1);
  EXPECT_EQ(Room(), "trade");
  ASSERT_EQ(Count(ob_tutorial1), 1) << "the banner brings the lesson along";
  EXPECT_EQ(Page(ob_tutorial1), field::kDanceTicket);
  gs.jew = 10;
  Tap(ob_danceprice);  // the first ticket: the banner notices it, the lesson sends the player back
  Frames(1);
  EXPECT_EQ(Room(), "r_korea");
  EXPECT_EQ(Page(ob_tutorial1), field::kDanceParty);
  Tap(ob_bulbcreate);
  EXPECT_EQ(Page(ob_tutorial1), field::kPartyRunning);
  Frames(900);
  EXPECT_EQ(Page(ob_tutorial1), field::kSkills);
  Tap(ob_skillgo);
  Tap(ob_skill2);
  Tap(ob_firego);
  EXPECT_EQ(Page(ob_tutorial1), field::kWaveChoice);
  Tap(ob_adventure);
  EXPECT_EQ(Count(ob_tutorial1), 0);
  EXPECT_EQ(gs.tutorial, tutorial::kStore);
}

TEST_F(Tutorial, TheFieldLessonsEdgeCases) {
  gs.minemoney = 20000;  // already rich: page 0 passes in the first frame
  world_.EnterRoomNow(kRoomKorea);
  Frames(1);
  EXPECT_EQ(Page(ob_tutorial1), field::kBuyFrogs);
  // A ticket already owned sends the player back from the trade screen at once.
  gs.hhh = 1;
  gs.danc = 1;
  world_.EnterRoomNow(kRoomTrade);
  EXPECT_EQ(Page(ob_tutorial1), field::kDanceTicket);
  Frames(2);
  EXPECT_EQ(Room(), "r_korea");
  EXPECT_EQ(Page(ob_tutorial1), field::kDanceParty);
  // bulbcheck is never cleared: a later pass over page 5 goes on at once.
  gs.bulbcheck = 1;
  gs.danc = 1;
  Tap(ob_bulbcreate);
  Frames(1);
  EXPECT_EQ(Page(ob_tutorial1), field::kSkills);
  // A new leaf clears checkleaf.
  gs.checkleaf = 1;
  world_.Create(ob_leaf, 700, 0);
  EXPECT_EQ(gs.checkleaf, 0);
}

TEST_F(Tutorial, TheLaterStagesTurnTheirPagesAndHandOver) {
  gs.tutorial = tutorial::kTrade;
  world_.EnterRoomNow(kRoomTrade);
  EXPECT_TRUE(Find(ob_storeexit) == nullptr) << "the exit is held still (not counted)";
  for (int i = 0; i < 3; ++i) TapAnywhere();
  EXPECT_EQ(gs.tutorial, tutorial::kWave);
  EXPECT_EQ(Count(ob_tutorialtrade2), 0);
  EXPECT_EQ(Count(ob_storeexit), 1);

  world_.EnterRoomNow(kRoomKorea);
  TapAnywhere();
  EXPECT_EQ(Page(ob_tutorialmanyboss), tutorial::wave::kWaitForChoice) << "a touch while it waits does nothing";
  Tap(ob_adventure);
  Tap(ob_manychoice);  // refused at stage 2: no wave
  EXPECT_EQ(gs.manying, 0);
  Frames(1);
  EXPECT_GE(Page(ob_tutorialmanyboss), tutorial::wave::kFirstTouch);
  while (gs.tutorial == tutorial::kWave) TapAnywhere();
  EXPECT_EQ(gs.tutorial, tutorial::kBook);
  Frames(1);
  EXPECT_EQ(Count(ob_tutorialmanyboss), 0);

  world_.EnterRoomNow(kRoomBook);
  TapAnywhere();
  EXPECT_EQ(Page(ob_tutorialbook), tutorial::book::kWaitForAchievements);
  Tap(ob_book);
  Frames(1);
  EXPECT_EQ(Page(ob_tutorialbook), tutorial::book::kLastTouch);
  TapAnywhere();
  EXPECT_EQ(gs.tutorial, tutorial::kStoreCall);

  world_.EnterRoomNow(kRoomKorea);
  EXPECT_EQ(Count(ob_adventure), 0) << "held still by stage 4";
  TapAnywhere();
  EXPECT_EQ(gs.tutorial, tutorial::kStore);
  EXPECT_EQ(Count(ob_adventure), 1);

  world_.EnterRoomNow(kRoomStore);
  TapAnywhere();
  TapAnywhere();
  EXPECT_EQ(gs.tutorial, tutorial::kLast);
  world_.EnterRoomNow(kRoomKorea);
  TapAnywhere();
  TapAnywhere();
  EXPECT_EQ(gs.tutorial, tutorial::kFinished);
  Frames(1);
  EXPECT_EQ(Count(ob_tutorialinap6), 0);
}

TEST_F(Tutorial, StagesOutsideTheTableShowNothingAndTheQuestionMarkStartsOver) {
  for (double stage : {7.0, tutorial::kFinished, -1.0, 2.5}) {
    gs.tutorial = stage;
    for (frog::Room room : {kRoomKorea, kRoomTrade, kRoomBook, kRoomStore}) {
      world_.EnterRoomNow(room);
      for (rt::KindId k : {ob_tutorial1, ob_tutorialtrade2, ob_tutorialmanyboss, ob_tutorialbook, ob_tutorial4_5,
                           ob_tutorialstore5, ob_tutorialinap6}) {
        EXPECT_EQ(Count(k), 0) << stage << " " << world_.KindName(k);
      }
    }
  }
  gs.tutorial = tutorial::kFinished;
  world_.EnterRoomNow(kRoomSet);
  Tap(ob_questionmark);
  EXPECT_EQ(gs.tutorial, tutorial::kField);
  world_.EnterRoomNow(kRoomKorea);
  EXPECT_EQ(Count(ob_tutorial1), 1);
}

// Progress files hold the stage as a number: renumbering a stage would move every saved player.
TEST(TutorialStages, AreTheNumbersTheProgressFileHolds) {
  const std::pair<double, double> stages[] = {
      {tutorial::kField, 0}, {tutorial::kTrade, 1}, {tutorial::kWave, 2},       {tutorial::kBook, 3},
      {tutorial::kStoreCall, 4}, {tutorial::kStore, 5}, {tutorial::kLast, 6}, {tutorial::kFinished, 77},
  };
  for (const auto& [named, saved] : stages) EXPECT_EQ(named, saved);
  for (double v : {0.0, 3.0, 6.0, 77.0}) EXPECT_TRUE(tutorial::IsStage(v)) << v;
  for (double v : {-1.0, 7.0, 2.5, 76.0, 77.5}) EXPECT_FALSE(tutorial::IsStage(v)) << v;
}

}  // namespace
}  // namespace frog
