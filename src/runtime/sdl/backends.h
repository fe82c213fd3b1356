// The two backends behind the driver's interface: a desktop window and a headless runner.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/driver.h"
#include "runtime/sdl/painter.h"
#include "runtime/world.h"

namespace rt {

constexpr int kViewWidth = 960;
constexpr int kViewHeight = 540;
constexpr int kFramesPerSecond = 30;

// Frames run back to back; only screenshots draw, with the software renderer.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(const Assets& assets) : assets_(assets) {}
  bool Pump(World&) override { return true; }
  void Present(const World&) override {}
  bool Screenshot(const DrawList& list, const std::string& path) override { return WritePng(assets_, list, path); }

 private:
  const Assets& assets_;
};

// SDL_mixer playback. Open() fails without a sound device; the caller then plays silently.
class MixerAudio : public Audio {
 public:
  explicit MixerAudio(const Assets& assets) : assets_(assets) {}
  ~MixerAudio() override;
  bool Open();
  void Play(const std::string& name, bool loop) override;
  bool IsPlaying(const std::string& name) const override;
  void Pause(const std::string& name) override;
  void Resume(const std::string& name) override;
  void PauseAll() override;
  void ResumeAll() override;
  std::vector<std::string> Playing() const override;

 private:
  const Assets& assets_;
  bool open_ = false;
  std::vector<std::pair<std::string, Mix_Chunk*>> chunks_;
  std::vector<std::string> channel_sound_;  // what each channel last started
};

// A resizable window showing the 960x540 view letterboxed; mouse and first finger as the pointer.
class DesktopBackend : public Backend, public Platform {
 public:
  explicit DesktopBackend(const Assets& assets) : assets_(assets) {}
  ~DesktopBackend() override;
  bool Open(const char* title);
  bool Pump(World& world) override;
  void Present(const World& world) override;  // draws and keeps 30 frames a second for scripts
  bool Screenshot(const DrawList& list, const std::string& path) override { return WritePng(assets_, list, path); }
  void KeepScreenOn() override { SDL_DisableScreenSaver(); }

  // Plays until the window closes, at a fixed 30 frames a second of game time.
  void RunInteractive(World& world);
  // A line shown across the top of the window over every frame, for something the player must know.
  void SetBanner(const std::string& text);

 private:
  void UpdateView();
  void Draw(const World& world);
  bool ToRoom(double wx, double wy, double* rx, double* ry) const;

  const Assets& assets_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  double scale_ = 1, offset_x_ = 0, offset_y_ = 0;
  double pixel_ratio_x_ = 1, pixel_ratio_y_ = 1;
  bool finger_down_ = false;
  SDL_FingerID finger_ = 0;
  Uint64 last_present_ = 0;
  DrawList banner_;
};

}  // namespace rt
