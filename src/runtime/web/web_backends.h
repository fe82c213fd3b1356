// The browser's backends: drawing on the page's canvas, Web Audio, and the saves in the page's database,
// each a thin call into the page's script (frogmine_page.js), which owns the browser's side of them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio.h"
#include "runtime/driver.h"
#include "runtime/file_store.h"
#include "runtime/window_fit.h"
#include "runtime/world.h"

namespace rt {

// Frames come from the page's clock; each shown frame's list is painted by the page, filling its canvas as
// the desktop fills a window (FitWindow, the surround). The page gets the picture and font tables once, when
// the backend is made.
class CanvasBackend : public Backend, public Platform {
 public:
  explicit CanvasBackend(const Assets& assets);
  // The canvas is w × h pixels: the fit of the view in it, told to the page too.
  static void SetOutput(int w, int h);
  // What a pointer at canvas pixel (x, y) becomes for the game, as on the desktop (PointerFromWindow).
  static std::optional<PointerEvent> PointerAt(PointerEvent::Type type, double x, double y);
  bool Pump(World&) override { return true; }
  void Present(const World& world) override { Paint(world.last_draw()); }
  // The page keeps the picture (window.frogmine.screenshots), as it has no folder to write it to.
  bool Screenshot(const DrawList& list, const std::string& path, int w, int h) override;
  void KeepScreenOn() override;  // the page takes a wake lock, again each time it is shown
  void Paint(const DrawList& list);
  // One line along the top of the view until it is replaced (a save that failed).
  static void ShowLine(const std::string& text);

 private:
  const Assets& assets_;
  // The page has one canvas, whichever backend draws on it.
  static WindowFit fit_;
  static int out_w_, out_h_;
};

// Sound on the page: what plays and for how long is kept frame-exact by the model, so the game decides as it
// does elsewhere; the page plays along once the first touch has unlocked its sound.
class PageAudio : public Audio {
 public:
  explicit PageAudio(const Assets& assets);
  void Play(const std::string& name, bool loop) override;
  bool IsPlaying(const std::string& name) const override { return model_.IsPlaying(name); }
  bool HasCopy(const std::string& name) const override { return model_.HasCopy(name); }
  void Pause(const std::string& name) override;
  void Resume(const std::string& name) override;
  void PauseAll() override;
  void ResumeAll() override;
  void Tick() override { model_.Tick(); }
  std::vector<std::string> Playing() const override { return model_.Playing(); }

 private:
  ModelAudio model_;
};

// The page's database (IndexedDB): the page reads every save into memory before the game starts, and
// commits each frame's files in one transaction, the progress file first.
class PageBank : public SaveBank {
 public:
  bool Read(std::string_view name, std::string* bytes) const override;
  void Commit(std::span<const File> files) override;
};

}  // namespace rt
