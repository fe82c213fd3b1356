// The game put together on a platform's backend, audio, services and file store, and run.
#include "rooms/run_game.h"

#include <cstdio>

#include "rooms/game.h"

namespace frog {

int RunGame(const GameRun& run, GameHost& host) {
  const bool scripted = run.input != RunInput::kPlayer;
  rt::World world(GameDefinition(), run.assets, run.audio, &run.files, run.seed);
  world.RecordSounds(scripted);
  GameServices services(run.services);
  services.RecordCalls(scripted);
  world.SetServices(&services);
  StateHooks hooks;

  if (run.input == RunInput::kScript) {
    std::string error;
    if (!rt::CheckScript(run.script, world, hooks, &error)) {
      std::fprintf(stderr, "frogmine: %s\n", error.c_str());
      return 2;
    }
  }
  rt::Backend* backend = host.OpenBackend(world);
  if (!backend) return 1;

  StartGame(world);
  int status = 0;
  switch (run.input) {
    case RunInput::kInteractive:
      status = rt::RunInteractive(run.commands, world, hooks, *backend, run.dumps);
      break;
    case RunInput::kScript:
      status = rt::RunScript(run.script, world, hooks, *backend, run.dumps);
      break;
    case RunInput::kPlayer:
      status = host.Play(world);
      if (status == 0) SaveBeforeQuit(world);
      break;
  }
  run.files.Sync();
  return status;
}

}  // namespace frog
