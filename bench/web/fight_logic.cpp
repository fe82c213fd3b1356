// The busiest fight's logic alone, without a benchmark library, so that the same program runs natively and
// as WebAssembly under node (bench/web/fight.sh): median and mean microseconds of a game frame.
//   frogmine_fight_bench ASSET_DIR [FRAMES]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "../busiest_fight.h"
#include "rooms/game.h"
#include "runtime/file_store.h"
#include "runtime/world.h"

using namespace frog;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: frogmine_fight_bench ASSET_DIR [FRAMES]\n");
    return 2;
  }
  const int frames = argc > 2 ? std::atoi(argv[2]) : 3000;
  const rt::Assets assets = rt::Assets::Load(argv[1]);
  rt::ModelAudio audio(&assets);
  rt::FileStore files("");
  rt::World world(GameDefinition(), assets, audio, &files, 13);
  // The busiest field at the ninth rank, and the fight of BM_FieldInTheBusiestFight/1.
  const rt::Rect mine = bench::StartBusiestFight(world);
  auto between = [&](int frame) { bench::FeedBusiestFight(world, mine, frame); };
  constexpr int kWarmUp = 600;
  for (int i = 0; i < kWarmUp; ++i) {
    world.RunFrame();
    between(i);
  }
  std::vector<double> micros;
  double living = 0;
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    world.RunFrame();
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    between(kWarmUp + i);
    living += static_cast<double>(world.Living().size());
  }
  double sum = 0;
  for (double m : micros) sum += m;
  std::sort(micros.begin(), micros.end());
  std::printf("frames %d  median_us %.1f  mean_us %.1f  instances %.0f\n", frames, micros[micros.size() / 2],
              sum / frames, living / frames);
  return 0;
}
