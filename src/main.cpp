// frogmine: plays the game in a window, or runs a test script headless.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "rooms/run_game.h"
#include "runtime/driver.h"
#include "runtime/file_store.h"
#include "runtime/sdl/backends.h"
#include "services/desktop_services.h"
#include "services/scripted_services.h"

namespace {

struct Options {
  bool headless = false;
  std::string save_dir;
  std::uint64_t seed = 1;
  bool seed_given = false;
  std::string script;
  bool interactive = false;
  std::string contact_sheet;
  std::string frame_log;
  bool help = false;
  bool version = false;
  bool desktop_services = false;  // a script meets the desktop's stand-ins instead of answering itself
};

constexpr int kExitFolderInUse = 3;
constexpr double kScriptedDay = 20250101;

constexpr const char* kUsage =
    "usage: frogmine [--headless] [--save-dir DIR] [--seed N] [--script FILE|- | --interactive] [--frame-log FILE]\n"
    "                [--services scripted|desktop]\n"
    "       frogmine --contact-sheet FILE.png\n"
    "       frogmine --help | --version\n";

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

// --help: the usage and what each option does, on stdout.
int Help() {
  std::fputs(kUsage, stdout);
  std::fputs("\n"
             "Without --script the game is played in a window.\n"
             "  --headless          run without a window or sound device, as fast as it can (needs a script)\n"
             "  --save-dir DIR      keep the saves in DIR instead of the user's data folder\n"
             "  --seed N            the seed of the random source (a whole number)\n"
             "  --script FILE|-     run the commands of FILE (- for standard input), then exit\n"
             "  --interactive       run each command from standard input as soon as its line is whole\n"
             "  --frame-log FILE    write the time between frames shown in the window, in milliseconds\n"
             "  --services scripted|desktop  under a script, answer the services from the script (the default)\n"
             "                      or meet the desktop's stand-ins as a player does\n"
             "  --contact-sheet FILE.png  draw every picture of the game into one PNG\n"
             "  --help              show this help and exit\n"
             "  --version           show the version and exit\n",
             stdout);
  return 0;
}

bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o->headless = true;
    } else if (a == "--save-dir") {
      // An empty folder name is a mistake, not a wish for the player's own folder.
      if (!value(&o->save_dir) || o->save_dir.empty()) return false;
    } else if (a == "--seed") {
      if (!value(&v)) return false;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), o->seed);
      if (ec != std::errc() || p != v.data() + v.size()) return false;
      o->seed_given = true;
    } else if (a == "--script") {
      if (!value(&o->script)) return false;
    } else if (a == "--interactive") {
      o->interactive = true;
    } else if (a == "--contact-sheet") {
      if (!value(&o->contact_sheet)) return false;
    } else if (a == "--frame-log") {
      if (!value(&o->frame_log)) return false;
    } else if (a == "--help") {
      o->help = true;
    } else if (a == "--version") {
      o->version = true;
    } else if (a == "--services") {
      if (!value(&v) || (v != "scripted" && v != "desktop")) return false;
      o->desktop_services = v == "desktop";
    } else {
      return false;
    }
  }
  return true;
}

std::string DefaultSaveDir() {
  char* pref = SDL_GetPrefPath("frogmine", "frogmine");
  std::string dir = pref ? pref : "";
  SDL_free(pref);
  if (dir.empty()) dir = "frogmine-save";
  return dir;
}

// Whether a file can be made in the save folder, tried with a small one that is removed again.
bool FolderTakesFiles(const std::string& dir) {
  const std::string probe = dir + "/.frogmine-write-test";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool wrote = ::write(fd, "1", 1) == 1;
  const bool closed = ::close(fd) == 0;
  ::unlink(probe.c_str());
  return wrote && closed;
}

// Frames back to back and no player: only a script can drive it.
class HeadlessHost final : public frog::GameHost {
 public:
  explicit HeadlessHost(const rt::Assets& assets) : backend_(assets) {}
  rt::Backend* OpenBackend(rt::World&) override { return &backend_; }
  int Play(rt::World&) override {
    std::fprintf(stderr, "frogmine: --headless needs --script\n");
    return 2;
  }

 private:
  rt::HeadlessBackend backend_;
};

// The desktop window: played by the mouse, or showing a script's run.
class WindowHost final : public frog::GameHost {
 public:
  WindowHost(const rt::Assets& assets, rt::FileStore& files, const Options& opt, bool scripted, rt::GpuProbe& gpu)
      : assets_(assets), files_(files), opt_(opt), scripted_(scripted), gpu_(gpu) {}
  ~WindowHost() override {
    if (frame_log_) std::fclose(frame_log_);
  }

  rt::Backend* OpenBackend(rt::World& world) override {
    desktop_ = std::make_unique<rt::DesktopBackend>(assets_);
    // A played window comes back where it was; a scripted one always starts the same.
    if (!desktop_->Open("개구리 광산", scripted_ ? nullptr : &files_, gpu_.GpuDraws())) return nullptr;
    world.SetPlatform(desktop_.get());
    if (!FolderTakesFiles(opt_.save_dir)) {
      desktop_->ShowLine("저장 폴더에 쓸 수 없어서 진행 상황이 저장되지 않아요: " + opt_.save_dir, 10 * rt::kFramesPerSecond);
    }
    // Another game holds the folder: this one never saves, and says so for as long as it runs.
    if (files_.locked_out()) {
      desktop_->ShowLine("다른 개구리 광산이 이 저장 폴더를 쓰고 있어요: 이 게임은 저장되지 않아요", 1 << 30);
    }
    if (!opt_.frame_log.empty()) {
      frame_log_ = std::fopen(opt_.frame_log.c_str(), "w");
      if (!frame_log_) std::fprintf(stderr, "frogmine: cannot write %s: %s\n", opt_.frame_log.c_str(), std::strerror(errno));
      desktop_->LogFrameTimes(frame_log_);
    }
    return desktop_.get();
  }

  int Play(rt::World& world) override {
    desktop_->RunInteractive(world);
    return 0;
  }

 private:
  const rt::Assets& assets_;
  rt::FileStore& files_;
  const Options& opt_;
  bool scripted_;
  rt::GpuProbe& gpu_;
  std::unique_ptr<rt::DesktopBackend> desktop_;
  std::FILE* frame_log_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  if (rt::GpuProbe::IsProbe(argc, argv)) return rt::GpuProbe::Answer();
  Options opt;
  if (!ParseOptions(argc, argv, &opt)) return Usage();
  if (opt.help) return Help();
  if (opt.version) {
    std::printf("frogmine %s\n", FROGMINE_VERSION);
    return 0;
  }
  // Which renderer suits this machine is asked in the background while the rest starts.
  rt::GpuProbe gpu;
  if (!opt.headless && opt.contact_sheet.empty()) gpu.Start("/proc/self/exe");
  if (opt.interactive && !opt.script.empty()) return Usage();
  const bool scripted = !opt.script.empty() || opt.interactive;
  if (!scripted && opt.contact_sheet.empty() && !opt.headless) {
    if (!opt.seed_given) opt.seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }

  std::vector<std::string> looked_in;
  const std::string asset_dir = rt::FindAssetDir(argv[0], &looked_in);
  if (asset_dir.empty()) {
    std::fprintf(stderr, "frogmine: cannot find the game's pictures and sounds (an assets folder with a manifest folder); looked in:\n");
    for (const std::string& dir : looked_in) std::fprintf(stderr, "  %s\n", dir.c_str());
    return 1;
  }
  const rt::Assets assets = rt::Assets::Load(asset_dir);
  if (TTF_Init() != 0) std::fprintf(stderr, "frogmine: no text rendering: %s\n", TTF_GetError());
  IMG_Init(IMG_INIT_PNG);

  if (!opt.contact_sheet.empty()) {
    const bool ok = rt::WriteContactSheet(assets, opt.contact_sheet);
    if (!ok) std::fprintf(stderr, "frogmine: could not write %s\n", opt.contact_sheet.c_str());
    return ok ? 0 : 1;
  }

  // Read the whole script before anything runs, so a bad line stops the run at once.
  std::string script_text;
  if (!opt.script.empty()) {
    std::string why;
    if (!rt::ReadScript(opt.script, &script_text, &why)) {
      std::fprintf(stderr, "frogmine: cannot read script %s: %s\n", opt.script.c_str(), why.c_str());
      return 2;
    }
  }

  // Sound is the mixer's to start: without a sound device the game still plays.
  const Uint32 sdl_flags = opt.headless ? 0 : (SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS);
  if (SDL_Init(sdl_flags) != 0) {
    std::fprintf(stderr, "frogmine: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  if (opt.save_dir.empty()) opt.save_dir = DefaultSaveDir();

  int status = 0;
  {
    rt::FileStore files(opt.save_dir);
    // The store has said why on stderr; a script must not run on saves it cannot keep.
    if (scripted && files.locked_out()) return kExitFolderInUse;
    rt::ModelAudio model_audio(&assets);
    std::unique_ptr<rt::MixerAudio> mixer;
    rt::Audio* audio = &model_audio;
    if (!opt.headless) {
      mixer = std::make_unique<rt::MixerAudio>(assets);
      if (mixer->Open()) audio = mixer.get();
    }
    // A script answers for the services itself, unless it asks to meet the desktop's stand-ins as a player
    // does (to see their screens); its leaderboard then dates every entry on one fixed day.
    std::unique_ptr<frog::ServiceBackend> services;
    if (scripted && !opt.desktop_services) {
      services = std::make_unique<frog::ScriptedServices>();
    } else {
      services = std::make_unique<frog::DesktopStandIns>(files, scripted ? kScriptedDay : 0);
    }
    std::unique_ptr<frog::GameHost> host;
    if (opt.headless) {
      host = std::make_unique<HeadlessHost>(assets);
    } else {
      host = std::make_unique<WindowHost>(assets, files, opt, scripted, gpu);
    }
    const frog::RunInput input = opt.interactive ? frog::RunInput::kInteractive
                                 : scripted     ? frog::RunInput::kScript
                                                : frog::RunInput::kPlayer;
    status = frog::RunGame({assets, *audio, files, *services, opt.seed, input, script_text, std::cin, std::cout}, *host);
  }
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return status;
}
