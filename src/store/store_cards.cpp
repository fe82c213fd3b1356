// The store's cards: the seven upgrade backgrounds with their faces, the placeholders, the title
// that zooms in and clears the carried field creatures, and the painter of the cards' texts.
#include <iterator>
#include <memory>

#include "common/kinds.h"
#include "common/strip.h"
#include "common/widgets.h"
#include "runtime/check.h"
#include "state/game_state.h"
#include "state/level_row.h"
#include "state/sound.h"
#include "state/zooming_title.h"
#include "store/store_kinds.h"
#include "store/store_tables.h"

namespace frog {

namespace {

enum Face { kFaceNormal, kFacePressed, kFaceSoldOut };

const UpgradeDef& UpgradeRow(int row) {
  RT_CHECK(row >= 0 && row < static_cast<int>(Upgrades().size()), "kind list: upgrade row out of range");
  return Upgrades()[static_cast<size_t>(row)];
}

bool SoldOut(const UpgradeDef& up) {
  return static_cast<int>(LevelRowIndex(gs.*up.level, static_cast<size_t>(up.max_level()) + 1)) == up.max_level();
}

// Each card shows its own upgrade's sold-out face, so a card never reads 매진 while its button
// still sells, whatever the other upgrades have reached.
class UpgradeCard : public StripMember<> {
 public:
  explicit UpgradeCard(int row) : up_(UpgradeRow(row)) {}
  void OnCreate() override {
    image_speed = 0;
    ShowLevel();
    TakeSlot(up_.card_dx, kCardDy);
  }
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

class Placeholder : public StripMember<> {
 public:
  explicit Placeholder(int row) : dx_(kPlaceholderDx[row]) {}
  void OnCreate() override {
    image_speed = 0;
    TakeSlot(dx_, kCardDy);
  }

 private:
  double dx_;
};


template <class Table>
const char* TextAt(const Table& by_level, const UpgradeDef& up) {
  return LevelRow(by_level, gs.*up.level);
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
  RT_CHECK(row >= 0 && row < static_cast<int>(std::size(kPlaceholderDx)), "kind list: placeholder row out of range");
  return std::make_unique<Placeholder>(row);
}

std::unique_ptr<rt::Instance> MakeStoreName(int) { return std::make_unique<ZoomingTitle>(); }
std::unique_ptr<rt::Instance> MakeStoreDraw(int) { return std::make_unique<StoreDraw>(); }

}  // namespace frog
