// The store's strip: one-to-one drag, the quarter-step springs at both ends, the glide after a
// flick, and the slots that the cards and buttons keep on it.
#include "test_store_world.h"

namespace frog::store_test {
namespace {

constexpr double kBelowCards = 478;  // between the buttons and the currency bar: touches nothing

class StripDrag : public StoreTest {
 protected:
  // Drags the strip and holds the finger still before lifting it, so nothing glides.
  void HeldDrag(double from_x, double to_x) {
    // The six still frames let the finger's measured speed die down before the lift; releasing
    // straight after steady movement would start a glide.
    Press(from_x, kBelowCards);
    Frames(1);
    Move(to_x, kBelowCards);
    Frames(6);
    Release();
    Frames(1);
  }
};

TEST_F(StripDrag, PastTheLeftEndItShowsThreeQuartersAndEasesBackByAQuarterAFrame) {
  Enter();
  Press(400, kBelowCards);
  Frames(1);
  EXPECT_DOUBLE_EQ(StripX(), 0);
  Move(500, kBelowCards);
  Frames(1);
  // The finger went 100 px past the end, and the strip shows three quarters of that.
  EXPECT_DOUBLE_EQ(StripX(), 75);
  Frames(6);
  EXPECT_DOUBLE_EQ(StripX(), 75) << "a finger held still holds the strip";
  Release();
  Frames(1);
  EXPECT_DOUBLE_EQ(StripX(), 56.25);
  Frames(1);
  EXPECT_NEAR(StripX(), 42.19, 0.005);
  double expected = 42.1875;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    expected -= expected / 4;
    ASSERT_DOUBLE_EQ(StripX(), expected) << "frame " << i;
  }
  // After these frames about 0.0004 px are left of 42.1875, still above zero: the spring takes a
  // quarter of the rest and does not snap to the end.
  EXPECT_GT(StripX(), 0) << "it approaches the end and never jumps past it";
}

TEST_F(StripDrag, ReleasedBeyondTheFarEndItReturnsAQuarterOfTheExcessAFrame) {
  Enter();
  HeldDrag(950, 0);
  Frames(10);
  EXPECT_DOUBLE_EQ(StripX(), -950) << "a drag released without speed adds no glide";
  // Two drags of 950 px reach -1900, which is 50 px short of the far end at -1950. The next one,
  // of 150 px, puts the finger at -2050, 100 beyond it, and three quarters of that show as -2025.
  HeldDrag(950, 0);
  EXPECT_DOUBLE_EQ(StripX(), -1900);
  Press(950, kBelowCards);
  Frames(1);
  Move(800, kBelowCards);  // the finger stands 100 px beyond the end
  Frames(6);
  EXPECT_DOUBLE_EQ(StripX(), -2025);
  Release();
  // The excess shown at release, 2025 - 1950. It goes to 56.25 on the first frame, so the strip
  // stands at -2006.25.
  double excess = 75;
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    excess -= excess / 4;
    ASSERT_NEAR(StripX(), -1950 - excess, 1e-9) << "frame " << i;
  }
}

TEST_F(StripDrag, ADragThatJumpsOnceAndLiftsStaysWhereTheFingerLeftIt) {
  Enter();
  Press(900, kBelowCards);
  Frames(1);
  // A single jump of 400 px in one frame followed by a lift must not count as a flick, however
  // fast it looks, so the strip rests at exactly -400.
  Move(500, kBelowCards);
  Frames(1);
  Release();
  Frames(30);
  EXPECT_DOUBLE_EQ(StripX(), -400);
}

TEST_F(StripDrag, AFlickGlidesOnSlowingDownAndNeverPastAnEnd) {
  Enter();
  Press(900, kBelowCards);
  Frames(1);
  for (int k = 1; k <= 5; ++k) {
    Move(900 - 30 * k, kBelowCards);
    Frames(1);
  }
  const double at_release = StripX();
  ASSERT_DOUBLE_EQ(at_release, -150);
  Release();
  // The flick moved 30 px a frame, so the first glide step may not be larger than that. Steps are
  // counted as positive to the left, the direction of the flick.
  double last = at_release, last_step = 30;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    const double step = last - StripX();
    ASSERT_GE(step, 0) << "frame " << i << ": the glide keeps the flick's direction";
    ASSERT_LE(step, last_step + 1e-9) << "frame " << i << ": and only slows down";
    last = StripX();
    last_step = step;
  }
  // Exactly zero, not merely small: the glide has to end, not shrink for ever.
  EXPECT_EQ(last_step, 0) << "the glide dies away";
  EXPECT_LT(StripX(), at_release - 150);
  EXPECT_GT(StripX(), at_release - 400);

  // From near the far end, a flick that would carry far past it stops at the end.
  Enter();
  // The two held drags stop at -950 and then -1700. The flick adds 5 steps of 20 px, so the strip
  // is let go at -1800 with 150 px left to the end.
  HeldDrag(950, 0);
  HeldDrag(900, 150);
  ASSERT_DOUBLE_EQ(StripX(), -1700);
  Press(900, kBelowCards);
  Frames(1);
  for (int k = 1; k <= 5; ++k) {
    Move(900 - 20 * k, kBelowCards);
    Frames(1);
  }
  Release();
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    // A glide is cut at the end itself, unlike a finger's drag, which may pull the strip beyond it
    // and lets the spring bring it back.
    ASSERT_GE(StripX(), -1950) << "frame " << i;
  }
  EXPECT_DOUBLE_EQ(StripX(), -1950);
}

TEST_F(StripDrag, EveryEntryStartsAtTheLeftEnd) {
  Enter();
  HeldDrag(950, 0);
  ASSERT_DOUBLE_EQ(StripX(), -950);
  Enter();
  EXPECT_DOUBLE_EQ(StripX(), 0);
}

TEST_F(StripDrag, CardsAndButtonsKeepTheirSlotsAndATouchOnAButtonDragsThemAll) {
  using namespace kind;
  struct Slot {
    rt::KindId kind;
    double dx, dy;
  };
  // Offsets from the anchor for the eight cards and then the seven buttons. They hold for a new
  // record, where no upgrade is sold out and each button is present.
  const Slot slots[] = {
      {ob_storesitem, 552, 14},   {ob_storesiteco, 843, 14},  {ob_storesiteax, 1132, 14},
      {ob_arrowback, 1421, 14},   {ob_fireback, 1710, 14},    {ob_stoneback, 1999, 14},
      {ob_uparrownumberback, 2290, 14}, {ob_prepare33, 2579, 14},
      {ob_buym, 681, 318},        {ob_upcoin, 970, 318},      {ob_buyax, 1261, 318},
      {ob_uparrow, 1551, 318},    {ob_upfire, 1841, 318},     {ob_upstone, 2131, 318},
      {ob_uparrownumber, 2421, 318},
  };
  Enter();
  const rt::Instance* button = First(ob_upstone);
  ASSERT_NE(button, nullptr);
  // Read before the drag, because the button moves with the strip and its centre would no longer
  // be where the finger went down.
  const double x0 = button->Box().CentreX(), y0 = button->Box().CentreY();
  Press(x0, y0);
  Frames(1);
  Move(x0 - 200, y0);
  Frames(1);
  EXPECT_DOUBLE_EQ(StripX(), -200);
  for (const Slot& s : slots) {
    const rt::Instance* inst = First(s.kind);
    ASSERT_NE(inst, nullptr) << world_.KindName(s.kind);
    EXPECT_DOUBLE_EQ(inst->x, StripX() + s.dx) << world_.KindName(s.kind);
    EXPECT_DOUBLE_EQ(inst->y, StripY() + s.dy) << world_.KindName(s.kind);
  }
}

}  // namespace
}  // namespace frog::store_test
