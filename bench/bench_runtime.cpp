// The runtime's own cost: a crowded field of 500 moving, colliding instances with timers and texts.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "brief.h"
#include "runtime/view.h"
#include "runtime/world.h"

namespace {

using rt::Instance;

// Wanders across the field, bouncing off the edges; re-arms a fractional timer; draws a label.
class Wanderer : public Instance {
 public:
  void OnCreate() override {
    SetMotion(world().random().Real(1, 4), world().random().Real(0, 360));
    SetTimer(0, world().random().Real(5, 15));
  }
  void OnTimer(int) override {
    ++fired;
    SetTimer(0, 7.5);
  }
  void OnStep() override {
    if (x < 0 || x > rt::kViewWidth) hspeed = -hspeed;
    if (y < 0 || y > rt::kViewHeight) vspeed = -vspeed;
    angle += 3;
  }
  void OnDraw(rt::Canvas& c) override {
    DrawSelf(c);
    if (id() % 5 == 0) c.Text("f_score", "+150", x, y, rt::kYellow);
  }
  int fired = 0;
};

int g_contacts = 0;
void Bump(Instance&, Instance&) { ++g_contacts; }

std::unique_ptr<Instance> MakeWanderer(int) { return std::make_unique<Wanderer>(); }

const rt::KindDef kKinds[] = {
    {"ob_red", rt::kNoKind, "spr_ball", 0, MakeWanderer, 0},
    {"ob_blue", rt::kNoKind, "spr_ball", 1, MakeWanderer, 0},
};
// One row for the pair: the runtime refuses a second row for it in the other order.
const rt::ContactDef kContacts[] = {{0, 1, Bump}};
const rt::RoomDef kRooms[] = {{"r_field", nullptr, {}}};

void BM_CrowdedField(benchmark::State& state) {
  rt::Assets assets;
  rt::SpriteInfo ball;
  ball.name = "spr_ball";
  ball.frames = {"ball.svg"};
  ball.width = ball.height = 24;
  ball.origin_x = ball.origin_y = 12;
  ball.box = rt::Rect{0, 0, 24, 24};
  assets.AddSprite(ball);
  rt::ModelAudio audio(&assets);
  rt::World world(rt::GameDef{kKinds, kContacts, kRooms}, assets, audio, nullptr, 42);
  world.EnterRoomNow(0);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    world.Create(i % 2, world.random().Real(0, rt::kViewWidth), world.random().Real(0, rt::kViewHeight));
  }
  for (auto _ : state) world.RunFrame();
  state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.counters["contacts_per_frame"] = static_cast<double>(g_contacts) / static_cast<double>(state.iterations());
  g_contacts = 0;
}
BENCHMARK(BM_CrowdedField)->Arg(500)->Iterations(frog::bench::Brief(10000))->Unit(benchmark::kMicrosecond);

}  // namespace
