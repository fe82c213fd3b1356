// Launch and title: the logo's 76 frames, the 24-frame pulse, the 99-frame lock, the single accepted
// start touch and the cover's 60 frames to the main field, and the greeting's lifetime.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "game_world.h"

namespace frog {
namespace {

using testing::GameWorld;
using testing::TempDir;

bool Has(const std::vector<std::string>& sounds, const std::string& name) {
  return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
}

// Counts the requests to keep the screen on; the logo's end must make exactly one.
struct ScreenPlatform : rt::Platform {
  void KeepScreenOn() override { ++calls; }
  int calls = 0;
};

TEST(Title, TheLogoLoadsFadesFor76FramesAndHandsOverToTheTitle) {
  // As in the settings, 0 means sound is on, so the jingle and the music are expected only in the
  // first pass.
  for (int sound : {0, 1}) {
    SCOPED_TRACE(sound);
    TempDir dir;
    // The file must be complete before the title room is entered, because that is when it is read.
    // The temporary stream closes at the end of this statement, which writes it out.
    std::ofstream(dir / "coin.ini") << "[data]\nsound=" << sound << "\n";
    GameWorld game(dir.path());
    ScreenPlatform platform;
    game.world.SetPlatform(&platform);
    game.world.EnterRoomNow(kRoomTitle);
    EXPECT_EQ(gs.sound, sound);  // loaded before the jingle asks
    EXPECT_EQ(Has(game.Sounds(), "start"), sound == 0);

    game.Frames(75);
    EXPECT_TRUE(game.world.Exists(kind::ob_logo));
    EXPECT_FALSE(game.world.Exists(kind::ob_startalarm));
    EXPECT_EQ(platform.calls, 0);
    game.Frames(1);
    EXPECT_FALSE(game.world.Exists(kind::ob_logo));
    EXPECT_EQ(platform.calls, 1);
    const rt::KindId made[] = {kind::ob_sys, kind::o_control, kind::ob_startalarm, kind::ob_growfrog,
                               kind::ob_frogback};
    // Ids grow with each creation, so comparing every id with the one before proves the order as
    // well as the presence.
    rt::InstId last = 0;
    for (rt::KindId k : made) {
      const rt::Instance* inst = game.First(k);
      ASSERT_NE(inst, nullptr) << game.world.KindName(k);
      EXPECT_GT(inst->id(), last) << "created in this order";
      last = inst->id();
    }
    EXPECT_TRUE(game.First(kind::o_control)->persistent);
    EXPECT_EQ(game.First(kind::ob_startalarm)->x, 227);
    EXPECT_EQ(game.First(kind::ob_startalarm)->y, 288);
    EXPECT_EQ(game.First(kind::ob_growfrog)->x, 94);
    EXPECT_EQ(game.First(kind::ob_growfrog)->xscale, 1.5);
    EXPECT_EQ(Has(game.Sounds(), "sound1"), sound == 0);
    EXPECT_EQ(game.audio.IsPlaying("sound1"), sound == 0);

    // The advertising controller outlives the move to the main field.
    game.world.EnterRoomNow(kRoomKorea);
    EXPECT_TRUE(game.world.Exists(kind::o_control));
  }
}

// Twelve steps take alpha from 1 to 0.4, about 0.05 each, and twelve bring it back. Samples are
// taken after each frame, so index 11 is the low point and index 23 the high one.
TEST(Title, PromptAndPictureRunFrom1To04AndBackEvery24FramesWithoutDrift) {
  GameWorld game;
  game.world.EnterRoomNow(kRoomTitle);
  game.Frames(76);
  std::vector<double> prompt, picture;
  for (int i = 0; i < 24 * 20; ++i) {
    game.Frames(1);
    prompt.push_back(game.First(kind::ob_startalarm)->alpha);
    picture.push_back(game.First(kind::ob_growfrog)->alpha);
  }
  for (const auto* run : {&prompt, &picture}) {
    const auto& a = *run;
    EXPECT_NEAR(a[11], 0.4, 1e-9);  // twelve steps down
    EXPECT_NEAR(a[23], 1.0, 1e-9);  // twelve steps up
    // Twenty periods are compared, each sample with the one 24 frames later. A rounding error that
    // made a turn come one step early or late would shift the values far more than 1e-9.
    for (std::size_t i = 0; i + 24 < a.size(); ++i) ASSERT_NEAR(a[i + 24], a[i], 1e-9) << i;
    EXPECT_GT(*std::min_element(a.begin(), a.end()), 0.4 - 1e-9);
    EXPECT_LT(*std::max_element(a.begin(), a.end()), 1.0 + 1e-9);
  }
}

TEST(Title, TheStartTouchCountsOnlyAfterThe99FrameLockAndOnlyOnce) {
  GameWorld game;
  game.world.EnterRoomNow(kRoomTitle);
  // Each tap runs exactly one frame, which the frame arithmetic below counts on.
  const auto tap = [&] {
    game.Press(480, 400);
    game.Frames(1);
    game.Release();
  };
  // During the logo there is no prompt to touch.
  game.Frames(9);
  tap();
  EXPECT_FALSE(game.world.Exists(kind::ob_startalarmback));

  // Frame 99: the lock is still there in the touch phase and goes in the same frame's steps.
  game.Frames(98 - static_cast<int>(game.world.frame()));
  // Runs frame 99. The touch is refused although object180 and object181 are gone when the frame
  // ends, since touches are handled before steps.
  tap();
  EXPECT_EQ(game.world.frame(), 99u);
  EXPECT_FALSE(game.world.Exists(kind::ob_startalarmback));
  EXPECT_FALSE(game.world.Exists(kind::object180));
  EXPECT_FALSE(game.world.Exists(kind::object181));

  tap();  // frame 100: accepted
  // start is 100, and the later checks count from it, so the frames spent on the ignored second
  // tap need no separate correction.
  const std::uint64_t start = game.world.frame();
  ASSERT_EQ(game.world.Count(kind::ob_startalarmback), 1);
  game.Sounds();
  game.Frames(1);
  tap();  // ignored: the cover exists
  EXPECT_EQ(game.world.Count(kind::ob_startalarmback), 1);

  const rt::Instance* cover = game.First(kind::ob_startalarmback);
  // Stops at frame 148, the cover's 49th frame counting the one that made it, when it must still
  // be short of opaque.
  game.Frames(static_cast<int>(start + 48 - game.world.frame()));
  EXPECT_LT(cover->alpha, 1 - 1e-9);
  game.Frames(1);
  EXPECT_NEAR(cover->alpha, 1, 1e-9);  // opaque after 50 frames
  // Frame 159 is the last one in the title room; the move and its sound both come in frame 160, 60
  // after the accepted touch.
  game.Frames(static_cast<int>(start + 59 - game.world.frame()));
  EXPECT_EQ(game.Room(), "r_title");
  EXPECT_FALSE(Has(game.Sounds(), "s_jew"));
  game.Frames(1);
  EXPECT_EQ(game.Room(), "r_korea");
  EXPECT_TRUE(Has(game.Sounds(), "s_jew"));
}

// The greeting is looked up by id each time because it removes itself, and a kept pointer would
// then dangle. It is at full alpha after 89 frames, still visible after 138 and gone by 140, which
// is 90 plus 50.
TEST(Title, TheGreetingShowsFor90FramesAndFadesOutOver50) {
  GameWorld game;
  game.world.EnterRoomNow(kRoomSet);
  const rt::InstId welcome = game.world.Create(kind::ob_welcome, 192, 96)->id();
  game.Frames(89);
  ASSERT_NE(game.world.Get(welcome), nullptr);
  EXPECT_EQ(game.world.Get(welcome)->alpha, 1);
  game.Frames(49);
  ASSERT_NE(game.world.Get(welcome), nullptr);
  EXPECT_GT(game.world.Get(welcome)->alpha, 0);
  game.Frames(2);
  EXPECT_EQ(game.world.Get(welcome), nullptr);
}

}  // namespace
}  // namespace frog
