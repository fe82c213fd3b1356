// The main field at its busiest, shared by the benchmarks: the fastest axe held on the mine in a dance,
// with forty frogs of every kind.
#pragma once

#include "common/kinds.h"
#include "frogs/frog_tables.h"
#include "rooms/game.h"
#include "rooms/rooms.h"
#include "runtime/file_store.h"
#include "runtime/world.h"
#include "state/game_state.h"

namespace frog::bench {

inline constexpr int kFrogCount = 40;

struct BusyField {
  BusyField() : assets(rt::Assets::Load(FROGMINE_SOURCE_ASSETS)), audio(&assets), files(""),
                world(GameDefinition(), assets, audio, &files, 11) {
    gs = GameState{};
    gs.tutorial = 77;
    gs.axeindex = 4;
    gs.dancetime = 1;
    world.EnterRoomNow(kRoomKorea);
    for (int i = 0; i < kFrogCount; ++i) {
      const auto& row = frogs::kFrogs[static_cast<size_t>(i % frogs::kFrogKinds)];
      world.Create(row.frog, world.random().Real(0, 200), world.random().Real(410, 490));
    }
    const rt::Rect mine = world.First(kind::ob_mine)->Box();
    world.QueuePointer({rt::PointerEvent::Type::kPress, mine.CentreX(), mine.CentreY()});
  }

  rt::Assets assets;
  rt::ModelAudio audio;
  rt::FileStore files;
  rt::World world;
};

}  // namespace frog::bench
