// The monster book: the book that turns between the boss page and the achievement page, its title,
// and the boss cards.
#include <array>
#include <cstddef>
#include <memory>
#include <span>

#include "book/achievement_tables.h"
#include "book/book_kinds.h"
#include "common/kinds.h"
#include "common/strip.h"
#include "common/widgets.h"
#include "runtime/world.h"
#include "state/boss_tables.h"
#include "state/game_state.h"
#include "state/hero_levels.h"
#include "state/snapshot_rows.h"
#include "state/zooming_title.h"

namespace frog {

namespace {

using namespace book;

// Every boss's card, in the order of the bosses in the kind list.
constexpr auto kBossPage = [] {
  constexpr auto bosses = kind::Members<kind::ob_anyboss>();
  std::array<PageKind, bosses.size()> page{};
  for (std::size_t i = 0; i < bosses.size(); ++i) {
    page[i] = {RowOf(combat::kBosses, &combat::BossRow::kind, bosses[i]).card, kBossCardX, kBossCardY};
  }
  return page;
}();
static_assert(kind::OneRowPerMember(kBossPage, &PageKind::kind, kind::ob_anybosscard), "the boss page holds every card, once");

// Every touch turns the page; every frame keeps the shown page stocked and the other one empty.
class Book : public rt::Instance {
 public:
  void OnCreate() override {
    image_speed = 0;
    image_index = 0;
    touch = 0;
  }
  void OnPressOn() override {
    touch += 1;
    if (rt::Near(touch, 1)) image_index = 1;
    if (rt::Near(touch, 2)) {
      image_index = 0;
      touch = 0;
    }
  }
  void OnStep() override {
    const std::span<const PageKind> bosses = kBossPage, achievements = kAchievementPage;
    if (frame() == 1) {
      Stock(bosses, achievements);
    } else {
      Stock(achievements, bosses);
    }
  }
  void DumpValues(rt::NamedValues& out) const override {
    out.insert(out.end(), {{"face", static_cast<double>(frame())}, {"touch", touch}});
  }

  double touch = 0;

 private:
  void Stock(std::span<const PageKind> hide, std::span<const PageKind> show) {
    rt::World& w = world();
    for (const PageKind& p : hide) w.DestroyAll(p.kind);
    for (const PageKind& p : show) {
      if (!w.Exists(p.kind)) w.Create(p.kind, p.x, p.y);
    }
  }
};

// Zooms in like the store's title, and keeps the book free of frogs in every frame.
class BookName : public ZoomingTitle {
 public:
  void OnStep() override {
    ZoomingTitle::OnStep();
    world().DestroyAll(kind::ob_anyfrog);
  }
};

// A boss card shows the boss to fight now, a locked one, or a beaten one, as decided when it is made.
class BossCard : public StripMember<> {
 public:
  void OnCreate() override {
    const combat::BossRow& row = RowOf(combat::kBosses, &combat::BossRow::card, kind());
    const double level = combat::LevelOf(row.kind);
    image_speed = 0;
    image_index = rt::Near(gs.uplevel, level) ? 0 : 1;
    if (gs.levelupboss > level + rt::kTolerance) image_index = 2;
    TakeSlot(row.card_dx, kCardDy);
  }
};

}  // namespace

std::unique_ptr<rt::Instance> MakeBook(int) { return std::make_unique<Book>(); }
std::unique_ptr<rt::Instance> MakeBookName(int) { return std::make_unique<BookName>(); }
std::unique_ptr<rt::Instance> MakeBossCard(int) { return std::make_unique<BossCard>(); }

}  // namespace frog
