// The two backends behind the driver's interface: a desktop window and a headless runner.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/driver.h"
#include "runtime/sdl/painter.h"
#include "runtime/view.h"
#include "runtime/window_fit.h"
#include "runtime/world.h"

namespace rt {

class FileStore;

// Frames run back to back; only screenshots draw, composed on the CPU.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(const Assets& assets) : png_(assets) {}
  bool Pump(World&) override { return true; }
  void Present(const World&) override {}
  bool Screenshot(const DrawList& list, const std::string& path, int w, int h) override {
    return png_.Write(list, path, w, h);
  }

 private:
  PngWriter png_;
};

// SDL_mixer playback. Open() fails without a sound device; the caller then plays silently.
class MixerAudio : public Audio {
 public:
  explicit MixerAudio(const Assets& assets) : assets_(assets) {}
  ~MixerAudio() override;
  bool Open();
  void Play(const std::string& name, bool loop) override;
  bool IsPlaying(const std::string& name) const override;
  bool HasCopy(const std::string& name) const override;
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

// The game's fixed step in real time. Frames fall due every 1/30 s counted from the start, so short
// delays do not add up; after a stall a few frames catch up at most and the rest of the debt is dropped.
class FrameClock {
 public:
  FrameClock();
  void Start();                 // the first frame is due now
  int TakeDue(int most);        // frames due now, at most `most`, each counted as run
  Uint32 MillisToNext() const;  // whole milliseconds until the next frame is due, rounded up
  void WaitForNext();           // sleeps until the next frame is due and counts it

 private:
  Uint64 freq_, step_, next_ = 0;
};

// Finds out, in a process of its own, whether a GPU draws OpenGL here or the CPU does.
class GpuProbe {
 public:
  // Starts the question; `self` is this program. SDL_RENDER_DRIVER, when set, answers it at once.
  void Start(const char* self);
  // Waits for the answer; false also when the question could not be asked.
  bool GpuDraws();

  // The asking process: the game started with only the probe's flag answers and exits.
  static bool IsProbe(int argc, char** argv);
  static int Answer();

 private:
  pid_t pid_ = 0;
  int out_ = -1;
  int answer_ = -1;
};

// A resizable window showing the 960x540 view as large as it fits, the room's surround filling the rest
// (see window_fit.h); mouse and first finger as the pointer.
// Escape is the back key, F11 and Alt+Enter switch full screen. It draws only when a game frame ran or the
// window needs repainting, and sleeps in between.
class DesktopBackend : public Backend, public Platform {
 public:
  explicit DesktopBackend(const Assets& assets) : assets_(assets), png_(assets) {}
  ~DesktopBackend() override;
  // With a file store, the window takes the size, place and full-screen state it had at the end of the
  // last run and keeps them up to date there.
  bool Open(const char* title, FileStore* remember_in, bool gpu);
  bool Pump(World& world) override;
  void Present(const World& world) override;  // scripts shown in a window: each frame drawn at the game's pace
  bool Screenshot(const DrawList& list, const std::string& path, int w, int h) override {
    return png_.Write(list, path, w, h);
  }
  void KeepScreenOn() override { SDL_DisableScreenSaver(); }

  // Plays until the window closes, at a fixed 30 frames a second of game time.
  void RunInteractive(World& world);
  // One small line along the top of the view for the next `frames` game frames (then it fades).
  void ShowLine(std::string text, int frames);
  // Writes the time between shown game frames, in milliseconds, one a line (measurements).
  void LogFrameTimes(std::FILE* out) { frame_log_ = out; }

 private:
  bool Handle(World& world, const SDL_Event& e);
  bool TakeWindowSurface();
  void UpdateView();
  void Paint(const World& world, int frames);
  void Show();
  void QueueFromWindow(World& world, PointerEvent::Type type, double wx, double wy) const;
  void ToggleFullScreen();
  void RememberWindow();

  const Assets& assets_;
  PngWriter png_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // with a GPU; without one the painter composes into the window
  SDL_Surface* surface_ = nullptr;    // the window's own pixels
  SDL_Surface* compose_ = nullptr;    // where the painter composes: those pixels, or a copy in its layout
  std::unique_ptr<Painter> painter_;
  double scale_ = 1, offset_x_ = 0, offset_y_ = 0;
  int out_w_ = 0, out_h_ = 0;
  double pixel_ratio_x_ = 1, pixel_ratio_y_ = 1;
  bool finger_down_ = false;
  SDL_FingerID finger_ = 0;
  bool repaint_ = true;
  bool painted_ = false;    // a picture waits in the back buffer
  int painted_frames_ = 0;  // game frames it shows
  FrameClock clock_;
  bool clock_started_ = false;
  FileStore* place_file_ = nullptr;
  std::string line_;
  int line_frames_ = 0;
  std::FILE* frame_log_ = nullptr;
  Uint64 last_shown_ = 0;
};

}  // namespace rt
