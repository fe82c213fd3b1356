// The store's cards: the seven upgrade backgrounds with their faces, the placeholders, the title
// that zooms in and clears the carried field creatures, and the painter of the cards' texts.
#include <cassert>
#include <iterator>
#include <memory>

#include "common/kinds.h"
#include "common/widgets.h"
#include "state/game_state.h"
#include "state/level_row.h"
#include "store/store_kinds.h"
#include "store/store_tables.h"
#include "store/strip.h"

namespace frog {

namespace {

enum Face { kFaceNormal, kFacePressed, kFaceSoldOut };

const UpgradeDef& UpgradeRow(int row) {
  assert(row >= 0 && row < static_cast<int>(Upgrades().size()) && "kind list: upgrade row out of range");
  return Upgrades()[static_cast<size_t>(row)];
}

bool SoldOut(const UpgradeDef& up) {
  const auto level = LevelRowIndex(gs.*up.level, static_cast<size_t>(up.max_level()) + 1);
  return level && static_cast<int>(*level) == up.max_level();
}

// Each card shows its own upgrade's sold-out face, so a card never reads 매진 while its button
// still sells, whatever the other upgrades have reached.
class UpgradeCard : public rt::Instance {
 public:
  explicit UpgradeCard(int row) : up_(UpgradeRow(row)) {}
  void OnCreate() override {
    image_speed = 0;
    ShowLevel();
    FollowStrip(*this, up_.card_dx, kCardDy);
  }
  void OnStep() override { FollowStrip(*this, up_.card_dx, kCardDy); }
  void OnPressOn() override {
    image_index = kFacePressed;
    Sfx(world(), "button");
  }
  void OnRelease() override { ShowLevel(); }

 private:
  void ShowLevel() { image_index = SoldOut(up_) ? kFaceSoldOut : kFaceNormal; }
  const UpgradeDef& up_;
};

// ob_prepare11, ob_prepare22, ob_prepare33: cards of goods still to come.
constexpr double kPlaceholderDx[] = {2001, 2290, 2579};

class Placeholder : public rt::Instance {
 public:
  explicit Placeholder(int row) : dx_(kPlaceholderDx[row]) {}
  void OnCreate() override {
    image_speed = 0;
    FollowStrip(*this, dx_, kCardDy);
  }
  void OnStep() override { FollowStrip(*this, dx_, kCardDy); }

 private:
  double dx_;
};

// The creatures that follow the player from room to room, in the order the store clears them:
// jewel, frogs, monsters, boss tokens, bosses.
using namespace kind;
constexpr rt::KindId kCarried[] = {
    ob_jewjew,
    ob_frog,       ob_frog2,    ob_frog3,    ob_frog4,   ob_frog5,    ob_frog6,    ob_frog7,
    ob_flyz,       ob_fly2,     ob_fly5,     ob_fly6,    ob_mousez,   ob_mouse2,   ob_mouse5,  ob_mouse6,
    ob_mouse7z,    ob_mouse8,   ob_mouse11,  ob_mouse12, ob_mouse19z, ob_mouse20,  ob_mouse23, ob_mouse24,
    ob_bosskillmineral, ob_boss_killhonor,
    ob_mushroom,   ob_warrior,  ob_dragon,   ob_reptile, ob_wizard,   ob_mage,     ob_bowman,  ob_paladin,
    ob_mimic,      ob_warrior2,
};
static_assert(std::size(kCarried) == 36, "1 jewel, 7 frogs, 16 monsters, 2 tokens, 10 bosses");

constexpr double kTitleStartScale = 0.05;
constexpr double kTitleGrowth = 0.1;
constexpr double kTitleFullScale = 0.95;

class StoreName : public rt::Instance {
 public:
  void OnCreate() override {
    image_speed = 0;
    xscale = yscale = kTitleStartScale;
    // Removed, not destroyed: leaving the field for the store is no defeat and pays nothing.
    for (rt::KindId k : kCarried) world().RemoveAll(k);
  }
  // A plain comparison on purpose: nine steps from 0.05 land just under 0.95, so the tenth step
  // takes the title to its resting size of 1.05.
  void OnStep() override {
    if (xscale < kTitleFullScale && yscale < kTitleFullScale) {
      xscale += kTitleGrowth;
      yscale += kTitleGrowth;
    }
  }
};

template <class Table>
const char* TextAt(const Table& by_level, const UpgradeDef& up) {
  const char* const* text = LevelRow(by_level, gs.*up.level);
  return text ? *text : nullptr;
}

class StoreDraw : public rt::Instance {
 public:
  void OnDraw(rt::Canvas& canvas) override {
    const std::optional<StripPlace> at = StripAnchor(world());
    if (!at) return;
    for (const UpgradeDef& up : Upgrades()) {
      if (const char* price = TextAt(up.price_texts, up)) {
        canvas.FittedText("f_price", price, at->x + up.price_dx, at->y + kPriceDy,
                          up.card_dx + kCardWellRight - up.price_dx, rt::kBlack);
      }
    }
    for (const CardText& text : CardTexts()) {
      const UpgradeDef& up = UpgradeOf(text.upgrade);
      if (const char* s = TextAt(text.by_level, up)) {
        canvas.FittedText("f_number", s, at->x + text.dx, at->y + text.dy, up.card_dx + text.right - text.dx,
                          rt::kBlack);
      }
    }
  }
};

}  // namespace

std::unique_ptr<rt::Instance> MakeUpgradeCard(int row) { return std::make_unique<UpgradeCard>(row); }

std::unique_ptr<rt::Instance> MakePlaceholder(int row) {
  assert(row >= 0 && row < static_cast<int>(std::size(kPlaceholderDx)) && "kind list: placeholder row out of range");
  return std::make_unique<Placeholder>(row);
}

std::unique_ptr<rt::Instance> MakeStoreName(int) { return std::make_unique<StoreName>(); }
std::unique_ptr<rt::Instance> MakeStoreDraw(int) { return std::make_unique<StoreDraw>(); }

}  // namespace frog
