// The busiest field and fight, shared by the field, contact and paint benchmarks and the browser's: how the
// field starts, and what keeps the fight going between its frames: six bosses per load that never die at
// the mine, stones and flames falling every two seconds, arrows fired every frame, and a wave that never
// ends.
#pragma once

#include "combat/enemy.h"
#include "common/kinds.h"
#include "common/room_ids.h"
#include "frogs/frog_tables.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace frog::bench {

inline constexpr int kFrogCount = 40;

// The main field at its busiest, at the rank `uplevel`: the fastest axe held on the mine in a dance, with
// forty frogs of every kind. Gives back the mine's box, which the feed needs.
inline rt::Rect StartBusyField(rt::World& world, double uplevel) {
  gs = GameState{};
  gs.tutorial = 77;
  gs.axeindex = 4;
  gs.dancetime = 1;
  gs.uplevel = uplevel;
  gs.uparrownumber = 3;
  gs.hpmine = 1e12;  // the mine never explodes: a fight goes on
  world.EnterRoomNow(kRoomKorea);
  for (int i = 0; i < kFrogCount; ++i) {
    const auto& row = frogs::kFrogs[static_cast<size_t>(i % frogs::kFrogKinds)];
    const double x = world.random().Real(0, 200);  // one draw after the other, as every compiler orders them
    world.Create(row.frog, x, world.random().Real(410, 490));
  }
  const rt::Rect mine = world.First(kind::ob_mine)->Box();
  world.QueuePointer({rt::PointerEvent::Type::kPress, mine.CentreX(), mine.CentreY()});
  return mine;
}

// That field at the ninth rank with the fight's wave on.
inline rt::Rect StartBusiestFight(rt::World& world) {
  const rt::Rect mine = StartBusyField(world, 9);
  world.Create(kind::ob_manychoicesys, 0, 0);
  return mine;
}

inline void FeedBusiestFight(rt::World& world, const rt::Rect& mine, int frame, int times = 1) {
  rt::Random& r = world.random();
  for (rt::Instance* boss : world.List(kind::ob_anyboss)) static_cast<combat::Enemy*>(boss)->health1 = 1e9;
  while (world.Count(kind::ob_anyboss) < 6 * times) {
    rt::Instance* boss = world.Create(kind::ob_warrior2, mine.right - 20, r.Real(380, 440));
    static_cast<combat::Enemy*>(boss)->health1 = 1e9;
  }
  if (frame % 60 == 0) {
    for (int i = 0; i < 30 * times; ++i) {
      const double x = r.Real(390, 960);
      world.Create(kind::ob_stone, x, r.Real(-500, 0));
    }
    for (int i = 0; i < 6 * times; ++i) {
      const double x = r.Real(480, 960);
      world.Create(kind::ob_skillfire, x, r.Real(-300, 0));
    }
  }
  for (int i = 0; i < 6 * times; ++i) {
    const double x = r.Real(130, 350);
    world.Create(kind::ob_skill, x, r.Real(200, 500));
  }
  gs.manysecond = 59;
}

}  // namespace frog::bench
