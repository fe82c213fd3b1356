// The store's numbers and words: the seven upgrades with their prices, the mine gate of the mineral
// upgrade, and every text that the store cards show by level.
#pragma once

#include <span>

#include "state/game_state.h"

namespace frog {

enum class Upgrade { kMine, kMineral, kAxe, kArrow, kFire, kStone, kArrowCount, kCount };

struct UpgradeDef {
  double GameState::*level;
  std::span<const double> prices;  // prices[L] buys level L + 1; the maximum is prices.size()
  int strict_level;                // the level whose money test wants strictly more than the price; -1 none
  bool buys_on_release;            // bought when a touch ends over the button, not when it starts
  bool mine_gated;                 // refused below the mine level that the gate table asks for
  double card_dx;                  // strip offsets of the card and of its buy button
  double button_dx;
  double price_dx;                 // the price row's x offset
  std::span<const char* const> price_texts;  // by level, maximum + 1 entries; nullptr draws nothing

  int max_level() const { return static_cast<int>(prices.size()); }
};

std::span<const UpgradeDef> Upgrades();  // in the order of Upgrade
const UpgradeDef& UpgradeOf(Upgrade u);

// The mineral upgrade at `upcoin` wants the mine at `mineindex` or higher.
struct MineGate {
  int upcoin;
  int mineindex;
};
std::span<const MineGate> MineGates();

// One effect text of a card: where it stands on the strip, how far right of its card's left edge it may
// run, and what it says at each level.
struct CardText {
  Upgrade upgrade;
  double dx, dy;                            // from the strip anchor
  double right;                             // from the card's left edge
  std::span<const char* const> by_level;    // maximum + 1 entries; nullptr draws nothing
};
std::span<const CardText> CardTexts();

inline constexpr double kPriceDy = 260;  // the price row, below the anchor
// A card's texts end just inside the right edge of the light wells that the card's picture keeps for them;
// a wider text is drawn smaller.
inline constexpr double kCardWellRight = 266;

}  // namespace frog
