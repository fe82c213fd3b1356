// What a player of the desktop game expects: the back key leaves a room as its back button does, music asked
// for is heard, the full reset answers, and closing the game keeps what changed in its last frame.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_world.h"

namespace frog {
namespace {

using testing::GameWorld;
using testing::TempDir;
using Sounds = std::vector<std::string>;

TEST(BackKey, LeavesEachRoomThroughItsBackButtonAndNothingElseMoves) {
  struct Case {
    Room from;
    const char* to;  // where its back button leads; the room itself when it has none
    Sounds heard;
  } cases[] = {
      {kRoomStore, "r_korea", {"store"}}, {kRoomTrade, "r_korea", {"store"}}, {kRoomGoogle, "r_korea", {"store"}},
      {kRoomSet, "r_korea", {"store"}},   {kRoomBook, "r_store", {"store"}},  {kRoomKorea, "r_korea", {}},
      {kRoomTitle, "r_title", {}},
  };
  for (const Case& c : cases) {
    GameWorld game;
    game.world.EnterRoomNow(c.from);
    SCOPED_TRACE(game.Room());
    gs.manying = 1;  // the ways back are open during a wave too
    game.Frames(1);
    game.Sounds();
    game.world.QueueBack();
    game.Frames(1);
    EXPECT_EQ(game.Room(), c.to);
    EXPECT_EQ(game.Sounds(), c.heard);
    game.Frames(1);
    EXPECT_EQ(game.Room(), c.to) << "one key press, one move";
  }
}

TEST(BackKey, DoesNothingWhileTheExitIsSuspended) {
  GameWorld game;
  game.world.EnterRoomNow(kRoomTrade);
  game.world.Suspend(kind::ob_storeexit);  // as a tutorial page holds it
  game.world.QueueBack();
  game.Frames(1);
  EXPECT_EQ(game.Room(), "trade");
}

// After a launch with effects off the music never started; "음악 켜기" then starts it, once, and later
// presses only resume the one copy.
TEST(MusicOn, StartsTheMusicAfterALaunchWithEffectsOff) {
  TempDir dir;
  std::ofstream(dir / "coin.ini") << "[data]\nsound=1\n";
  GameWorld game(dir.path());
  game.world.EnterRoomNow(kRoomTitle);
  game.Frames(80);  // past the logo: the start-up kind has decided on the music
  ASSERT_TRUE(game.world.Exists(kind::ob_startalarm));
  EXPECT_FALSE(game.audio.HasCopy("sound1"));

  game.world.EnterRoomNow(kRoomSet);
  game.Sounds();
  game.PressOn(kind::ob_soundon1);
  game.Frames(1);
  game.Release();
  EXPECT_TRUE(game.audio.IsPlaying("sound1"));
  EXPECT_EQ(game.Sounds(), Sounds{"sound1"}) << "started, and no click with effects off";

  game.PressOn(kind::ob_soundoff1);
  game.Frames(1);
  game.Release();
  EXPECT_FALSE(game.audio.IsPlaying("sound1"));
  game.PressOn(kind::ob_soundon1);
  game.Frames(1);
  game.Release();
  EXPECT_TRUE(game.audio.IsPlaying("sound1"));
  EXPECT_EQ(game.Sounds(), Sounds{}) << "resumed, not started again";
}

// The reset asks nothing and plays nothing, so its notice is the answer the player sees.
TEST(FullResetNotice, ShowsOnTheResetAndFadesAway) {
  GameWorld game;
  game.world.EnterRoomNow(kRoomSet);
  const rt::SpriteId notice = game.world.FindSprite("spr_resetend");
  ASSERT_NE(notice, rt::kNoSprite);
  const auto shown = [&] {
    for (const rt::DrawCmd& d : game.world.last_draw()) {
      if (d.type == rt::DrawCmd::Type::kSprite && d.sprite.sprite == notice && d.sprite.alpha > 0) return true;
    }
    return false;
  };
  game.Frames(1);
  EXPECT_FALSE(shown());
  game.PressOn(kind::object195);
  game.Frames(1);
  game.Release();
  EXPECT_TRUE(shown());
  EXPECT_TRUE(game.Sounds().empty());
  game.Frames(70);
  EXPECT_FALSE(shown());
}

// A change made after this frame's saver ran is written when the game closes before the next frame.
TEST(SaveBeforeQuit, WritesWhatTheNextFrameWouldHaveSaved) {
  TempDir dir;
  {
    GameWorld game(dir.path());
    game.world.EnterRoomNow(kRoomKorea);
    game.Frames(1);
    gs.minemoney = 4321;
    SaveBeforeQuit(game.world);
  }
  std::ifstream in(dir / "coin.ini");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("minemoney=4321\n"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace frog
