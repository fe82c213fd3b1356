// The runtime's rules that combat leans on: how contacts meet, families, the checks that stop misuse,
// the overlap and press queries, draw order among equals, and the random source's ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/world.h"

namespace rt {
namespace {

// A small world of square boxes runs real frames, and its handlers and draws write a line to g_log
// for what they do; comparing those lines checks both what happened and in which order. Scenes
// with a few boxes have their contacts written out by hand, while crowds are compared with
// MeetByTheRule, which goes through all pairs the slow way. The log is shared by the tests, so one
// that reads it must clear it first, and contact tests drop the draw lines that a frame adds. The
// remaining tests cover misuse, queries, draw order and random numbers.
std::vector<std::string> g_log;

// One class serves all concrete kinds; a test gives a single instance its behaviour through
// on_step, and an empty function is skipped. The tag joins the kind's name and the id, such as
// ob_fly#1 for the first instance of a new world.
struct Body : Instance {
  std::string Tag() const { return std::string(world().KindName(kind())) + "#" + std::to_string(id()); }
  std::function<void(Body&)> on_step;
  void OnStep() override {
    if (on_step) on_step(*this);
  }
  void OnDraw(Canvas&) override { g_log.push_back("draw " + Tag()); }
};
std::unique_ptr<Instance> MakeBody(int) { return std::make_unique<Body>(); }
// The cast holds because every kind that can have instances is made by MakeBody.
std::string Tag(Instance& i) { return static_cast<Body&>(i).Tag(); }

// An arrow removes itself on its first touch; a mine removes the monster that reaches it.
void ArrowHitsMonster(Instance& monster, Instance& arrow) {
  g_log.push_back(Tag(arrow) + " hits " + Tag(monster));
  arrow.Remove();
}
// It swaps the sides and calls the same handler, so the log reads alike whichever side a row names
// first.
void HitByArrowReversed(Instance& arrow, Instance& monster) { ArrowHitsMonster(monster, arrow); }
void MonsterReachesMine(Instance& monster, Instance& mine) {
  g_log.push_back(Tag(monster) + " reaches " + Tag(mine));
  monster.Remove();
}
void MineReachedReversed(Instance& mine, Instance& monster) { MonsterReachesMine(monster, mine); }
// A flame sets a monster burning: once is enough, and nobody goes.
void FlameBurnsMonster(Instance& monster, Instance& flame) { g_log.push_back(Tag(flame) + " burns " + Tag(monster)); }
void BurnedByFlameReversed(Instance& flame, Instance& monster) { FlameBurnsMonster(monster, flame); }

// The values are positions in kKinds, so both lists must keep the same order. kKindCount ends the
// loops over kinds and also serves as a kind that does not exist.
enum : KindId { kMonster, kFly, kMouse, kArrow, kMine, kFlame, kKindCount };
const KindDef kKinds[] = {
    {"ob_anymonster", kNoKind, nullptr, 0, nullptr, 0, true},
    {"ob_fly", kMonster, "spr_box", 0, MakeBody, 0},
    {"ob_mouse", kMonster, "spr_box", 0, MakeBody, 0},
    {"ob_arrow", kNoKind, "spr_box", 0, MakeBody, 0},
    {"ob_mine", kNoKind, "spr_box", 0, MakeBody, 0},
    {"ob_flame", kNoKind, "spr_box", 0, MakeBody, 0},
};
const RoomDef kRooms[] = {{"r_field", nullptr, {}}, {"r_other", nullptr, {}}};

Assets BoxAssets() {
  Assets a;
  SpriteInfo box;
  box.name = "spr_box";
  box.frames = {"box.svg"};
  box.width = box.height = 10;
  // The box starts at the instance's position, so boxes made at x 0 and 8 overlap and those at 0
  // and 30 do not.
  box.box = Rect{0, 0, 10, 10};
  a.AddSprite(box);
  return a;
}
const Assets& TheAssets() {
  // The worlds and the audio are handed this one object, so it has to outlive them all; a static
  // local does.
  static const Assets a = BoxAssets();
  return a;
}

// The same two rules written six ways: in both table orders, each with both sides of the arrow row swapped,
// and with the side each handler removes said to meet once, which must change nothing.
struct TableVariant {
  const char* name;
  std::vector<ContactDef> rows;
};
// In the unswapped rows the arrow is the other side and the monster is self; in the swapped rows
// it is the reverse, so the flags change places with them.
constexpr MeetsOnce kSelfOnce = MeetsOnce::kSelf, kOtherOnce = MeetsOnce::kOther;
const TableVariant kVariants[] = {
    {"hits, then mine", {{kMonster, kArrow, ArrowHitsMonster}, {kMonster, kMine, MonsterReachesMine}}},
    {"mine, then hits", {{kMonster, kMine, MonsterReachesMine}, {kMonster, kArrow, ArrowHitsMonster}}},
    {"swapped hits first", {{kArrow, kMonster, HitByArrowReversed}, {kMine, kMonster, MineReachedReversed}}},
    {"swapped mine first", {{kMine, kMonster, MineReachedReversed}, {kArrow, kMonster, HitByArrowReversed}}},
    {"hits, then mine, the removed meeting once",
     {{kMonster, kArrow, ArrowHitsMonster, kOtherOnce}, {kMonster, kMine, MonsterReachesMine, kSelfOnce}}},
    {"swapped mine first, the removed meeting once",
     {{kMine, kMonster, MineReachedReversed, kOtherOnce}, {kArrow, kMonster, HitByArrowReversed, kSelfOnce}}},
};

struct Scene {
  const char* name;
  std::vector<std::pair<KindId, double>> made;  // kind and x, in creation order; every box is 10 wide at y 0
  std::vector<std::string> want;                // one frame's contacts
};

TEST(ContactRule, OnePairOneHandlerWhateverTheTableOrder) {
  // Overlapping pairs are taken by the earlier instance first, then by the later one. In the scene
  // with four boxes the fly (8 to 18) meets the mine first and is gone, so the arrow (16 to 26)
  // passes over it and hits the mouse (24 to 34).
  const Scene scenes[] = {
      {"one arrow over two monsters hurts the earliest only", {{kFly, 0}, {kMouse, 2}, {kArrow, 4}},
       {"ob_arrow#3 hits ob_fly#1"}},
      {"two arrows over one monster both hit it", {{kFly, 0}, {kArrow, 2}, {kArrow, 4}},
       {"ob_arrow#2 hits ob_fly#1", "ob_arrow#3 hits ob_fly#1"}},
      {"an arrow made before the monster still meets it", {{kArrow, 0}, {kMouse, 5}}, {"ob_arrow#1 hits ob_mouse#2"}},
      {"hit first, then the mine, by creation order", {{kFly, 0}, {kArrow, 3}, {kMine, 6}},
       {"ob_arrow#2 hits ob_fly#1", "ob_fly#1 reaches ob_mine#3"}},
      {"the mine first: the monster is gone and the arrow flies on", {{kMine, 6}, {kFly, 0}, {kArrow, 3}},
       {"ob_fly#2 reaches ob_mine#1"}},
      {"the arrow's earliest monster went into the mine: it hits the next", {{kMine, 0}, {kFly, 8}, {kMouse, 24}, {kArrow, 16}},
       {"ob_fly#2 reaches ob_mine#1", "ob_arrow#4 hits ob_mouse#3"}},
      {"apart, nothing meets", {{kFly, 0}, {kArrow, 30}, {kMine, 60}}, {}},
  };
  for (const TableVariant& v : kVariants) {
    for (const Scene& scene : scenes) {
      ModelAudio audio(&TheAssets());
      // A new world for each scene starts its ids at 1 again, which the expected tags count on.
      World w(GameDef{kKinds, v.rows, kRooms}, TheAssets(), audio, nullptr, 1);
      w.EnterRoomNow(0);
      for (auto [k, x] : scene.made) w.Create(k, x, 0);
      g_log.clear();
      w.RunFrame();
      std::erase_if(g_log, [](const std::string& s) { return s.starts_with("draw"); });
      EXPECT_EQ(g_log, scene.want) << v.name << ": " << scene.name;
    }
  }
}

// A crowd big enough for the grid, with boxes across many cells and past the grid's edges: the world meets
// exactly the pairs that going through every two instances in creation order meets, applying the rule
// (both still active; a side that meets once, once a row).
std::vector<std::string> MeetByTheRule(World& w, std::span<const ContactDef> rows) {
  std::vector<Instance*> all;
  for (KindId k = 0; k < kKindCount; ++k) {
    // The family is left out because its list would bring in every fly and mouse a second time.
    if (k != kMonster) for (Instance* i : w.List(k)) all.push_back(i);
  }
  std::sort(all.begin(), all.end(), [](Instance* a, Instance* b) { return a->id() < b->id(); });
  std::vector<Rect> boxes;
  // Boxes are taken before any handler runs and stay in step with the order of all, so the two
  // share an index.
  for (Instance* i : all) boxes.push_back(i->Box());
  std::set<std::pair<size_t, InstId>> met_once;
  g_log.clear();
  for (size_t a = 0; a < all.size(); ++a) {
    for (size_t b = a + 1; b < all.size(); ++b) {
      if (!boxes[a].Overlaps(boxes[b])) continue;
      for (size_t r = 0; r < rows.size(); ++r) {
        const ContactDef& row = rows[r];
        Instance *self = all[a], *other = all[b];
        // The earlier instance may be on either side of the row, so the sides are swapped when it
        // does not fit as self. The next line then drops pairs that the row does not cover at all.
        if (!w.IsA(self->kind(), row.self)) std::swap(self, other);
        if (!w.IsA(self->kind(), row.self) || !w.IsA(other->kind(), row.other)) continue;
        // This is asked again for each row and pair, since a handler that ran a moment ago may
        // have removed either side.
        if (!self->active() || !other->active()) continue;
        const InstId once = row.once == MeetsOnce::kSelf ? self->id() : row.once == MeetsOnce::kOther ? other->id() : kNoInstance;
        // The meeting is used up just when a contact really happens, after overlap and activity
        // are known. The row's number is part of the key, so an instance may still meet through
        // another row.
        if (once != kNoInstance && !met_once.insert({r, once}).second) continue;
        row.fn(*self, *other);
      }
    }
  }
  return g_log;
}

TEST(ContactRule, ACrowdMeetsAsGoingThroughEveryTwoInstancesWould) {
  // The expected log is worked out anew for each table, because a flag can change the result: a
  // monster under two flames burns twice with the first table and once with the others.
  const std::vector<ContactDef> tables[] = {
      {{kMonster, kArrow, ArrowHitsMonster}, {kMonster, kMine, MonsterReachesMine}, {kMonster, kFlame, FlameBurnsMonster}},
      {{kMonster, kArrow, ArrowHitsMonster, kOtherOnce},
       {kMonster, kMine, MonsterReachesMine, kSelfOnce},
       {kMonster, kFlame, FlameBurnsMonster, kSelfOnce}},
      {{kFlame, kMonster, BurnedByFlameReversed, kOtherOnce},
       {kArrow, kMonster, HitByArrowReversed, kSelfOnce},
       {kMine, kMonster, MineReachedReversed, kOtherOnce}},
  };
  struct Crowd {
    KindId kind;
    int count;
    double scale_min, scale_max;  // of the 10-pixel box
  };
  const Crowd crowd[] = {{kFly, 80, 3, 8}, {kArrow, 60, 2, 8}, {kMine, 8, 10, 30}, {kMouse, 80, 3, 8}, {kFlame, 15, 4, 30}};
  ModelAudio audio(&TheAssets());
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    for (const auto& rows : tables) {
      std::vector<std::string> want, got;
      // The handlers remove instances, so the rule and the frame each need a world of their own.
      // The same seed gives both the same ids, places and sizes.
      for (const bool by_rule : {true, false}) {
        World w(GameDef{kKinds, rows, kRooms}, TheAssets(), audio, nullptr, 1);
        w.EnterRoomNow(0);
        Random r(seed);
        std::vector<const Crowd*> order;  // the kinds made in a mixed order, so every kind comes before others
        for (const Crowd& c : crowd) order.insert(order.end(), static_cast<size_t>(c.count), &c);
        // A shuffle from the back, where each place is swapped with one at or before it; Int can
        // return both of its ends.
        for (size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[static_cast<size_t>(r.Int(0, static_cast<long long>(i - 1)))]);
        for (const Crowd* c : order) {
          Instance* inst = w.Create(c->kind, r.Real(-640, 640), r.Real(-800, 400));
          inst->xscale = r.Real(c->scale_min, c->scale_max);
          inst->yscale = r.Real(c->scale_min, c->scale_max);
        }
        if (by_rule) {
          want = MeetByTheRule(w, rows);
          continue;
        }
        g_log.clear();
        w.RunFrame();
        std::erase_if(g_log, [](const std::string& s) { return s.starts_with("draw"); });
        got = g_log;
      }
      for (const char* what : {" hits ", " reaches ", " burns "}) {
        // Two empty logs would be equal as well, so every sort of contact has to occur at least
        // three times.
        EXPECT_GE(std::count_if(want.begin(), want.end(), [what](auto& s) { return s.find(what) != s.npos; }), 3)
            << "a crowd where few meet shows little; seed " << seed << what;
      }
      EXPECT_EQ(got, want) << "seed " << seed << ", first row " << rows[0].fn;
    }
  }
}

TEST(ContactRule, WhatAHandlerOrAnEarlierPhaseDidCounts) {
  const std::vector<ContactDef> rows = {{kMonster, kArrow, ArrowHitsMonster}};
  ModelAudio audio(&TheAssets());
  World w(GameDef{kKinds, rows, kRooms}, TheAssets(), audio, nullptr, 1);
  w.EnterRoomNow(0);
  // Removed in its own step: no contact. Made by a handler in the phase: waits for the next frame.
  auto* gone = w.CreateAs<Body>(kFly, 0, 0);
  w.Create(kArrow, 2, 0);
  // Steps run before contacts, so the fly is already inactive when the arrow would meet it.
  gone->on_step = [](Body& self) { self.Remove(); };
  g_log.clear();
  w.RunFrame();
  EXPECT_TRUE(std::none_of(g_log.begin(), g_log.end(), [](auto& s) { return s.find("hits") != s.npos; }));

  // The handler is written without captures, and such a lambda can still use a static local. It
  // must point at the world that is running, so it is set again for w2.
  static World* world = nullptr;
  world = &w;
  const std::vector<ContactDef> spawning = {{kMonster, kArrow, [](Instance& m, Instance& a) {
                                               g_log.push_back(Tag(a) + " hits " + Tag(m));
                                               a.Remove();
                                               // The new arrow lies right on the monster, so it
                                               // would hit in the same frame if the phase took in
                                               // newcomers.
                                               world->Create(kArrow, m.x, m.y);
                                             }}};
  World w2(GameDef{kKinds, spawning, kRooms}, TheAssets(), audio, nullptr, 1);
  world = &w2;
  w2.EnterRoomNow(0);
  w2.Create(kFly, 0, 0);
  w2.Create(kArrow, 2, 0);
  g_log.clear();
  w2.RunFrame();
  // The second frame brings the hit of arrow 3; its own replacement, arrow 4, is still waiting
  // when the log is read.
  w2.RunFrame();
  std::erase_if(g_log, [](const std::string& s) { return s.starts_with("draw"); });
  EXPECT_EQ(g_log, (std::vector<std::string>{"ob_arrow#2 hits ob_fly#1", "ob_arrow#3 hits ob_fly#1"}));
}

TEST(FamilyKinds, ACountAClearUpAndAContactNameTheFamilyOnce) {
  const std::vector<ContactDef> rows = {{kMonster, kArrow, ArrowHitsMonster}};
  ModelAudio audio(&TheAssets());
  World w(GameDef{kKinds, rows, kRooms}, TheAssets(), audio, nullptr, 1);
  w.EnterRoomNow(0);
  w.Create(kMouse, 0, 0);
  w.Create(kFly, 100, 0);
  w.Create(kMouse, 200, 0);
  EXPECT_EQ(w.Count(kMonster), 3);
  // The first of a family is the one made earliest, not the one with the lowest kind: the mouse
  // comes before the fly here although kFly is the smaller number.
  EXPECT_EQ(w.First(kMonster)->kind(), kMouse);
  w.Create(kArrow, 100, 0);
  w.Create(kArrow, 200, 0);
  g_log.clear();
  w.RunFrame();
  // The arrows at 100 and 200 meet the fly and the second mouse through one row for the family,
  // and the mouse at 0 is left alone.
  EXPECT_EQ(std::count_if(g_log.begin(), g_log.end(), [](auto& s) { return s.find("hits") != s.npos; }), 2);
  w.RemoveAll(kMonster);
  EXPECT_EQ(w.Count(kMonster), 0);
  EXPECT_EQ(w.Count(kFly) + w.Count(kMouse), 0);
}

TEST(ContactRuleDeathTest, MisuseStopsWithAMessageThatNamesTheRightCall) {
  ModelAudio audio(&TheAssets());
  // A fly is also a monster, so both rows cover a fly with an arrow, even though the sides are
  // swapped.
  const std::vector<ContactDef> twice = {{kFly, kArrow, ArrowHitsMonster}, {kArrow, kMonster, HitByArrowReversed}};
  EXPECT_DEATH(World(GameDef{kKinds, twice, kRooms}, TheAssets(), audio, nullptr, 1), "two contact rows cover one pair");
  const std::vector<ContactDef> self = {{kMonster, kFly, ArrowHitsMonster}};
  EXPECT_DEATH(World(GameDef{kKinds, self, kRooms}, TheAssets(), audio, nullptr, 1), "pairs a kind with its own family");

  World w(GameDef{kKinds, {}, kRooms}, TheAssets(), audio, nullptr, 1);
  w.EnterRoomNow(0);
  // The dying statement runs in a child process, so this world goes on unharmed for the checks
  // that follow.
  EXPECT_DEATH(w.Create(kMonster, 0, 0), "a family kind holds no instances");
  EXPECT_DEATH(w.Create(kKindCount, 0, 0), "no such kind");
  auto* body = w.CreateAs<Body>(kFly, 0, 0);
  // 12 is the first number past the range.
  EXPECT_DEATH(body->SetTimer(12, 5), "a timer number is 0 to 11");
  body->on_step = [&w](Body&) { w.EnterRoomNow(1); };
  EXPECT_DEATH(w.RunFrame(), "a handler calls GotoRoom");
  // The frame with the wrong call died in the child process alone, so here the same body can be
  // given a new step and the frame run for real.
  body->on_step = [](Body& self) { self.world().GotoRoom(1); };
  w.RunFrame();  // the room change itself is deferred to the end of the frame, and fine
  EXPECT_EQ(w.room(), 1);
}

TEST(WorldQueries, TouchesAndPressedOnThisFrame) {
  ModelAudio audio(&TheAssets());
  World w(GameDef{kKinds, {}, kRooms}, TheAssets(), audio, nullptr, 1);
  w.EnterRoomNow(0);
  Instance* fly = w.Create(kFly, 0, 0);
  Instance* mine = w.Create(kMine, 8, 0);
  Instance* far = w.Create(kMouse, 100, 0);
  EXPECT_TRUE(w.Touches(*fly, kMine));
  EXPECT_FALSE(w.Touches(*far, kMine));
  EXPECT_FALSE(w.Touches(*fly, kFly)) << "an instance does not touch itself";
  EXPECT_TRUE(w.Touches(*mine, kMonster)) << "a family is one query";
  // Removal counts at once for the query, with no frame in between.
  mine->Remove();
  EXPECT_FALSE(w.Touches(*fly, kMine)) << "only active instances count";

  EXPECT_FALSE(w.PressedOnThisFrame(*fly));
  // The press is queued and takes effect in the next frame. The point (5, 5) lies in the fly's
  // box, which spans 0 to 10, and far from the mouse at 100.
  w.QueuePointer({PointerEvent::Type::kPress, 5, 5});
  w.RunFrame();
  EXPECT_TRUE(w.PressedOnThisFrame(*fly));
  EXPECT_FALSE(w.PressedOnThisFrame(*far));
  w.RunFrame();  // still held, but the touch went down in the frame before
  EXPECT_FALSE(w.PressedOnThisFrame(*fly));
}

TEST(Drawing, EqualDepthsDrawInCreationOrderDeeperFirst) {
  ModelAudio audio(&TheAssets());
  World w(GameDef{kKinds, {}, kRooms}, TheAssets(), audio, nullptr, 1);
  w.EnterRoomNow(0);
  w.Create(kFly, 0, 0)->depth = 0;
  w.Create(kMouse, 0, 0)->depth = 5;
  w.Create(kArrow, 0, 0)->depth = 0;
  w.Create(kMine, 0, 0)->depth = 5;
  w.Create(kFly, 0, 0)->depth = -3;
  g_log.clear();
  w.RunFrame();
  // Depth 5 comes first with instances 2 and 4, then depth 0 with 1 and 3, then -3 with 5. The
  // world has no contact rows, so the log holds draw lines alone.
  EXPECT_EQ(g_log, (std::vector<std::string>{"draw ob_mouse#2", "draw ob_mine#4", "draw ob_fly#1", "draw ob_arrow#3",
                                             "draw ob_fly#5"}));
}

TEST(RandomSource, WholeNumbersReachBothEndsAndNothingBeyond) {
  Random r(3);
  for (auto [lo, hi] : {std::pair{0LL, 2LL}, {-3LL, 3LL}, {13LL, 20LL}, {5LL, 5LL}}) {
    std::set<long long> seen;
    // The widest range has 8 values, so 2000 tries practically cannot miss one, and the fixed seed
    // makes the outcome repeat.
    for (int i = 0; i < 2000; ++i) seen.insert(r.Int(lo, hi));
    EXPECT_EQ(*seen.begin(), lo);
    EXPECT_EQ(*seen.rbegin(), hi);
    // The set holds as many values as the range has, so together with the two ends above no number
    // in between is left out.
    EXPECT_EQ(static_cast<long long>(seen.size()), hi - lo + 1);
  }
  for (int i = 0; i < 2000; ++i) {
    const double v = r.Real(910, 940);
    ASSERT_TRUE(v >= 910 && v <= 940) << v;
  }
  Random a(9), b(9);
  // Two sources with one seed must stay in step, which the crowd test relies on to build its two
  // worlds alike.
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Next(), b.Next());
}

}  // namespace
}  // namespace rt
