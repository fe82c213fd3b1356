// Skills, bosses and the mine's health on the real main field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/damage_tables.h"
#include "combat/enemy.h"
#include "state/boss_tables.h"
#include "test_mining_world.h"

namespace frog::fieldtest {
namespace {

using namespace kind;

// The tests set up gs, enter the field, create enemies or skills by kind, run a number of frames
// and then compare instances, counts and gs with worked numbers. Far places an enemy out of the
// way of the field's own traffic, while Value and AsEnemy read what the plain instance does not
// show; AsEnemy casts without a check, so it must be given an enemy kind. gs and the world outlive
// a pass of a loop, so a pass has to reset or remove whatever the next one would trip over.
class Combat : public FieldTest {
 protected:
  static double Value(const rt::Instance* inst, const char* name) { return testing::ValueOf(inst, name); }
  static combat::Enemy* AsEnemy(rt::Instance* i) { return static_cast<combat::Enemy*>(i); }
  // Puts an instance where nothing else of the field reaches it.
  rt::Instance* Far(rt::KindId k) { return world_.Create(k, 700, 150); }
};

TEST_F(Combat, ArrowsHomeOnTheBossThenTheSecondMonsterKindThenTheFirst) {
  gs.uplevel = 4;
  struct Case {
    std::vector<rt::KindId> present;  // in creation order
    rt::KindId aimed;
  } cases[] = {
      {{ob_mousez}, ob_mousez},
      {{ob_mousez, ob_mouse2}, ob_mouse2},
      {{ob_wizard, ob_mouse2, ob_mousez}, ob_wizard},
      {{ob_mouse2, ob_mouse2}, ob_mouse2},
  };
  // The creation order differs from the order of preference: the wizard is made first and still
  // wins, and ob_mouse2 wins although ob_mousez was made before it.
  for (const Case& c : cases) {
    Enter();
    double x = 600;
    for (rt::KindId k : c.present) {
      world_.Create(k, x, 100);
      // Targets stand 120 apart, so an arrow aimed at the wrong one gets a different direction.
      x += 120;
    }
    rt::Instance* arrow = world_.Create(ob_skill, 150, 300);
    const rt::Instance* target = First(c.aimed);
    // The aim is taken in the step, before anything moves; gravity adds 3 downwards in the motion after.
    const double dx = target->x - 150, dy = target->y - 300;
    Frames(1);
    // A target at (600, 100) gives dx = 450, dy = -200 and len = 492.4, so the arrow flies at
    // 22.85 across and -10.15 + 3 = -7.15 down.
    const double len = std::hypot(dx, dy);
    EXPECT_NEAR(arrow->hspeed, 25 * dx / len, 1e-9) << world_.KindName(c.aimed);
    EXPECT_NEAR(arrow->vspeed, 25 * dy / len + 3, 1e-9) << world_.KindName(c.aimed);
    // The next case must not see these targets or arrows, and after the last case the falling
    // arrow below needs a field without a target.
    world_.RemoveAll(ob_anyenemy);
    world_.RemoveAll(ob_skill);
  }
  // With no target the arrows fall away and go below y = 600.
  rt::Instance* arrow = world_.Create(ob_skill, 150, 300);
  const rt::InstId id = arrow->id();
  int frames = 0;
  // The limit turns an arrow that stays for ever into a failure instead of a hang. From rest, 3
  // more each frame adds up to 3 * 14 * 15 / 2 = 315 in 14 frames, past the 300 between the start
  // and y = 600.
  while (world_.Get(id) && frames < 100) {
    Frames(1);
    ++frames;
  }
  EXPECT_LT(frames, 30);
}

TEST_F(Combat, EachTapFiresItsVolleyWithoutACooldown) {
  for (int level = 0; level <= 3; ++level) {
    Enter();
    gs.uparrownumber = level;
    // The pass before left skillcheck at 1, so from the second level on this also shows that
    // entering puts it back to 0.
    EXPECT_EQ(gs.skillcheck, 0);
    for (int tap = 0; tap < 5; ++tap) {
      // Arrows of the tap before may still be flying; without this the count would mix two
      // volleys.
      world_.RemoveAll(ob_skill);
      Tap(ob_skillgo);
      EXPECT_EQ(Count(ob_skill), 3 + level) << "every tap fires";
    }
    EXPECT_EQ(gs.skillcheck, 1);
    for (const rt::Instance* a : world_.List(ob_skill)) {
      EXPECT_GE(a->x, 130);
      EXPECT_LE(a->x, 350 + 50);  // made in [130, 350], then a frame of flight
    }
  }
  gs.sizeskillbutton = 1;
  Enter();
  EXPECT_DOUBLE_EQ(First(ob_skillgo)->xscale, 1.5);
  EXPECT_DOUBLE_EQ(First(ob_skill2)->xscale, 1) << "only the arrow button grows";
}

TEST_F(Combat, CooldownsLast143And200FramesAndAreKeptAcrossARestart) {
  const struct {
    rt::KindId button, overlay;
    // A pointer to the member lets one loop read and set either button's flag.
    double GameState::*flag;
    int frames;
    rt::KindId thrown;
    int count;
  } cases[] = {{ob_skill2, ob_cooltime, &GameState::cooltime, 143, ob_stone, 30},
               {ob_firego, ob_cooltime2, &GameState::cooltime2, 200, ob_skillfire, 6}};
  for (const auto& c : cases) {
    Enter();
    PressOn(c.button);
    Frames(1);
    Release();
    EXPECT_EQ(Count(c.thrown), c.count);
    EXPECT_EQ(gs.*c.flag, 1);
    ASSERT_EQ(Count(c.overlay), 1);
    // The frame between press and release has already run and counts as the first one of the
    // cooldown.
    int frames = 1;
    while (gs.*c.flag == 1 && frames < 400) {
      Frames(1);
      ++frames;
    }
    EXPECT_NEAR(frames, c.frames, 1) << world_.KindName(c.button);
    // While cooling a tap throws nothing and plays nothing, but still tells the tutorial.
    gs.*c.flag = 1;
    Enter();
    EXPECT_EQ(Count(c.overlay), 1) << "a fresh overlay for a flag kept in the file";
    world_.RemoveAll(c.thrown);
    // The result is dropped on purpose: the call clears what was played before, so the check below
    // hears the tap alone.
    Sounds();
    Tap(c.button);
    EXPECT_EQ(Count(c.thrown), 0);
    EXPECT_TRUE(Sounds().empty());
    // The sum must be 1 in both passes, so in the second one the first button's flag has to be
    // back at 0.
    EXPECT_EQ(gs.stonecheck + gs.firecheck, 1) << "the tapped button's tutorial flag";
    // Flag and overlay both go, so the next button starts with no cooldown running.
    gs.*c.flag = 0;
    world_.RemoveAll(c.overlay);
  }
}

TEST_F(Combat, AStoneLandsCreepsFadesAndIsGoneTwentyFourFramesLater) {
  rt::Instance* stone = world_.Create(ob_stone, 700, 420);
  const rt::InstId id = stone->id();  // the pointer dies with the stone; its id asks safely
  int landed = 0, frames = 0;
  while (world_.Get(id) && frames < 200) {
    Frames(1);
    ++frames;
    // Once landed is set the stone is not read again, which keeps the pointer out of use in the
    // frame that removes it.
    if (!landed && Value(stone, "jo") == 1) landed = frames;
  }
  ASSERT_GT(landed, 0);
  EXPECT_NEAR(frames - landed, 24, 1);
}

TEST_F(Combat, AFlameFallsGrowsForEightFramesAndGoesAt120) {
  rt::Instance* flame = world_.Create(ob_skillfire, 700, 300);
  const rt::InstId id = flame->id();
  int grown = 0;
  for (int f = 1; f <= 120 && world_.Get(id); ++f) {
    Frames(1);
    if (!grown && Value(flame, "firesize") == 0) {
      grown = f;
      EXPECT_NEAR(flame->yscale, 1, 1e-9);
    }
    // One frame before it goes the flame is still at three quarters of its opacity, so it vanishes
    // without fading to nothing.
    if (f == 119) {
      EXPECT_NEAR(flame->alpha, 0.75, 1e-9);
    }
  }
  EXPECT_GT(grown, 0);
  EXPECT_EQ(world_.Get(id), nullptr);
}

TEST_F(Combat, BurningTakesTheBurnOfTheFireLevelAndABossBurnsOnlyWhileItWalks) {
  gs.firedamage = 2;
  rt::Instance* boss = Far(ob_warrior);
  // The tint alone sets the boss burning here; no flame is needed. At fire level 2 one frame takes
  // 0.14 from its 500.
  boss->tint = combat::kBurnTint;
  Frames(1);
  EXPECT_NEAR(AsEnemy(boss)->health1, 500 - 0.14, 1e-9);
  EXPECT_NEAR(boss->speed(), 0.7, 1e-9);
  // At the mine: the attack look, no burn.
  rt::Instance* mine = First(ob_mine);
  boss->x = mine->Box().CentreX();
  boss->y = mine->Box().CentreY();
  // The boss needs these frames to meet the mine and take up its attack before its health is
  // noted.
  Frames(2);
  const double h = AsEnemy(boss)->health1;
  Frames(5);
  EXPECT_EQ(AsEnemy(boss)->health1, h);
  EXPECT_EQ(boss->speed(), 0);
}

TEST_F(Combat, ABossStrikesTheMineOncePerPassOfItsAttack) {
  for (const combat::BossRow& row : combat::kBosses) {
    SCOPED_TRACE(world_.KindName(row.kind));
    gs = GameState{};
    gs.tutorial = tutorial::kFinished;
    // Far more than the strikes below can take, so the mine does not explode and get rebuilt in
    // the middle of the count.
    gs.hpmine = 1e6;
    Enter();
    rt::Instance* boss = world_.Create(row.kind, 0, 0);
    const rt::Rect mine = First(ob_mine)->Box();
    boss->x = mine.CentreX();
    boss->y = mine.CentreY();
    const int attack_frames = world_.assets().sprite(world_.FindSprite(row.attack_look)).frames.size();
    ASSERT_GT(attack_frames, row.attack_frame);
    // The look advances by row.animation pictures a frame, so 12 pictures at 0.5 would make a pass
    // of 24 frames.
    const int pass = static_cast<int>(std::lround(attack_frames / row.animation));
    Frames(pass * 3 + 2);
    // The attack's start within the first pass is not fixed, so one strike more or less is allowed
    // here.
    EXPECT_NEAR(1e6 - gs.hpmine, 3 * row.mine_damage, row.mine_damage) << "one strike a pass";
    const double before = gs.hpmine;
    Frames(pass * 10);
    // Ten whole passes hold exactly ten strikes wherever in a pass the count begins, so this one
    // is exact.
    EXPECT_EQ(before - gs.hpmine, 10 * row.mine_damage);
  }
}

TEST_F(Combat, KillingBothMushroomsPaysTwiceInTokensAndSetsLevelUpBoss) {
  gs.minemoney = 0;
  rt::Instance* a = Far(ob_mushroom);
  rt::Instance* b = world_.Create(ob_mushroom, 800, 200);
  AsEnemy(a)->health1 = 0;
  Frames(1);
  ASSERT_NE(world_.Get(a->id()), nullptr) << "exactly 0 is alive";
  AsEnemy(a)->health1 = -1;
  // Both die in the same frame, which shows that neither death swallows the other's tokens, sound
  // or ending.
  AsEnemy(b)->health1 = -1;
  Sounds();
  Frames(1);
  EXPECT_EQ(Count(ob_anyboss), 0);
  EXPECT_EQ(Count(ob_boss_killhonor), 12);
  EXPECT_EQ(Count(ob_bosskillmineral), 20);
  EXPECT_EQ(gs.killachive, 60);
  // Two kills still give 1: the value is set by the kind of boss and not counted up.
  EXPECT_EQ(gs.levelupboss, 1);
  EXPECT_EQ(SoundCount("kill"), 2);
  EXPECT_EQ(Count(ob_bosskillend), 2);
  Frames(300);
  EXPECT_EQ(Count(ob_boss_killhonor) + Count(ob_bosskillmineral), 0) << "every token reached its icon";
  // 120 honour from 12 tokens is 10 a token, and 20000 from 20 is 1000 a token.
  EXPECT_EQ(gs.honor, 120);
  EXPECT_EQ(gs.minemoney, 20000);
}

TEST_F(Combat, TokensTakeTheLookAndFrameOfTheirBossesTier) {
  gs.minemoney = 0;
  rt::Instance* paladin = Far(ob_paladin);
  AsEnemy(paladin)->health1 = -1;
  Frames(1);
  for (const rt::Instance* t : world_.List(ob_boss_killhonor)) EXPECT_EQ(t->frame(), 1);
  const rt::SpriteId hundred = world_.FindSprite("spr_bosscoin3");
  for (const rt::Instance* t : world_.List(ob_bosskillmineral)) EXPECT_EQ(t->sprite, hundred);
  Frames(300);
  EXPECT_EQ(gs.honor, 5 * 20);
  EXPECT_EQ(gs.minemoney, 6 * 100000);
  EXPECT_EQ(gs.levelupboss, 8);
}

TEST_F(Combat, AnArrowHurtsABossSlowsItAndItWalksAgainTwentyFramesLater) {
  gs.uparrow = 19;
  rt::Instance* boss = Far(ob_bowman);
  rt::Instance* arrow = world_.Create(ob_skill, boss->x, boss->y);
  // Without gravity the arrow stays on the boss for the frame in which they meet.
  arrow->gravity = 0;
  const rt::InstId arrow_id = arrow->id();
  Frames(1);
  // At uparrow 19 one arrow takes 20, which leaves 2280.
  EXPECT_EQ(AsEnemy(boss)->health1, 2300 - 20);
  EXPECT_EQ(world_.Get(arrow_id), nullptr);
  EXPECT_EQ(Count(ob_skillef), 1);
  EXPECT_NEAR(boss->speed(), 1.5, 1e-9);
  EXPECT_EQ(boss->sprite, world_.FindSprite("spr_bowmanh"));
  Frames(20);
  EXPECT_EQ(boss->sprite, world_.FindSprite("spr_bowmani"));
  EXPECT_DOUBLE_EQ(boss->hspeed, -2);
}

TEST_F(Combat, SilentRemovalsPayNothing) {
  Far(ob_mimic);
  // The copy is taken with the boss already on the field, so any difference afterwards comes from
  // its removal.
  const GameState before = gs;
  world_.GotoRoom(kRoomStore);
  Frames(2);
  EXPECT_EQ(world_.Count(ob_anyboss), 0);
  EXPECT_EQ(gs.levelupboss, before.levelupboss);
  EXPECT_EQ(gs.killachive, before.killachive);
}

TEST_F(Combat, TheMineExplodesAtZeroAndIsRebuiltWithThePenaltyOfTheLevel) {
  const struct {
    double uplevel, honor, hpmine, minehpbarvar;
    double honour_after;  // in the frame of the explosion
    int items;
    double rebuilt;
  } cases[] = {{0, 100, 0, 0, 70, 3, 300}, {9, 1000, -50, 2, 400, 30, 340}, {0, 10, -1, 0, -20, 3, 300}};
  // The first row shows that exactly 0 explodes the mine, although an enemy at 0 lives on. The
  // penalty is 30 honour over 3 items at level 0 and 600 over 30 at level 9. The mine comes back
  // at 300 + 20 * minehpbarvar, so 340 for a value of 2.
  for (const auto& c : cases) {
    gs = GameState{};
    gs.tutorial = tutorial::kFinished;
    Enter();
    gs.uplevel = c.uplevel;
    gs.honor = c.honor;
    gs.hpmine = c.hpmine;
    gs.minehpbarvar = c.minehpbarvar;
    Sounds();
    Frames(1);
    EXPECT_EQ(gs.hpmine, c.rebuilt);
    EXPECT_EQ(gs.honor, c.honour_after);
    EXPECT_EQ(Count(ob_mineexplodepenalty), c.items);
    EXPECT_EQ(Count(ob_mineexplodeend), 1);
    EXPECT_EQ(Count(ob_minepenalty), 1);
    EXPECT_EQ(Count(ob_minex), 1);
    Frames(1);
    EXPECT_GE(gs.honor, 0) << "set back to 0 from the next frame";
    Frames(200);
    EXPECT_EQ(Count(ob_mineexplodepenalty), 0) << "every item reached the honour icon";
  }
}

TEST_F(Combat, TheJewelButtonsStepAndRepairTheMine) {
  const struct {
    const char* name;
    rt::KindId button;
    double jew, hpmine, minehpbarvar;
    double jew_after, hpmine_after, minehpbarvar_after;
  } cases[] = {
      {"a step on a full mine keeps it full", ob_minehpup, 3, 300, 0, 0, 320, 1},
      {"too few jewels for a step", ob_minehpup, 2, 300, 0, 2, 300, 0},
      {"a repair at 330 of 340", ob_minehpheal, 1, 330, 2, 0, 340, 2},
      {"a repair at full health costs a jewel", ob_minehpheal, 5, 300, 0, 4, 300, 0},
      {"no jewels, one short: set to the maximum", ob_minehpheal, 0, 299, 0, 0, 300, 0},
      {"a repair well below the maximum", ob_minehpheal, 1, 100, 0, 0, 130, 0},
  };
  // All three values are written anew in each pass, so the rows do not depend on each other. The
  // maximum is 300 + 20 * minehpbarvar; a step costs 3 jewels, and a repair adds 30 but stops at
  // the maximum, as 330 of 340 becomes 340.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gs.jew = c.jew;
    gs.hpmine = c.hpmine;
    gs.minehpbarvar = c.minehpbarvar;
    Tap(c.button);
    EXPECT_EQ(gs.jew, c.jew_after);
    EXPECT_EQ(gs.hpmine, c.hpmine_after);
    EXPECT_EQ(gs.minehpbarvar, c.minehpbarvar_after);
  }
  gs.minehpbarvar = 1;
  gs.hpmine = 320;
  Frames(1);
  // The current health with its slash and the maximum are two separate texts, and each must be
  // found once.
  EXPECT_EQ(TextsSaying("320/").size(), 1u);
  EXPECT_EQ(TextsSaying("320").size(), 1u);
}

}  // namespace
}  // namespace frog::fieldtest
