// The game put together on a platform's backend, audio, services and file store, and run.
#include "rooms/run_game.h"

#include <cstdio>
#include <sstream>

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

  // The script is checked before the backend opens, so a faulty one ends the run before any room
  // is entered. Both early returns also skip the sync below.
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
      // Only a player's run that ended with 0 is saved here.
      if (status == 0) SaveBeforeQuit(world);
      break;
  }
  // The sync comes after the save, so it covers what the save has just written.
  run.files.Sync();
  return status;
}

struct SteppedGame::Parts {
  Parts(const GameRun& run, rt::Backend& backend)
      : world(GameDefinition(), run.assets, run.audio, &run.files, run.seed), services(run.services),
        backend(backend), files(run.files) {}
  rt::World world;
  GameServices services;
  StateHooks hooks;
  // The backend and the file store are only referred to: the caller keeps both alive for as long
  // as the SteppedGame.
  rt::Backend& backend;
  rt::FileStore& files;
};

SteppedGame::SteppedGame(const GameRun& run, rt::Backend& backend, rt::Platform* platform)
    : parts_(std::make_unique<Parts>(run, backend)) {
  // Services and platform are set before StartGame enters the title room, so the first instances
  // find them in place.
  parts_->world.SetServices(&parts_->services);
  parts_->world.SetPlatform(platform);
  StartGame(parts_->world);
}

// Defaulted here, where Parts is complete, because unique_ptr cannot delete an incomplete type.
SteppedGame::~SteppedGame() = default;

rt::World& SteppedGame::world() { return parts_->world; }

void SteppedGame::Step(int frames, const std::function<void(rt::World&)>& after_each) {
  for (int i = 0; i < frames; ++i) {
    parts_->world.RunFrame();
    if (after_each) after_each(parts_->world);
  }
  // Step(3) runs three frames and shows only the third; Step(0) shows the present state again.
  parts_->backend.Present(parts_->world);
}

std::string SteppedGame::Command(std::string_view line) {
  std::string error;
  // A line that fails the check is not run at all, so it leaves the game as it was.
  if (!rt::CheckScript(line, parts_->world, parts_->hooks, &error)) return "error: " + error;
  std::ostringstream out;
  rt::RunScript(line, parts_->world, parts_->hooks, parts_->backend, out);
  std::string text = out.str();
  // One closing newline is dropped, since the caller gets the text as a value.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

void SteppedGame::SaveNow() {
  SaveBeforeQuit(parts_->world);
  parts_->files.Sync();
}

}  // namespace frog
