// The currency bar's texts: Korean number words, plain numbers, and where the bar draws them.
#include <gtest/gtest.h>

#include <string>

#include "game_world.h"
#include "shell/number_words.h"

namespace frog {
namespace {

// Digits are named in groups of four from the right and a group of zero is left out, so 1e8 + 1
// reads 1억 1 with no 만. The leading space is part of the expected text whenever there is no 조
// group; a text that starts with 조 has none.
TEST(NumberWords, MatchTheExamplesAndTheirEdges) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, " 0개"},
      {7, " 7개"},
      {9999, " 9999개"},
      {10000, " 1만개"},
      {10001, " 1만 1개"},
      {15000, " 1만 5000개"},
      {100000, " 10만개"},
      {30000000, " 3000만개"},
      {99999999, " 9999만 9999개"},
      {1e8, " 1억개"},
      {1e8 + 1, " 1억 1개"},
      {1000000000, " 10억개"},
      {1e12 + 2000e8 + 3000e4 + 150, "1조 2000억 3000만 150개"},
      {1e12 + 5, "1조 5개"},
      {3e13, "30조개"},
      {9999e12 + 9999e8 + 9999e4 + 9998, "9999조 9999억 9999만 9998개"},  // the largest even below 10^16
      // From 10^16 on only the lowest sixteen digits count.
      {1e16, " 0개"},
      {2e16, " 0개"},
      {2e16 + 15000, " 1만 5000개"},
      {1e17 + 3e12, "3조개"},
      {1e22, " 0개"},  // exact in a double, unlike 1e300
      // Never earned, but a file can hold them: whole-number division of the lowest group.
      {2.5, " 2개"},
      {-5, " -5개"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberWords(c.value, "개"), c.text) << c.value;
  }
  // The unit follows the last digit or group word directly, whatever it is.
  EXPECT_EQ(NumberWords(15000, "원"), " 1만 5000원");
}

// Fractions are cut toward zero, not rounded: 2.9 gives 2, and -0.4 gives 0 without a minus sign.
// 1e20 is beyond 64-bit integers, so a plain cast to one could not produce its digits.
TEST(PlainNumber, WholeDigitsWithoutGroupingOrDecimals) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"}, {20000, "20000"}, {100, "100"}, {-3, "-3"}, {2.9, "2"}, {-0.4, "0"},
      {123456789012345678.0, "123456789012345680"}, {1e20, "100000000000000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlainNumber(c.value), c.text) << c.value;
}

TEST(MoneyBar, DrawsItsPanelThenTheFiveCountersInOrder) {
  testing::GameWorld game;
  game.world.EnterRoomNow(kRoomSet);
  game.world.Create(kind::ob_moneydraw, 0, 486);
  gs.minemoney = 15000;
  gs.frogmoney = 3e13;
  gs.honor = 20000;
  gs.leaf = 42;
  gs.jew = 100;
  game.Frames(1);
  std::vector<rt::DrawCmd> bar;
  const rt::SpriteId panel = game.world.FindSprite("spr_moneybar");
  // Other sprites are dropped but every text is kept, so a text drawn by the room itself would
  // also break the count of six.
  for (const rt::DrawCmd& cmd : game.world.last_draw()) {
    if (cmd.type == rt::DrawCmd::Type::kText || (cmd.type == rt::DrawCmd::Type::kSprite && cmd.sprite.sprite == panel)) {
      bar.push_back(cmd);
    }
  }
  ASSERT_EQ(bar.size(), 6u);
  ASSERT_NE(panel, rt::kNoSprite);
  EXPECT_EQ(bar[0].type, rt::DrawCmd::Type::kSprite);
  EXPECT_EQ(bar[0].sprite.x, 0);
  EXPECT_EQ(bar[0].sprite.y, 486);
  // Listed in drawing order, not from left to right: the second text stands at x 45, left of the
  // first at 320. Only the first two use number words; 20000 stays in digits.
  const struct {
    const char* text;
    double x;
  } want[] = {{" 1만 5000개", 320}, {"30조원", 45}, {"20000킬", 600}, {"42개", 768}, {"100개", 896}};
  for (int i = 0; i < 5; ++i) {
    const rt::TextCmd& t = bar[static_cast<std::size_t>(i) + 1].text;
    EXPECT_EQ(t.text, want[i].text);
    EXPECT_EQ(t.x, want[i].x);
    // 16 below the bar's own y of 486.
    EXPECT_EQ(t.y, 502);
    EXPECT_EQ(t.font, "f_score");
    EXPECT_EQ(t.color, rt::kBlack);
  }
}

}  // namespace
}  // namespace frog
