// Moves between rooms with their wave refusals and sounds, and the settings buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_world.h"
#include "state/room_moves.h"

namespace frog {
namespace {

using testing::GameWorld;
using SoundList = std::vector<std::string>;

// Each row runs with gs.sound at 0, where effects are heard, and at 1, where nothing may be. A
// wave (manying 1) refuses the store, trade, achievement and trophy moves, yet the first two still
// make their sound; leaving a room and opening the settings go through regardless.
TEST(RoomMoves, FollowTheTableInAndOutOfAWave) {
  struct Case {
    RoomMove move;
    double manying;
    const char* to;  // nullptr: refused, with the notice
    SoundList heard;    // with effects on
  } cases[] = {
      {RoomMove::kStore, 0, "r_store", {"store"}},     {RoomMove::kStore, 1, nullptr, {"store"}},
      {RoomMove::kTrade, 0, "trade", {"store"}},       {RoomMove::kTrade, 1, nullptr, {"store"}},
      {RoomMove::kAchivement, 0, "book", {"store"}},   {RoomMove::kAchivement, 1, nullptr, {}},
      {RoomMove::kTrophy, 0, "google", {"kill"}},      {RoomMove::kTrophy, 1, nullptr, {}},
      {RoomMove::kStoreExit, 1, "r_korea", {"store"}}, {RoomMove::kBack4, 1, "r_store", {"store"}},
      {RoomMove::kSet, 1, "set", {}},
  };
  for (const Case& c : cases) {
    for (double sound : {0.0, 1.0}) {
      SCOPED_TRACE(::testing::Message() << "move " << static_cast<int>(c.move) << " manying " << c.manying
                                      << " sound " << sound);
      GameWorld game;
      // The start must differ from the destination, or a move that did nothing would pass. Only
      // the trophy rows with a destination lead to google, so they start in the settings room and
      // the others in google.
      const rt::RoomId from = c.to && std::string(c.to) == "google" ? kRoomSet : kRoomGoogle;
      game.world.EnterRoomNow(from);
      gs.manying = c.manying;
      gs.sound = sound;
      // The return value tells whether the move was accepted. The sound and the notice come within
      // this call, while the room changes only once a frame has run.
      EXPECT_EQ(TakeRoomMove(game.world, c.move), c.to != nullptr);
      EXPECT_EQ(game.Sounds(), sound == 0 ? c.heard : SoundList{});
      const rt::Instance* notice = game.Find(kind::ob_manyingalarm);
      EXPECT_EQ(notice != nullptr, c.to == nullptr);
      if (notice) {
        EXPECT_EQ(notice->x, 192);
        EXPECT_EQ(notice->y, 0);
      }
      EXPECT_EQ(game.Room(), game.world.RoomName(from)) << "a move waits for the end of the frame";
      game.Frames(1);
      EXPECT_EQ(game.Room(), c.to ? c.to : game.world.RoomName(from));
      // Neither an accepted nor a refused move may end or start a wave.
      EXPECT_EQ(gs.manying, c.manying);
    }
  }
}

// The same moves, made through the buttons placed in the rooms. manying stays 1 throughout, so the
// later presses also show that the settings, their exit and the way back to the store ignore a
// wave.
TEST(RoomMoves, TheRoomsButtonsRunTheirRows) {
  GameWorld game;
  game.world.EnterRoomNow(kRoomKorea);
  gs.manying = 1;
  game.PressOn(kind::ob_store);
  game.Frames(1);
  game.Release();
  EXPECT_EQ(game.Room(), "r_korea");
  ASSERT_TRUE(game.world.Exists(kind::ob_manyingalarm));
  // The notice appears in the press's own frame, lasts through 48 more and is gone after the next:
  // 50 frames in all.
  game.Frames(48);
  EXPECT_TRUE(game.world.Exists(kind::ob_manyingalarm));
  game.Frames(1);
  EXPECT_FALSE(game.world.Exists(kind::ob_manyingalarm)) << "the notice fades out like the others";

  game.PressOn(kind::ob_set);  // the settings are open even during a wave
  game.Frames(1);
  game.Release();
  EXPECT_EQ(game.Room(), "set");
  game.Sounds();
  game.PressOn(kind::ob_storeexit);
  game.Frames(1);
  game.Release();
  EXPECT_EQ(game.Room(), "r_korea");

  game.world.EnterRoomNow(kRoomBook);
  game.Sounds();
  game.PressOn(kind::ob_back4);
  game.Frames(1);
  game.Release();
  EXPECT_EQ(game.Room(), "r_store");
  // Only the first sound is compared, so whatever the store plays on entry does not matter here.
  EXPECT_EQ(game.Sounds().front(), "store");
}

// The click follows gs.sound as it is after the action: soundoff2 from 0 leaves 1 and stays
// silent, while soundon2 from 1 leaves 0 and clicks. soundoff1 and soundon1 touch only the music,
// the size buttons only the size.
TEST(Settings, EachButtonActsThenClicksByTheSoundItLeaves) {
  struct Case {
    rt::KindId button;
    double sound_before;
    double sound_after;
    double size_after;  // from a start of 1 for the normal-size button, 0 for the others
    bool music_after;
    bool click;
  } cases[] = {
      {kind::ob_soundoff1, 0, 0, 0, false, true},       {kind::ob_soundoff1, 1, 1, 0, false, false},
      {kind::ob_soundon1, 0, 0, 0, true, true},         {kind::ob_soundon1, 1, 1, 0, true, false},
      {kind::ob_soundoff2, 0, 1, 0, true, false},       {kind::ob_soundoff2, 1, 1, 0, true, false},
      {kind::ob_soundon2, 0, 0, 0, true, true},         {kind::ob_soundon2, 1, 0, 0, true, true},
      {kind::ob_setskillbutton, 0, 0, 1, true, true},   {kind::ob_setskillbutton, 1, 1, 1, true, false},
      {kind::ob_sizeskillbutton2, 0, 0, 0, true, true}, {kind::ob_sizeskillbutton2, 1, 1, 0, true, false},
  };
  for (const Case& c : cases) {
    GameWorld game;
    SCOPED_TRACE(::testing::Message() << game.world.KindName(c.button) << " sound " << c.sound_before);
    game.world.EnterRoomNow(kRoomSet);
    // The music is running before the press, except for soundon1, which has to bring it back from
    // a pause. It starts before gs.sound is set, so rows with effects off still have music to keep
    // or stop.
    game.world.PlaySound("sound1", true);
    if (c.button == kind::ob_soundon1) game.audio.Pause("sound1");
    gs.sound = c.sound_before;
    // The size starts at the opposite of what each size button sets, so a press that did nothing
    // would show.
    gs.sizeskillbutton = c.button == kind::ob_sizeskillbutton2 ? 1 : 0;
    // Empties the list of heard sounds, so the music's start is not mistaken for a click.
    game.Sounds();

    game.PressOn(c.button);
    game.Frames(1);
    EXPECT_EQ(gs.sound, c.sound_after);
    EXPECT_EQ(gs.sizeskillbutton, c.size_after);
    EXPECT_EQ(game.audio.IsPlaying("sound1"), c.music_after);
    EXPECT_EQ(game.Sounds(), c.click ? SoundList{"button"} : SoundList{});

    const rt::Instance* inst = game.First(c.button);
    EXPECT_EQ(inst->xscale, 0.5);
    game.Frames(5);
    EXPECT_EQ(inst->xscale, 0.5) << "pressed until a touch is released";
    game.Release();
    game.Frames(1);
    EXPECT_EQ(inst->xscale, 1);
    EXPECT_EQ(inst->yscale, 1);
  }
}

}  // namespace
}  // namespace frog
