// The sixteen monsters on the real main field: their table, walking, death and drops, the mine contact.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/damage_tables.h"
#include "combat/enemy.h"
#include "combat/monster_tables.h"
#include "test_mining_world.h"

namespace frog::fieldtest {
namespace {

using namespace kind;
using combat::kMonsters;
using combat::MonsterRow;

class Monsters : public FieldTest {
 protected:
  // A monster far from the mine, so that only what the test does reaches it.
  rt::Instance* Make(rt::KindId k, double x = 900, double y = 400) { return world_.Create(k, x, y); }
  static double Value(const rt::Instance* inst, const char* name) { return testing::ValueOf(inst, name); }
  static void SetHealth(rt::Instance* m, double h);
};

// The health lives in the monster; the driver's values are the one window on it that a test has.
struct HealthSetter : combat::Enemy {
  static void Set(rt::Instance* m, double h) { static_cast<combat::Enemy*>(m)->health1 = h; }
};
void Monsters::SetHealth(rt::Instance* m, double h) { HealthSetter::Set(m, h); }

// Every row of the table, read the same way: walk, animation, health; death pays its honour and drops.
TEST_F(Monsters, EachRowWalksDiesAndPaysAsItsTableSays) {
  for (const MonsterRow& row : kMonsters) {
    SCOPED_TRACE(world_.KindName(row.kind));
    gs = GameState{};
    gs.tutorial = tutorial::kFinished;
    Enter();
    rt::Instance* m = Make(row.kind, 900, 400);
    EXPECT_NEAR(m->speed(), row.walk_speed, 1e-9);
    EXPECT_NEAR(std::atan2(445 - 400.0, -500 - 900.0), std::atan2(m->vspeed, m->hspeed), 1e-9) << "towards (-500, 445)";
    EXPECT_DOUBLE_EQ(m->image_speed, row.animation);
    EXPECT_EQ(Value(m, "health1"), row.full_health);
    EXPECT_NE(m->sprite, rt::kNoSprite);
    Frames(1);
    EXPECT_EQ(Value(m, "healthd"), 100);

    SetHealth(m, 0);
    Frames(1);
    ASSERT_NE(world_.Get(m->id()), nullptr) << "exactly 0 health is alive";
    SetHealth(m, -0.01);
    const double mx = m->x, my = m->y;
    const rt::InstId id = m->id();
    Sounds();
    Frames(1);
    EXPECT_EQ(world_.Get(id), nullptr);
    EXPECT_EQ(gs.honor, row.honour);
    EXPECT_EQ(gs.killachive, 1);
    EXPECT_EQ(SoundCount("manydie"), 1);
    ASSERT_EQ(Count(row.honour_text), 1);
    const rt::Instance* honour = First(row.honour_text);
    EXPECT_GE(honour->x, 600);
    EXPECT_LE(honour->x, 650);
    EXPECT_EQ(honour->y, 450);
    ASSERT_EQ(Count(ob_ex), 1);
    EXPECT_EQ(First(ob_ex)->x, mx + 20);
    EXPECT_EQ(First(ob_ex)->y, my - 20);
    ASSERT_EQ(Count(row.coin), 1);
    EXPECT_EQ(First(row.coin)->x, mx);
    EXPECT_DOUBLE_EQ(Value(First(row.coin), "yyy"), my - 70 - 70) << "made 70 above the monster, turns 70 higher";
    ASSERT_EQ(Count(row.coin_text), 1);
    EXPECT_EQ(First(row.coin_text)->x, mx + 10);
    // The coin flies to the mineral icon and pays there, once.
    gs.minemoney = 0;
    for (int i = 0; i < 120 && Count(row.coin) > 0; ++i) Frames(1);
    EXPECT_EQ(Count(row.coin), 0);
    EXPECT_EQ(gs.minemoney, row.coin_pays);
  }
}

TEST_F(Monsters, TheCoinRisesSeventyPixelsInFourteenFramesThenFliesAtTwenty) {
  rt::Instance* coin = world_.Create(ob_enemycoin7, 700, 380);
  for (int i = 0; i < 14; ++i) {
    Frames(1);
    EXPECT_NEAR(coin->speed(), 5, 1e-9) << "rising, frame " << i + 1;
  }
  Frames(1);
  EXPECT_NEAR(Value(coin, "yy"), 310, 1e-6);
  EXPECT_NEAR(Value(coin, "yyy"), 310, 1e-6);
  EXPECT_NEAR(coin->speed(), 20, 1e-9);
  EXPECT_NEAR(std::atan2(502 - 310.0, 280 - 700.0), std::atan2(coin->vspeed, coin->hspeed), 1e-9);
}

// From anywhere a monster can die, the coin reaches the icon: a coin at 20 a frame never steps over it.
TEST_F(Monsters, CoinsFromAnywhereOnTheFieldPayAtTheIcon) {
  int made = 0;
  for (double x = 0; x <= 960; x += 40) {
    for (double y = 250; y <= 470; y += 55) {
      world_.Create(ob_enemycoin16, x, y);
      ++made;
    }
  }
  gs.minemoney = 0;
  Frames(200);
  EXPECT_EQ(Count(ob_anyenemycoin), 0);
  EXPECT_EQ(gs.minemoney, made * 7000.0);
}

TEST_F(Monsters, AMonsterAtTheMineHurtsItAndLeavesNothing) {
  gs.hpmine = 300;
  rt::Instance* m = Make(ob_mouse24, 400, 420);
  m->x = First(ob_mine)->Box().CentreX();
  m->y = First(ob_mine)->Box().CentreY();
  const rt::InstId id = m->id();
  Frames(1);
  EXPECT_EQ(world_.Get(id), nullptr);
  EXPECT_EQ(gs.hpmine, 300 - 42);
  EXPECT_EQ(gs.honor, 0);
  EXPECT_EQ(gs.killachive, 0);
  EXPECT_EQ(Count(ob_anyenemycoin) + Count(ob_ex) + Count(ob_anycointext), 0);
}

TEST_F(Monsters, ABurningMonsterSlowsLosesHealthAndDiesTheFrameAfter) {
  for (double level : {0.0, 4.0}) {
    gs.firedamage = level;
    const combat::Burn burn = combat::kBurns[static_cast<size_t>(level)];
    rt::Instance* m = Make(ob_flyz);
    m->tint = combat::kBurnTint;
    Frames(1);
    EXPECT_NEAR(m->speed(), burn.speed, 1e-9);
    EXPECT_NEAR(Value(m, "health1"), 10 - burn.loss, 1e-9);
    SetHealth(m, burn.loss / 2);
    const rt::InstId id = m->id();
    Frames(1);
    ASSERT_NE(world_.Get(id), nullptr) << "the burn took it below 0; it dies in the next frame";
    Frames(1);
    EXPECT_EQ(world_.Get(id), nullptr);
  }
}

// A reward text made left of x 220 is never drawn, not even in the frame of the kill that made it; what
// the kill drops still pays. Made at 220 or right of it, it shows from that frame.
TEST_F(Monsters, RewardTextsMadeLeftOf220ShowNothingButTheDropsStillPay) {
  const struct {
    rt::KindId kind;
    double x;  // the coin text stands 10 right of its monster, the boss's text where the boss stood
    const char* text;
    bool shown;
    double minemoney;
  } cases[] = {
      {ob_fly2, 150, "+550개", false, 550},   {ob_fly2, 209.5, "+550개", false, 550},
      {ob_fly2, 210, "+550개", true, 550},    {ob_mushroom, 219.5, "+1만개", false, 10000},
      {ob_mushroom, 220, "+1만개", true, 10000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(world_.KindName(c.kind)) + " at " + std::to_string(c.x));
    gs = GameState{};
    gs.tutorial = 77;
    Enter();
    SetHealth(Make(c.kind, c.x, 420), -1);
    gs.minemoney = 0;
    Frames(1);
    EXPECT_EQ(TextsSaying(c.text).size(), c.shown ? 1u : 0u) << "in the frame of the kill";
    Frames(1);
    EXPECT_EQ(TextsSaying(c.text).size(), c.shown ? 1u : 0u);
    Frames(200);
    EXPECT_EQ(gs.minemoney, c.minemoney);
  }
}

TEST(DamageTables, TheLevelsEndsAndTheirNearestReading) {
  EXPECT_EQ(combat::kArrowDamage[19], 20);
  EXPECT_EQ(combat::kStoneDamage[19], 80);
  gs = GameState{};
  gs.uparrow = 19;
  EXPECT_EQ(combat::ArrowDamageNow(), 20);
  gs.uparrow = 25;
  EXPECT_EQ(combat::ArrowDamageNow(), 20);
  gs.upstone = -3;
  EXPECT_EQ(combat::StoneDamageNow(), 3);
  gs.firedamage = 4;
  EXPECT_EQ(combat::BurnNow().loss, 0.7);
}

}  // namespace
}  // namespace frog::fieldtest
