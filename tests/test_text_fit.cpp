// The texts drawn at fixed places stay inside the plates and wells that the pictures keep for them, even at
// the widest values the game can reach, in a window of 960x540 and of 1920x1080.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_world.h"
#include "runtime/sdl/painter.h"
#include "store/store_tables.h"

namespace frog {
namespace {

using testing::GameAssets;
using testing::GameWorld;

// Where the painter puts every text of the last frame, at one window scale.
struct Placed {
  rt::TextCmd cmd;
  rt::Rect box;
};

std::vector<Placed> PlaceTexts(const rt::DrawList& list, double scale) {
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(960 * scale), static_cast<int>(540 * scale),
                                                       32, SDL_PIXELFORMAT_ARGB8888);
  std::vector<Placed> out;
  {
    rt::Painter painter(canvas, GameAssets());
    painter.SetView(scale, 0, 0);
    for (const rt::DrawCmd& d : list) {
      if (d.type == rt::DrawCmd::Type::kText) out.push_back({d.text, painter.TextBounds(d.text)});
    }
  }
  SDL_FreeSurface(canvas);
  return out;
}

constexpr double kScales[] = {1, 2};

// The plates of the currency bar's picture and the widest values: money of sixteen digits (the largest a double holds exactly),
// six-digit honour, leaves and jewels; above the buttons, a six-digit ticket count before the frog price,
// which ends at the view's edge.
TEST(TextFit, FieldCountersStayOnTheirPlatesAtTheWidestValues) {
  constexpr double kBar = 502;
  struct Case {
    double GameState::*value;
    double widest;
    double x, y, right;  // the text's place and where its plate (or its room) ends
  } cases[] = {
      {&GameState::minemoney, 9999999999999998.0, 320, kBar, 548}, {&GameState::frogmoney, 9999999999999998.0, 45, kBar, 256},
      {&GameState::honor, 999999, 600, kBar, 734},                 {&GameState::leaf, 999999, 768, kBar, 862},
      {&GameState::jew, 999999, 896, kBar, 958},                   {&GameState::jew, 100, 896, kBar, 958},
      {&GameState::danc, 999999, 848, 47, 895},                    {&GameState::mineindex, 4, 895, 55, 962},
  };
  for (const Case& c : cases) {
    GameWorld game;
    game.world.EnterRoomNow(kRoomKorea);
    gs.*c.value = c.widest;
    game.Frames(1);
    for (double scale : kScales) {
      SCOPED_TRACE(::testing::Message() << "text at x " << c.x << " with " << c.widest << ", scale " << scale);
      int found = 0;
      for (const Placed& p : PlaceTexts(game.world.last_draw(), scale)) {
        if (p.cmd.x != c.x || p.cmd.y != c.y) continue;
        ++found;
        EXPECT_GE(p.box.left, c.x - 0.5) << p.cmd.text;
        EXPECT_LE(p.box.right, c.right - 4) << p.cmd.text << " runs to " << p.box.right;
        if (c.y == kBar) {
          EXPECT_GE(p.box.top, 486 + 12 - 2) << p.cmd.text << " leaves its plate at the top";
          EXPECT_LE(p.box.bottom, 486 + 45 + 2) << p.cmd.text << " leaves its plate at the bottom";
        }
      }
      EXPECT_EQ(found, 1);
    }
  }
}

// Every text of every card at every level ends inside its card's wells: before the well's right end, or
// before the small print that two level lines share their well with.
TEST(TextFit, StoreCardTextsStayInTheirWellsAtEveryLevel) {
  constexpr double kWellRight = 271;                         // card pixels, from the card art
  constexpr double kMineralPrint = 150, kArrowPrint = 182;  // where their small print starts
  for (int level = 0; level <= 19; ++level) {
    GameWorld game;
    for (const UpgradeDef& up : Upgrades()) gs.*up.level = std::min(level, up.max_level());
    game.world.EnterRoomNow(kRoomStore);
    game.Frames(1);
    for (double scale : kScales) {
      int checked = 0;
      for (const Placed& p : PlaceTexts(game.world.last_draw(), scale)) {
        if (p.cmd.font != "f_price" && p.cmd.font != "f_number") continue;
        // The card the text stands on: the last one whose left edge lies left of the text.
        const UpgradeDef* card = nullptr;
        for (const UpgradeDef& up : Upgrades()) {
          if (up.card_dx <= p.cmd.x && (!card || up.card_dx > card->card_dx)) card = &up;
        }
        ASSERT_NE(card, nullptr) << p.cmd.text;
        const double in_card = p.cmd.x - card->card_dx;
        double limit = kWellRight;
        if (in_card < 100 && card == &UpgradeOf(Upgrade::kMineral)) limit = kMineralPrint;
        if (in_card < 100 && card == &UpgradeOf(Upgrade::kArrow)) limit = kArrowPrint;
        ++checked;
        SCOPED_TRACE(::testing::Message() << "level " << level << ", scale " << scale << ": " << p.cmd.text);
        EXPECT_LE(p.box.right - card->card_dx, limit - 4);
        EXPECT_GE(p.box.left, p.cmd.x - 0.5);
      }
      EXPECT_GE(checked, 7) << "level " << level;
    }
  }
}

}  // namespace
}  // namespace frog
