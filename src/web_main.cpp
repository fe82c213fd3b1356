// frogmine in a browser: the page's script (frogmine_page.js) calls these once the module has loaded. A page
// either runs a test script headless, as `--headless --script` does, or plays, a frame at a time.
#include <emscripten.h>

#include <charconv>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "rooms/run_game.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/file_store.h"
#include "runtime/web/web_backends.h"
#include "web_main.h"
#include "services/desktop_services.h"
#include "services/scripted_services.h"

namespace {

constexpr const char* kAssets = "/assets";  // the manifests and sounds, preloaded into the module's files

std::uint64_t SeedOf(const char* text) {
  std::uint64_t seed = 1;
  const std::string s = text;
  std::from_chars(s.data(), s.data() + s.size(), seed);
  return seed;
}

// Frames back to back; a screenshot is kept by the page.
class HeadlessPage final : public frog::GameHost, public rt::Backend {
 public:
  explicit HeadlessPage(rt::CanvasBackend& canvas) : canvas_(canvas) {}
  rt::Backend* OpenBackend(rt::World&) override { return this; }
  int Play(rt::World&) override { return 2; }
  bool Pump(rt::World&) override { return true; }
  void Present(const rt::World&) override {}
  bool Screenshot(const rt::DrawList& list, const std::string& path, int w, int h) override {
    return canvas_.Screenshot(list, path, w, h);
  }

 private:
  rt::CanvasBackend& canvas_;
};

// What a played page keeps between the page's calls.
struct Played {
  explicit Played(const rt::Assets& a) : canvas(a), audio(a), files(bank), services(files) {}
  rt::CanvasBackend canvas;
  rt::PageAudio audio;
  rt::PageBank bank;
  rt::FileStore files;
  frog::DesktopStandIns services;
  std::unique_ptr<frog::SteppedGame> game;
  std::string answer;
};

struct Page {
  std::unique_ptr<rt::Assets> assets;
  std::unique_ptr<Played> played;
  std::string dumps;
  std::function<void(rt::World&)> between_frames;
};
Page page;

const rt::Assets& PageAssets() {
  if (!page.assets) page.assets = std::make_unique<rt::Assets>(rt::Assets::Load(kAssets));
  return *page.assets;
}

}  // namespace

namespace frog::web {

SteppedGame* PlayedGame() { return page.played ? page.played->game.get() : nullptr; }

void SetBetweenFrames(std::function<void(rt::World&)> step) { page.between_frames = std::move(step); }

}  // namespace frog::web

extern "C" {

// Runs a whole script headless; returns the exit status. Its dumps are then frogmine_dumps().
EMSCRIPTEN_KEEPALIVE int frogmine_run_script(const char* seed, const char* script) {
  const rt::Assets& assets = PageAssets();
  rt::CanvasBackend canvas(assets);
  HeadlessPage host(canvas);
  rt::FileStore files("");
  rt::ModelAudio audio(&assets);
  frog::ScriptedServices services;
  std::istringstream no_commands;
  std::ostringstream dumps;
  const std::string text = script;
  const int status = frog::RunGame(
      {assets, audio, files, services, SeedOf(seed), frog::RunInput::kScript, text, no_commands, dumps}, host);
  page.dumps = dumps.str();
  return status;
}

EMSCRIPTEN_KEEPALIVE const char* frogmine_dumps() { return page.dumps.c_str(); }

// Starts the played game on the saves the page has read.
EMSCRIPTEN_KEEPALIVE void frogmine_play(const char* seed) {
  const rt::Assets& assets = PageAssets();
  page.played = std::make_unique<Played>(assets);
  Played& p = *page.played;
  std::istringstream no_commands;
  const std::string no_script;
  p.game = std::make_unique<frog::SteppedGame>(
      frog::GameRun{assets, p.audio, p.files, p.services, SeedOf(seed), frog::RunInput::kPlayer, no_script,
                    no_commands, std::cout},
      p.canvas, &p.canvas);
}

EMSCRIPTEN_KEEPALIVE void frogmine_frames(int frames) {
  if (page.played) page.played->game->Step(frames, page.between_frames);
}

// The canvas is w × h pixels.
EMSCRIPTEN_KEEPALIVE void frogmine_output(int w, int h) { rt::CanvasBackend::SetOutput(w, h); }

// 0 press, 1 move, 2 release, at canvas pixels; a touch in the surround does nothing.
EMSCRIPTEN_KEEPALIVE void frogmine_pointer(int type, double x, double y) {
  if (!page.played) return;
  const auto kind = type == 0 ? rt::PointerEvent::Type::kPress
                    : type == 1 ? rt::PointerEvent::Type::kMove
                                : rt::PointerEvent::Type::kRelease;
  if (const std::optional<rt::PointerEvent> e = rt::CanvasBackend::PointerAt(kind, x, y)) {
    page.played->game->world().QueuePointer(*e);
  }
}

EMSCRIPTEN_KEEPALIVE void frogmine_back() {
  if (page.played) page.played->game->world().QueueBack();
}

// A driver command between frames, such as "dump state".
EMSCRIPTEN_KEEPALIVE const char* frogmine_command(const char* line) {
  if (!page.played) return "error: the game is not playing";
  page.played->answer = page.played->game->Command(line);
  return page.played->answer.c_str();
}

// The page is hidden or going away: what it would save is committed now.
EMSCRIPTEN_KEEPALIVE void frogmine_save_now() {
  if (page.played) page.played->game->SaveNow();
}

}  // extern "C"
