// The runtime's semantics that the game relies on, run headless on a small world of logging kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/driver.h"
#include "runtime/world.h"

namespace rt {
namespace {

// Runs small worlds of logging instances frame by frame and compares the exact order of handler
// calls with a written list. Instances append to one global log; the fixture empties it before it
// enters the first room, and a test drains it again before the frames it wants to look at, so that
// creation lines do not mix in. Pointer events and service answers are queued on the world and
// come out as log lines when a frame runs. Later tests feed scripts to the driver over the same
// kind of world, and the last one ticks the audio model alone.
std::vector<std::string> g_log;

// A kind that writes every event it gets into the log, tagged with its own name.
class Logger : public Instance {
 public:
  explicit Logger(int row) : row_(row) {}
  // The id tells two instances of one kind apart. Expected strings count on ids that start at 1 in
  // a new world and grow in creation order, whatever the kind: an ob_a and then an ob_b are
  // "ob_a#1" and "ob_b#2".
  std::string Tag() const { return std::string(world().KindName(kind())) + "#" + std::to_string(id()); }
  void OnCreate() override { g_log.push_back("create " + Tag()); }
  void OnServiceAnswer(const ServiceAnswer& a) override { g_log.push_back("answer " + a.service + " " + Tag()); }
  void OnTimer(int n) override { g_log.push_back("timer" + std::to_string(n) + " " + Tag()); }
  void OnPressOn() override { g_log.push_back("press_on " + Tag()); }
  void OnPress() override { g_log.push_back("press " + Tag()); }
  void OnReleaseOn() override { g_log.push_back("release_on " + Tag()); }
  void OnRelease() override { g_log.push_back("release " + Tag()); }
  void OnHoldOn() override { g_log.push_back("hold " + Tag()); }
  void OnStep() override {
    // Logged before the hook runs, so what the hook causes, such as a create or destroy line,
    // stands after the step line that caused it.
    g_log.push_back("step " + Tag());
    if (on_step) on_step(*this);
  }
  void OnDestroy() override { g_log.push_back("destroy " + Tag()); }
  // The tag is also drawn as text at the instance's position, which gives the driver's "dump
  // texts" something to print.
  void OnDraw(Canvas& c) override { g_log.push_back("draw " + Tag()); c.Text("f_score", Tag(), x, y, kBlack); }
  // Empty by default. A test sets it on one instance to act from inside that instance's step, and
  // sets it to nullptr to stop.
  std::function<void(Logger&)> on_step;
  int row_;
};

std::unique_ptr<Instance> MakeLogger(int row) { return std::make_unique<Logger>(row); }

// Kinds are logged without ids, self first. With the one row {kA, kB} the line reads "contact
// ob_a/ob_b", never the other way round.
void LogContact(Instance& self, Instance& other) {
  g_log.push_back("contact " + std::string(self.world().KindName(self.kind())) + "/" +
                  other.world().KindName(other.kind()));
}

// The values serve as indexes into kTestKinds, so both lists must keep the same order; a kind
// added in the middle of one has to be added at the same place in the other.
enum : KindId { kA, kB, kBase, kChild1, kChild2, kPlain };
// The two child rows name kBase as their parent, which is what makes a query for kBase find them.
// kBase and ob_plain have no sprite.
const KindDef kTestKinds[] = {
    {"ob_a", kNoKind, "spr_box", 0, MakeLogger, 0},
    {"ob_b", kNoKind, "spr_box", 0, MakeLogger, 0},
    {"ob_base", kNoKind, nullptr, 0, MakeLogger, 0},
    {"ob_child1", kBase, "spr_box", 0, MakeLogger, 1},
    {"ob_child2", kBase, "spr_box", 0, MakeLogger, 2},
    {"ob_plain", kNoKind, nullptr, 0, nullptr, 0},
};
const ContactDef kTestContacts[] = {{kA, kB, LogContact}};
// r_one is empty, so a test starts without instances and its first Make gets id 1. r_two brings
// one ob_a and one ob_b of its own for the room change test.
const RoomDef kTestRooms[] = {
    {"r_one", nullptr, {}},
    {"r_two", nullptr, {{kA, 1, 1}, {kB, 2, 2}}},
};

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() : world_(Def(), assets_, audio_, nullptr, 7) {}
  // The only sprite is 10 by 10 with a box that fills it from the instance's position, so an
  // instance at (x, y) covers x to x + 10 and y to y + 10. The tests choose positions by this: 0
  // and 5 overlap, 0 and 50 do not.
  static Assets MakeAssets() {
    Assets a;
    SpriteInfo box;
    box.name = "spr_box";
    box.frames = {"box.svg"};
    box.width = box.height = 10;
    box.box = Rect{0, 0, 10, 10};
    a.AddSprite(box);
    return a;
  }
  static GameDef Def() { return GameDef{kTestKinds, kTestContacts, kTestRooms}; }
  void SetUp() override {
    // The log is global and outlives each fixture, so lines of the test before would otherwise
    // show up here.
    g_log.clear();
    world_.EnterRoomNow(0);
  }
  Logger* Make(KindId k, double x, double y) { return world_.CreateAs<Logger>(k, x, y); }
  std::vector<std::string> Log() {
    std::vector<std::string> out;
    // The swap leaves the global log empty, so a bare call to Log() serves to throw away what was
    // logged so far.
    out.swap(g_log);
    return out;
  }
  // The log without drawing, which every frame adds.
  std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (auto& s : Log()) {
      // With position 0, rfind can match at the start of the line only, so this is a prefix test.
      if (s.rfind("draw", 0) != 0) out.push_back(s);
    }
    return out;
  }

  // Members are built in the order they are declared: audio_ takes the address of assets_, and
  // world_ is given both, so world_ must stay last.
  Assets assets_ = MakeAssets();
  ModelAudio audio_{&assets_};
  World world_;
};

// The press at (2, 2) lies in ob_a's box (0 to 10) but not in ob_b's (5 to 15), so ob_b gets the
// general press without press_on or hold. The line "x=0" shows that the step still sees the old
// position although hspeed is 3. The boxes overlap before and after that move, so the contact line
// does not depend on when it is made.
TEST_F(RuntimeTest, FrameRunsPhasesInOrder) {
  Logger* a = Make(kA, 0, 0);
  Logger* b = Make(kB, 5, 5);
  a->SetTimer(0, 1);
  a->hspeed = 3;
  a->on_step = [](Logger& self) { g_log.push_back("x=" + std::to_string(static_cast<int>(self.x))); };
  Log();
  world_.QueuePointer({PointerEvent::Type::kPress, 2, 2});
  world_.RunFrame();
  const std::vector<std::string> want = {
      "timer0 ob_a#1", "press_on ob_a#1", "press ob_a#1", "press ob_b#2", "hold ob_a#1", "step ob_a#1", "x=0",
      "step ob_b#2", "contact ob_a/ob_b", "draw ob_a#1", "draw ob_b#2"};
  EXPECT_EQ(Log(), want);
  EXPECT_DOUBLE_EQ(a->x, 3);  // motion comes after the every-frame handlers
  (void)b;
}

// A service's answers reach every instance at the very start of the frame, before the timers; one
// posted during a frame waits for the next one.
TEST_F(RuntimeTest, ServiceAnswersArriveAtTheStartOfTheNextFrame) {
  Logger* a = Make(kA, 0, 0);
  Make(kB, 50, 50);
  a->SetTimer(0, 1);
  // Posts one answer from inside the step, after this frame's answers have been handed out. The
  // first expected list therefore has no "late" line.
  a->on_step = [this](Logger&) { world_.PostAnswer({"late", {}, {}}); };
  world_.PostAnswer({"ads", {{"type", "banner_load"}}, {{"loaded", 1}}});
  Log();
  world_.RunFrame();
  EXPECT_EQ(Events(), (std::vector<std::string>{"answer ads ob_a#1", "answer ads ob_b#2", "timer0 ob_a#1",
                                                "step ob_a#1", "step ob_b#2"}));
  // Stops further posting. The answer posted in the first frame is still queued and has to come
  // out in this one.
  a->on_step = nullptr;
  world_.RunFrame();
  EXPECT_EQ(Events(), (std::vector<std::string>{"answer late ob_a#1", "answer late ob_b#2", "step ob_a#1",
                                                "step ob_b#2"}));
}

// While a modal instance lives, touches go to it alone; a touch that went down before it opened ends
// in the game, so nothing stays held there.
TEST_F(RuntimeTest, AModalInstanceAloneGetsTouchesUntilItGoes) {
  Logger* a = Make(kA, 0, 0);
  Logger* screen = Make(kB, 50, 50);
  // Goes down on ob_a before the modal opens, so that ob_a is the one holding the touch when
  // SetModal is called.
  world_.QueuePointer({PointerEvent::Type::kPress, 2, 2});
  world_.RunFrame();
  world_.SetModal(*screen);
  Log();
  world_.QueuePointer({PointerEvent::Type::kRelease, 0, 0});
  world_.RunFrame();
  EXPECT_EQ(Events(), (std::vector<std::string>{"release_on ob_a#1", "release ob_a#1", "release ob_b#2",
                                                "step ob_a#1", "step ob_b#2"}));
  // The point is in ob_a's box and outside the modal's (50 to 60). The modal gets the general
  // press but no press_on, and ob_a gets nothing, neither as an event nor through the two queries
  // below.
  world_.QueuePointer({PointerEvent::Type::kPress, 2, 2});
  world_.RunFrame();
  EXPECT_EQ(Events(), (std::vector<std::string>{"press ob_b#2", "step ob_a#1", "step ob_b#2"}));
  EXPECT_FALSE(world_.PressedOnThisFrame(*a));
  EXPECT_FALSE(world_.TouchPassedOver(*a));
  world_.QueuePointer({PointerEvent::Type::kMove, 52, 52});
  // The release carries 0, 0, yet release_on goes to the instance at (52, 52): the last press or
  // move decides where a touch ends, not the coordinates of the release.
  world_.QueuePointer({PointerEvent::Type::kRelease, 0, 0});
  world_.RunFrame();
  EXPECT_EQ(Events(), (std::vector<std::string>{"release_on ob_b#2", "release ob_b#2", "step ob_a#1", "step ob_b#2"}));
  screen->Remove();
  world_.RunFrame();
  EXPECT_EQ(world_.Modal(), nullptr);
  Log();
  world_.QueuePointer({PointerEvent::Type::kPress, 2, 2});
  world_.RunFrame();
  EXPECT_EQ(Events(), (std::vector<std::string>{"press_on ob_a#1", "press ob_a#1", "hold ob_a#1", "step ob_a#1"}));
  EXPECT_TRUE(world_.PressedOnThisFrame(*a));
}

TEST_F(RuntimeTest, CreationRunsInsideTheCreatorAndWaitsForTheNextPhase) {
  Logger* a = Make(kA, 100, 100);
  // OnCreate runs before Create returns, so the create line falls between the step line and "after
  // create". The new ob_b gets no step in this frame and its first one in the next.
  a->on_step = [this](Logger&) {
    world_.Create(kB, 500, 500);
    g_log.push_back("after create");
  };
  Log();
  world_.RunFrame();
  EXPECT_EQ(Events(), (std::vector<std::string>{"step ob_a#1", "create ob_b#2", "after create"}));
  // Without this the second frame would create another ob_b and log its lines too.
  a->on_step = nullptr;
  world_.RunFrame();
  EXPECT_EQ(Events(), (std::vector<std::string>{"step ob_a#1", "step ob_b#2"}));
}

TEST_F(RuntimeTest, DestroyRunsItsHandlerRemoveIsSilentAndBothDropOutAtOnce) {
  Logger* a = Make(kA, 0, 0);
  Logger* b = Make(kA, 50, 0);
  Logger* c = Make(kB, 100, 0);
  // The id is read while the instance lives. After the frame the pointer may no longer be
  // followed, and only a lookup by id can show that the instance is gone.
  const InstId b_id = b->id();
  // Both are taken away during the first instance's step, before their own turn in the same pass:
  // neither gets a step line, and the counts already read one ob_a and no ob_b. Only Destroy
  // leaves a destroy line.
  a->on_step = [&](Logger&) {
    b->Destroy();
    c->Remove();
    g_log.push_back("count " + std::to_string(world_.Count(kA)) + " " + std::to_string(world_.Count(kB)));
  };
  Log();
  world_.RunFrame();
  EXPECT_EQ(Events(), (std::vector<std::string>{"step ob_a#1", "destroy ob_a#2", "count 1 0"}));
  EXPECT_EQ(world_.Get(b_id), nullptr);
}

TEST_F(RuntimeTest, ContactRunsOnEveryFrameOfTheOverlap) {
  Make(kA, 0, 0);
  // Boxes 0 to 10 and 8 to 18 overlap in both directions, which gives one contact in each of the
  // three frames. At x = 50 the fourth frame adds none.
  Logger* b = Make(kB, 8, 8);
  Log();
  for (int i = 0; i < 3; ++i) world_.RunFrame();
  b->x = 50;
  world_.RunFrame();
  int contacts = 0;
  for (auto& s : Log()) contacts += s.rfind("contact", 0) == 0;
  EXPECT_EQ(contacts, 3);
}

// A timer re-armed in its own handler to a fractional interval keeps the exact average.
struct Counter : Instance {
  // Static, because the world makes the instance through a factory that takes no interval, and the
  // test keeps no pointer to it. Both values have to be set again for each case.
  static inline double interval = 0;
  static inline int fired = 0;
  void OnCreate() override { SetTimer(0, interval); }
  void OnTimer(int) override {
    ++fired;
    SetTimer(0, interval);
  }
};

TEST_F(RuntimeTest, FractionalTimersKeepTheirAverage) {
  static const KindDef kinds[] = {
      {"ob_counter", kNoKind, nullptr, 0, [](int) -> std::unique_ptr<Instance> { return std::make_unique<Counter>(); }, 0}};
  static const RoomDef rooms[] = {{"r", nullptr, {}}};
  struct Case {
    double interval;
    int frames;
    int fires;
  };
  // The expected count is frames divided by interval, rounded down. With 7.5 the timer is due at
  // 7.5, 15, 22.5 and 30, and fires in frames 8, 15, 23 and 30: four times. If the fraction were
  // lost at each re-arming, it would fire at 8, 16 and 24, only three times in 30 frames. The case
  // of 20.4 over 21 frames shows that a timer fires in the first whole frame at or after its due
  // time.
  for (Case c : {Case{7.5, 30, 4}, Case{7.5, 300, 40}, Case{1.5, 30, 20}, Case{1.5, 31, 20}, Case{6, 30, 5},
                 Case{1, 30, 30}, Case{2, 30, 15}, Case{30, 30, 1}, Case{30, 29, 0}, Case{20.4, 21, 1}}) {
    World w(GameDef{kinds, {}, rooms}, assets_, audio_, nullptr, 1);
    w.EnterRoomNow(0);
    // Must come before Create, whose OnCreate arms the first timer from this value.
    Counter::interval = c.interval;
    Counter::fired = 0;
    w.Create(0, 0, 0);
    for (int f = 0; f < c.frames; ++f) w.RunFrame();
    EXPECT_EQ(Counter::fired, c.fires) << "interval " << c.interval << " over " << c.frames << " frames";
  }
}

// Timer 0's handler arms timer 1 for one frame: it fires in the next frame, not in the same pass.
struct Chain : Instance {
  static inline std::vector<std::pair<int, std::uint64_t>> fired;
  void OnTimer(int n) override {
    // Keeps the frame number beside the timer number, because the order alone would not show
    // whether both fired in one frame.
    fired.push_back({n, world().frame()});
    if (n == 0) SetTimer(1, 1);
  }
};

TEST_F(RuntimeTest, ATimerArmedByAnotherTimerWaitsForTheNextFrame) {
  static const KindDef kinds[] = {
      {"ob_chain", kNoKind, nullptr, 0, [](int) -> std::unique_ptr<Instance> { return std::make_unique<Chain>(); }, 0}};
  static const RoomDef rooms[] = {{"r", nullptr, {}}};
  World w(GameDef{kinds, {}, rooms}, assets_, audio_, nullptr, 1);
  w.EnterRoomNow(0);
  Chain::fired.clear();
  // Timer 0 fires in frame 2 and arms timer 1 for one frame, which fires in frame 3. Had the
  // running pass picked timer 1 up, the second pair would be {1, 2}. The fourth frame shows that
  // neither fires again by itself.
  w.Create(0, 0, 0)->SetTimer(0, 2);
  for (int f = 0; f < 4; ++f) w.RunFrame();
  EXPECT_EQ(Chain::fired, (std::vector<std::pair<int, std::uint64_t>>{{0, 2}, {1, 3}}));
}

TEST_F(RuntimeTest, SuspendedInstancesGetNothingAndTheirTimersStandStill) {
  Logger* a = Make(kA, 0, 0);
  // Overlaps ob_a, so a contact that still ran for the suspended instance would show in the log.
  Make(kB, 3, 3);
  a->SetTimer(2, 10);
  for (int i = 0; i < 4; ++i) world_.RunFrame();
  world_.Suspend(kA);
  EXPECT_EQ(world_.Count(kA), 0);
  EXPECT_FALSE(world_.Exists(kA));
  EXPECT_EQ(world_.First(kA), nullptr);
  Log();
  world_.QueuePointer({PointerEvent::Type::kPress, 1, 1});
  for (int i = 0; i < 20; ++i) world_.RunFrame();
  // Looks for the name anywhere in the line, so contact lines that mention ob_a are caught as well
  // as its own events.
  for (const auto& s : Log()) EXPECT_EQ(s.find("ob_a"), std::string::npos) << s;
  world_.QueuePointer({PointerEvent::Type::kRelease, 0, 0});
  world_.Resume(kA);
  EXPECT_EQ(world_.Count(kA), 1);
  // Ten frames less the four run before Suspend leave 6; the 20 suspended frames took nothing off.
  // The timer then fires once, within the six frames that follow.
  EXPECT_DOUBLE_EQ(a->TimerLeft(2), 6);
  for (int i = 0; i < 6; ++i) world_.RunFrame();
  int fired = 0;
  for (const auto& s : Log()) fired += s == "timer2 ob_a#1";
  EXPECT_EQ(fired, 1);
}

TEST_F(RuntimeTest, RoomChangeWaitsForTheFrameAndCarriesPersistentInstances) {
  Logger* keep = Make(kA, 0, 0);
  keep->persistent = true;
  Logger* drop = Make(kB, 500, 500);
  keep->on_step = [this](Logger& self) {
    world_.GotoRoom("r_two");
    g_log.push_back("still in " + std::string(world_.RoomName(world_.room())));
    // Clearing the hook destroys the closure that is running, so this has to be its last
    // statement: nothing captured may be used after it.
    self.on_step = nullptr;
  };
  const InstId drop_id = drop->id();
  Log();
  world_.RunFrame();
  const auto events = Events();
  EXPECT_NE(std::find(events.begin(), events.end(), "still in r_one"), events.end());
  // An instance that is left behind by a room change goes without its OnDestroy, as with Remove.
  EXPECT_EQ(std::count(events.begin(), events.end(), "destroy ob_b#" + std::to_string(drop_id)), 0);
  EXPECT_EQ(world_.room(), 1);
  EXPECT_EQ(world_.Get(drop_id), nullptr);
  ASSERT_NE(world_.Get(keep->id()), nullptr);
  // The new room's instances are made in declaration order, after the carried one.
  const auto living = world_.Living();
  ASSERT_EQ(living.size(), 3u);
  EXPECT_EQ(living[0], keep);
  EXPECT_EQ(living[1]->kind(), kA);
  EXPECT_EQ(living[2]->kind(), kB);
}

// The press at (7, 7) is in ob_a's box (0 to 10) and in the first ob_b's (5 to 15), so both get
// press_on. The move then takes the touch to the third instance, which alone gets release_on.
TEST_F(RuntimeTest, TouchReachesEveryInstanceUnderThePoint) {
  Make(kA, 0, 0);
  Make(kB, 5, 5);
  Make(kB, 200, 200);
  Log();
  world_.QueuePointer({PointerEvent::Type::kPress, 7, 7});
  world_.QueuePointer({PointerEvent::Type::kMove, 205, 205});
  world_.QueuePointer({PointerEvent::Type::kRelease, 0, 0});
  world_.RunFrame();
  std::vector<std::string> on;
  for (const auto& s : Log()) {
    if (s.find("_on ") != std::string::npos) on.push_back(s);
  }
  EXPECT_EQ(on, (std::vector<std::string>{"press_on ob_a#1", "press_on ob_b#2", "release_on ob_b#3"}));
}

// The children are made in another order than their kinds are declared, with an unrelated ob_a
// between them, so that creation order cannot be mistaken for kind order.
TEST_F(RuntimeTest, ParentQueriesCoverChildrenInCreationOrder) {
  Make(kChild2, 0, 0);
  Make(kA, 0, 0);
  Logger* c1 = Make(kChild1, 0, 0);
  Make(kChild2, 0, 0);
  EXPECT_EQ(world_.Count(kBase), 3);
  EXPECT_EQ(world_.Count(kChild1), 1);
  EXPECT_EQ(world_.First(kBase)->kind(), kChild2);
  const auto list = world_.List(kBase);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1], c1);
  world_.First(kBase)->Destroy();
  EXPECT_EQ(world_.First(kBase), c1);
  world_.DestroyAll(kBase);
  EXPECT_EQ(world_.Count(kBase), 0);
  EXPECT_EQ(world_.Count(kA), 1);
}

TEST_F(RuntimeTest, RotatedBoxIsTheAxisAlignedHullAndScaleFlips) {
  Logger* a = Make(kA, 100, 100);
  // Angles turn counter-clockwise while y grows downwards. The corner (10, 0) goes to (0, -10) and
  // (0, 10) goes to (10, 0), so the box lies above the position: x 100 to 110, y 90 to 100.
  a->angle = 90;
  Rect r = a->Box();
  EXPECT_NEAR(r.left, 100, 1e-9);
  EXPECT_NEAR(r.right, 110, 1e-9);
  EXPECT_NEAR(r.top, 90, 1e-9);
  EXPECT_NEAR(r.bottom, 100, 1e-9);
  a->angle = 45;
  r = a->Box();
  EXPECT_NEAR(r.right - r.left, 10 * std::sqrt(2.0), 1e-9);
  a->angle = 0;
  // Scaling by -2 mirrors 0 to 10 into -20 to 0. Left and right are still given in ascending
  // order, 80 and 100.
  a->xscale = -2;
  r = a->Box();
  EXPECT_NEAR(r.left, 80, 1e-9);
  EXPECT_NEAR(r.right, 100, 1e-9);
}

TEST_F(RuntimeTest, MoveTowardsSetsMotionOnceAndGravityAccumulates) {
  Logger* a = Make(kA, 0, 0);
  // The way to (3, 4) is 5 long, so speed 10 doubles it to (6, 8). It leads down the screen, which
  // is why the direction is 360 less 53.13 degrees.
  a->MoveTowards(3, 4, 10);
  EXPECT_DOUBLE_EQ(a->hspeed, 6);
  EXPECT_DOUBLE_EQ(a->vspeed, 8);
  EXPECT_NEAR(a->direction(), 360 - 53.13010235415598, 1e-9);
  a->gravity = 1;
  world_.RunFrame();
  world_.RunFrame();
  EXPECT_DOUBLE_EQ(a->vspeed, 10);
  EXPECT_DOUBLE_EQ(a->y, 9 + 10);  // past the point, gravity added before each move
}

TEST_F(RuntimeTest, MotionByDirectionIsExactOnRightAnglesAndRoundTrips) {
  Logger* a = Make(kA, 0, 0);
  struct Case {
    double direction, hspeed, vspeed;
  } exact[] = {{0, 4, 0}, {90, 0, -4}, {180, -4, 0}, {270, 0, 4}, {360, 4, 0}, {-90, 0, 4}, {450, 0, -4}};
  for (const Case& c : exact) {
    a->SetMotion(4, c.direction);
    EXPECT_EQ(a->hspeed, c.hspeed) << c.direction;
    EXPECT_EQ(a->vspeed, c.vspeed) << c.direction;
    EXPECT_EQ(a->speed(), 4) << c.direction;
  }
  for (double d : {0.0, 1.0, 30.0, 45.0, 135.5, 200.0, 315.0, 359.9}) {
    a->SetMotion(2.5, d);
    EXPECT_NEAR(a->direction(), d, 1e-12) << d;
    EXPECT_NEAR(a->speed(), 2.5, 1e-15) << d;
    a->SetSpeed(7);  // keeps the direction
    EXPECT_NEAR(a->direction(), d, 1e-12) << d;
    EXPECT_NEAR(a->speed(), 7, 1e-14) << d;
  }
}

// ---- the driver

class NoHooks : public GameHooks {
 public:
  bool HasValue(std::string_view name) const override { return name == "jew"; }
  // Ignores the name: the parser asks HasValue first and refuses a script with an unknown one, as
  // "set gold 5" shows.
  bool SetValue(std::string_view, double v) override {
    jew = v;
    return true;
  }
  // An ordered_json keeps keys as they were inserted, which matters because the dumps are compared
  // as text.
  nlohmann::ordered_json DumpState() const override { return {{"jew", JsonNumber(jew)}}; }
  double jew = 100;
};

class NullBackend : public Backend {
 public:
  bool Pump(World&) override { return true; }
  void Present(const World&) override {}
  bool Screenshot(const DrawList&, const std::string&, int, int) override { return true; }
};

TEST_F(RuntimeTest, BadScriptsNameTheirLine) {
  NoHooks hooks;
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"frames 3\nfly 2\n", "line 2: unknown command 'fly'"},
      {"# comment\n\nframes x\n", "line 3: 'frames' takes one whole number of frames"},
      {"frames -1\n", "line 1: 'frames' takes one whole number of frames"},
      {"press 10\n", "line 1: unknown kind '10'"},
      {"press 1 2y\n", "line 1: bad coordinates '1 2y'"},
      {"press ob_nothing\n", "line 1: unknown kind 'ob_nothing'"},
      {"set gold 5\n", "line 1: unknown value 'gold'"},
      {"set jew 1e999\n", "line 1: bad number '1e999'"},
      {"goto r_moon\n", "line 1: unknown room 'r_moon'"},
      {"dump instances ob_a ob_zz\n", "line 1: unknown kind 'ob_zz'"},
      {"dump everything\n", "line 1: 'dump' takes state, instances [KIND ...], texts, sounds or calls"},
      {"release now\n", "line 1: 'release' takes nothing"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.script);
    std::string error;
    EXPECT_FALSE(ParseScript(in, world_, hooks, &error).has_value()) << c.script;
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(RuntimeTest, ScriptDumpsInTheDriverFormat) {
  NoHooks hooks;
  NullBackend backend;
  // The "frames 9" after quit would bring the counter to 10, so the last check, frame 1, shows
  // that the script stopped there.
  std::istringstream in(
      "set jew 7.5\npress ob_a\nframes 1\ndump state\ndump instances ob_a\ndump texts\nrelease\nquit\nframes 9\n");
  Make(kA, 12.5, 470);
  std::string error;
  auto script = ParseScript(in, world_, hooks, &error);
  ASSERT_TRUE(script) << error;
  std::ostringstream out;
  EXPECT_EQ(RunScript(*script, world_, hooks, backend, out), 0);
  const std::string want =
      "{\"frame\":1,\"room\":\"r_one\",\"state\":{\"jew\":7.5}}\n"
      "{\"frame\":1,\"instances\":[{\"id\":1,\"kind\":\"ob_a\",\"x\":12.5,\"y\":470,\"persistent\":false,"
      "\"suspended\":false,\"sprite\":\"spr_box\",\"frame\":0,\"opacity\":1,\"scale\":[1,1],\"angle\":0,"
      "\"speed\":0,\"direction\":0,\"hspeed\":0,\"vspeed\":0,\"values\":{}}]}\n"
      "{\"frame\":1,\"texts\":[{\"text\":\"ob_a#1\",\"x\":12.5,\"y\":470,\"font\":\"f_score\",\"color\":[0,0,0],"
      "\"layer\":\"field\"}]}\n";
  EXPECT_EQ(out.str(), want);
  EXPECT_EQ(world_.frame(), 1u);  // nothing runs after quit
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

TEST(ModelAudioTest, CopiesLastTheirLengthAndPausesFreezeThem) {
  Assets assets;
  assets.AddSound(SoundInfo{"money", "money.wav", 3});
  assets.AddSound(SoundInfo{"sound1", "sound1.wav", 900});
  ModelAudio audio(&assets);
  audio.Play("sound1", true);
  audio.Play("money", false);
  audio.Tick();
  audio.Pause("money");
  // One tick has used up one of money's 3 frames. These ten take nothing off while it is paused,
  // so two more ticks after Resume end it.
  for (int i = 0; i < 10; ++i) audio.Tick();
  EXPECT_FALSE(audio.IsPlaying("money"));  // paused copies do not count as playing
  audio.Resume("money");
  EXPECT_TRUE(audio.IsPlaying("money"));
  audio.Tick();
  EXPECT_TRUE(audio.IsPlaying("money"));
  audio.Tick();
  EXPECT_FALSE(audio.IsPlaying("money"));  // three frames of play in all
  audio.PauseAll();
  EXPECT_EQ(audio.Playing(), std::vector<std::string>{});
  audio.ResumeAll();
  EXPECT_EQ(audio.Playing(), std::vector<std::string>{"sound1"});  // a loop never runs out
}

}  // namespace
}  // namespace rt
