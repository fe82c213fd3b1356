// The store's cards: every price and effect text by level, read back from the frame's drawing at
// its place on the strip; the card faces; the title's zoom and its clean-up of the carried kinds.
#include <cmath>
#include <limits>
#include <optional>

#include "rooms/kinds.h"
#include "state/snapshot_rows.h"
#include "test_store_world.h"

namespace frog::store_test {
namespace {

using StoreCards = StoreTest;

// One place on a card where a text may stand. The text list is indexed by level and has one entry
// more than there are purchases, the last being for the sold-out card.
struct TextSlot {
  double dx, dy;                  // from the strip anchor
  const char* font;
  std::vector<const char*> text;  // by level; nullptr for none
};

// Slots of one card must have text lists of equal length, because the first slot's length decides
// how many levels the test walks through.
struct CardExpect {
  const char* name;
  double GameState::*level;
  std::vector<TextSlot> slots;
};

const char* const kNone = nullptr;

// Every text of the store's cards, level by level.
std::vector<CardExpect> Expected() {
  // Levels 0 to 13 gain "+0.5", 14 to 17 "+2!", 18 "+4!!", and 19 is the sold-out text: 14 + 6 =
  // 20 entries, one for each of the 19 steps and one for the end.
  std::vector<const char*> arrow_gain(14, "+0.5");
  arrow_gain.insert(arrow_gain.end(), {"+2!", "+2!", "+2!", "+2!", "+4!!", "대박"});
  // The attack line shows at these seven levels only. At the others the place must stay empty,
  // which the test checks just as strictly as a text.
  std::vector<const char*> arrow_now(20, kNone);
  arrow_now[2] = "공격력:2";
  arrow_now[5] = "공격력:3.5";
  arrow_now[9] = "공격력:5.5";
  arrow_now[12] = "공격력:7";
  arrow_now[15] = "공격력:10";
  arrow_now[18] = "공격력:16";
  arrow_now[19] = "공격력:20!";
  std::vector<const char*> mineral_top(17, kNone);
  mineral_top[16] = "만렙";
  // Offsets are measured from the strip's anchor, not from the card. Sums such as 843 + 72 and
  // 1421 + 70 keep the card's own slot visible beside the text's offset within it. Sold-out cards
  // have no price text, except the arrow count, whose price place carries the sold-out word.
  return {
      {"mine", &GameState::mineindex,
       {{688, 260, "f_price", {"400만원", "3000만원", "2억4000만원", "5억원", kNone}},
        {733, 182, "f_number", {"+4개", "+4개", "+3개", "+3개", "매진!"}},
        {625, 223, "f_number", {"광물3레밸까지", "광물7레밸까지", "광물10레밸까지", "광물13레밸까지", "광물17레밸까지"}}}},
      {"mineral", &GameState::upcoin,
       {{978, 260, "f_price",
         {"100만원", "200만원", "400만원", "600만원", "800만원", "1000만원", "2000만원", "4000만원", "6000만원",
          "8000만원", "1억원", "2억원", "4억원", "6억원", "8억원", "10억원", kNone}},
        {1061, 182, "f_number",
         {"200개", "250개", "300개", "350개", "400개", "450개", "600개", "700개", "800개", "900개", "1000개",
          "1200개", "1400개", "1600개", "1800개", "2000개", "매진"}},
        {843 + 72, 224, "f_number", mineral_top}}},
      {"axe", &GameState::axeindex,
       {{1268, 260, "f_price", {"200만원", "천만원", "8천만원", "4억원", kNone}},
        {1328, 182, "f_number", {"+33%", "+33%", "+50%", "+50%", "매진"}}}},
      {"arrow", &GameState::uparrow,
       {{1553, 260, "f_price",
         {"30만원", "50만원", "100만원", "200만원", "400만원", "800만원", "1200만원", "2300만원", "3500만원",
          "7000만원", "1억1000만원", "1억8000만원", "2억3000만원", "3억원", "4억원", "5억원", "6억원", "7억원",
          "10억원", kNone}},
        {1648, 176, "f_number", arrow_gain},
        {1421 + 70, 219, "f_number", arrow_now}}},
      {"fire", &GameState::firedamage,
       {{1843, 260, "f_price", {"500만원", "5000만원", "3억원", "5억원", kNone}},
        {1915, 130, "f_number", {"+1", "+2", "+4", "+12", "품절"}},
        {1935, 176, "f_number", {"+10%", "+10%", "+10%", "+10%", "만렙!"}},
        {1788, 220, "f_number", {"1/s,10%감소", "2/s,20%감소", "4/s,30%감소", "8/s,40%감소", "20/s,50%감소"}}}},
      {"stone", &GameState::upstone,
       {{2133, 260, "f_price",
         {"15만원", "25만원", "50만원", "100만원", "200만원", "400만원", "1000만원", "2000만원", "3500만원",
          "6000만원", "8500만원", "1억원", "2억원", "3억원", "4억원", "5억원", "6억원", "7억원", "10억", kNone}},
        {2228, 185, "f_number",
         {":5", ":7", ":10", ":12", ":15", ":17", ":20", ":22", ":25", ":27", ":30", ":32", ":35", ":37", ":40",
          ":50", ":60", ":70", ":80", "만렙"}}}},
      {"arrow count", &GameState::uparrownumber,
       {{2423, 260, "f_price", {"1000만원", "1억원", "10억원", "매진"}},
        {2523, 173, "f_number", {"3개", "4개", "5개", "6개"}}}},
  };
}

// The text drawn at exactly this place, if any.
std::optional<rt::TextCmd> TextAt(const std::vector<rt::TextCmd>& texts, double x, double y) {
  // Positions are compared exactly, so a text one pixel off counts as missing. The scan goes on
  // after a match in order to catch a second text drawn on the same spot, as when an old level's
  // text is left under the new one.
  std::optional<rt::TextCmd> found;
  for (const rt::TextCmd& t : texts) {
    if (t.x == x && t.y == y) {
      EXPECT_FALSE(found) << "two texts at (" << x << ", " << y << ")";
      found = t;
    }
  }
  return found;
}

TEST_F(StoreCards, EveryTextOfEveryCardAtEveryLevelInBlackAtItsPlace) {
  for (const CardExpect& card : Expected()) {
    const size_t levels = card.slots.front().text.size();
    for (size_t level = 0; level < levels; ++level) {
      gs = GameState{};
      gs.*card.level = static_cast<double>(level);
      Enter();
      // One frame's texts serve the checks of a whole card, so each level costs a single visit to
      // the store.
      const std::vector<rt::TextCmd> texts = Texts();
      for (const TextSlot& slot : card.slots) {
        // This must stop the test before the indexing below: a shorter list would be read past its
        // end.
        ASSERT_EQ(slot.text.size(), levels) << card.name;
        const std::optional<rt::TextCmd> t = TextAt(texts, StripX() + slot.dx, StripY() + slot.dy);
        const char* want = slot.text[level];
        SCOPED_TRACE(std::string(card.name) + " level " + std::to_string(level) + " at (" +
                     std::to_string(slot.dx) + ", " + std::to_string(slot.dy) + ")");
        if (!want) {
          // The message dereferences t only when the expectation fails, and then t does hold a
          // text.
          EXPECT_FALSE(t) << "drew " << t->text;
          continue;
        }
        ASSERT_TRUE(t);
        EXPECT_EQ(t->text, want);
        EXPECT_EQ(t->font, slot.font);
        EXPECT_EQ(t->color, rt::kBlack);
      }
    }
  }
}

TEST_F(StoreCards, PricesComeBeforeEffectTextsAndTheTextsFollowTheStrip) {
  Enter();
  Press(900, 478);
  Frames(1);
  Move(600, 478);
  Frames(1);
  // The drag of 300 px to the left moves the anchor from 0 to -300, so the first price is looked
  // for at x 388 at the end.
  ASSERT_DOUBLE_EQ(StripX(), -300);
  bool effect_seen = false;
  int prices = 0, effects = 0;
  for (const rt::TextCmd& t : Texts()) {
    if (t.font == "f_price") {
      EXPECT_FALSE(effect_seen) << t.text << " drawn after an effect text";
      ++prices;
    } else if (t.font == "f_number") {
      effect_seen = true;
      ++effects;
    }
  }
  EXPECT_EQ(prices, 7);
  // The ten are two for the mine, three for the fire and one each for the mineral, axe, arrow,
  // stone and arrow count.
  EXPECT_EQ(effects, 10);  // at level 0 the mineral's and the arrow's level lines are empty
  EXPECT_TRUE(TextAt(Texts(), -300 + 688, StripY() + 260));
}

// A level no table knows shows the card of the nearest level, texts and face alike.
TEST_F(StoreCards, ALevelNoTableKnowsShowsTheNearestLevelsCard) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The tie 2.5 goes up to 3, NaN counts as 0, and 20 and 1e300 stop at the last level, 19. A
  // value like 1e300 does not fit an integer, so it has to be limited before it is converted to an
  // index.
  const struct {
    double bad, same;
  } cases[] = {{2.5, 3}, {-1, 0}, {20, 19}, {1e300, 19}, {nan, 0}};
  for (const auto& c : cases) {
    // Gives the drawn texts and the card's face for one level. The rest of the record is new each
    // time, so a difference between two results can come only from uparrow. The x is taken
    // relative to the strip, to compare places on it and not on the screen.
    const auto texts_at = [&](double level) {
      gs = GameState{};
      gs.uparrow = level;
      Enter();
      std::vector<std::string> out;
      for (const rt::TextCmd& t : Texts()) out.push_back(t.text + "@" + std::to_string(t.x - StripX()));
      return std::make_pair(out, First(kind::ob_arrowback)->frame());
    };
    SCOPED_TRACE("uparrow " + std::to_string(c.bad));
    EXPECT_EQ(texts_at(c.bad), texts_at(c.same));
  }
}

// Frame numbers of the card sprites, as the cards' frame() returns them.
enum Face { kNormal = 0, kPressed = 1, kSoldOut = 2 };

TEST_F(StoreCards, EachCardShowsItsOwnSoldOutFaceOnEntryAndAfterEveryTouch) {
  using namespace kind;
  gs.mineindex = 4;
  gs.uparrow = 19;
  Enter();
  EXPECT_EQ(First(ob_storesitem)->frame(), kSoldOut);
  EXPECT_EQ(First(ob_arrowback)->frame(), kSoldOut);
  EXPECT_EQ(First(ob_storesiteco)->frame(), kNormal) << "the mineral is not sold out because the mine is";
  EXPECT_EQ(First(ob_fireback)->frame(), kNormal);

  // A sold-out card still reacts to a touch with the pressed face and the click; on release it
  // must go back to sold out, not to normal.
  PressOn(ob_storesitem);
  Frames(1);
  EXPECT_EQ(First(ob_storesitem)->frame(), kPressed);
  EXPECT_EQ(world_.TakeStartedSounds(), std::vector<std::string>{"button"});
  Release();
  Frames(1);
  EXPECT_EQ(First(ob_storesitem)->frame(), kSoldOut);

  PressOn(ob_storesiteco);
  Frames(1);
  EXPECT_EQ(First(ob_storesiteco)->frame(), kPressed);
  Release();  // released away from the card: it still takes its level's face
  Frames(1);
  EXPECT_EQ(First(ob_storesiteco)->frame(), kNormal);
  EXPECT_EQ(First(ob_storesitem)->frame(), kSoldOut);

  // Drops the click of the mineral card's touch, which would otherwise be found by the check for
  // silence. A sound setting of 1 means that effects are off.
  world_.TakeStartedSounds();
  gs.sound = 1;
  PressOn(ob_fireback);
  Frames(1);
  EXPECT_TRUE(world_.TakeStartedSounds().empty()) << "no click with effects off";
}

TEST_F(StoreCards, TheTitleZoomsInToRestAt105AfterTenFrames) {
  // Enter is not used here because it runs a frame, and the starting scale of 0.05 would already
  // be gone.
  world_.EnterRoomNow(kRoomStore);
  const rt::Instance* title = First(kind::ob_storename);
  ASSERT_NE(title, nullptr);
  EXPECT_DOUBLE_EQ(title->xscale, 0.05);
  for (int i = 1; i <= 10; ++i) {
    Frames(1);
    // Ten steps of 0.1 lead from 0.05 to 1.05. Repeated addition of 0.1 gathers rounding errors,
    // hence the small tolerance.
    EXPECT_NEAR(title->xscale, 0.05 + 0.1 * i, 1e-9) << "frame " << i;
    EXPECT_DOUBLE_EQ(title->yscale, title->xscale);
  }
  Frames(5);
  EXPECT_NEAR(title->xscale, 1.05, 1e-9);
}

// Every carried kind gets a destruction behaviour that pays, so a destroyed creature would show.
struct PaysWhenDestroyed : rt::Instance {
  // The honor count serves only as a trace: it goes up by one for each instance whose destruction
  // behaviour has run.
  void OnDestroy() override { gs.honor += 1; }
};

TEST(StoreClearUp, OpeningTheStoreRemovesTheCarriedCreaturesWithoutRewards) {
  // The test changes a copy of the kind table, so the shared one keeps its real behaviours for
  // other tests. KindId is the index into it.
  std::vector<rt::KindDef> kinds(KindTable().begin(), KindTable().end());
  for (const SnapshotRow& row : kSnapshotRows) {
    kinds[static_cast<size_t>(row.kind)].make = [](int) -> std::unique_ptr<rt::Instance> {
      return std::make_unique<PaysWhenDestroyed>();
    };
  }
  const rt::GameDef& game = GameDefinition();
  // Lends its audio and files to the world below. It has to be declared first, so that it is
  // destroyed last and the world's references stay valid.
  testing::GameWorld stock;
  rt::World world(rt::GameDef{kinds, game.contacts, game.rooms}, testing::GameAssets(), stock.audio, &stock.files, 1);
  world.EnterRoomNow(kRoomSet);
  // Persistent instances survive a change of room. Without the flag the room change itself would
  // clear them, and the test would pass whatever the store did.
  for (const SnapshotRow& row : kSnapshotRows) world.Create(row.kind, 700, 300)->persistent = true;
  // Shows first that a destroyed creature does pay under this table, since an unchanged honor
  // later would otherwise prove nothing.
  world.Create(kind::ob_frog3, 100, 470)->Destroy();
  ASSERT_EQ(gs.honor, 1) << "the stand-in pays when destroyed";
  // Taken after that trial payment, so the honor to keep is 1, not 0.
  const GameState before = gs;
  world.EnterRoomNow(kRoomStore);
  for (const SnapshotRow& row : kSnapshotRows) EXPECT_EQ(world.Count(row.kind), 0) << world.KindName(row.kind);
  EXPECT_EQ(gs.honor, before.honor);
  EXPECT_EQ(gs.minemoney, before.minemoney);
  EXPECT_EQ(gs.jew, before.jew);
  EXPECT_EQ(gs.killachive, before.killachive);
}

}  // namespace
}  // namespace frog::store_test
