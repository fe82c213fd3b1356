// The desktop window: the cheapest renderer that draws it, the view fitted whole with the room around it,
// pointer and keys, the window's remembered place, and the fixed-step game loop that draws only what changed
// and sleeps in between.
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "runtime/file_store.h"
#include "runtime/sdl/backends.h"
#include "runtime/sdl/compose.h"

namespace rt {

namespace {

constexpr int kMaxCatchUp = 4;  // after a stall, run a few frames at most, then drop the debt
constexpr int kLineFade = 30;   // frames over which the small line fades out
constexpr int kMinWindowW = 320, kMinWindowH = 180;

constexpr const char* kPlaceFile = "window.ini";
constexpr const char* kPlaceSection = "window";

// True when the renderer's OpenGL is a rasteriser running on the CPU: there the painter's own composing
// draws the same pictures for a fraction of the CPU, so a GPU renderer is used only where a GPU draws.
bool OnSoftwareRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const char* name = get_string ? reinterpret_cast<const char*>(get_string(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (std::strstr(name, soft)) return true;
  }
  return false;
}

constexpr const char* kProbeFlag = "--probe-gpu";

// A remembered place is used only while some display still shows a good part of the window.
bool OnSomeDisplay(int x, int y, int w, int h) {
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect b;
    if (SDL_GetDisplayUsableBounds(d, &b) != 0) continue;
    const int ix = std::min(x + w, b.x + b.w) - std::max(x, b.x);
    const int iy = std::min(y + h, b.y + b.h) - std::max(y, b.y);
    if (ix >= std::min(w, 160) && iy >= std::min(h, 90)) return true;
  }
  return false;
}

}  // namespace

// ---- which renderer

// Asking OpenGL what draws it loads the whole GL stack, which stays in memory: tens of MiB that a machine
// without a GPU then keeps for nothing. So a process of its own asks, while this one starts up.
void GpuProbe::Start(const char* self) {
  if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    answer_ = std::strcmp(chosen, "software") == 0 ? 0 : 1;
    return;
  }
  int fds[2];
  if (::pipe(fds) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  char* argv[] = {const_cast<char*>(self), const_cast<char*>(kProbeFlag), nullptr};
  if (posix_spawn(&pid_, self, &actions, nullptr, argv, environ) != 0) pid_ = 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (pid_) {
    out_ = fds[0];
  } else {
    ::close(fds[0]);
  }
}

bool GpuProbe::GpuDraws() {
  if (answer_ < 0 && out_ >= 0) {
    // A GL driver that hangs must not hold the game: without an answer in time, the CPU draws.
    constexpr int kWaitMs = 5000;
    pollfd ready{out_, POLLIN, 0};
    char c = 0;
    const bool answered = ::poll(&ready, 1, kWaitMs) == 1 && ::read(out_, &c, 1) == 1;
    answer_ = answered && c == 'g' ? 1 : 0;
    if (!answered) ::kill(pid_, SIGKILL);
    ::close(out_);
    out_ = -1;
    ::waitpid(pid_, nullptr, 0);
  }
  return answer_ == 1;
}

bool GpuProbe::IsProbe(int argc, char** argv) { return argc == 2 && std::strcmp(argv[1], kProbeFlag) == 0; }

int GpuProbe::Answer() {
  char answer = 'c';
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    if (SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN)) {
      if (SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED)) {
        if (!OnSoftwareRasteriser(r)) answer = 'g';
        SDL_DestroyRenderer(r);
      }
      SDL_DestroyWindow(w);
    }
    SDL_Quit();
  }
  return ::write(STDOUT_FILENO, &answer, 1) == 1 ? 0 : 1;
}

// ---- the clock

FrameClock::FrameClock() : freq_(SDL_GetPerformanceFrequency()), step_(freq_ / kFramesPerSecond) {}

void FrameClock::Start() { next_ = SDL_GetPerformanceCounter(); }

int FrameClock::TakeDue(int most) {
  const Uint64 now = SDL_GetPerformanceCounter();
  int due = 0;
  while (now >= next_ && due < most) {
    next_ += step_;
    ++due;
  }
  if (now >= next_) next_ = now + step_;
  return due;
}

Uint32 FrameClock::MillisToNext() const {
  const Uint64 now = SDL_GetPerformanceCounter();
  if (now >= next_) return 0;
  return static_cast<Uint32>(((next_ - now) * 1000 + freq_ - 1) / freq_);
}

void FrameClock::WaitForNext() {
  if (const Uint32 ms = MillisToNext()) SDL_Delay(ms);
  TakeDue(1);
}

// ---- the window

DesktopBackend::~DesktopBackend() {
  painter_.reset();
  if (compose_ && compose_ != surface_) SDL_FreeSurface(compose_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool DesktopBackend::Open(const char* title, FileStore* remember_in, bool gpu) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = kViewWidth, h = kViewHeight;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (remember_in) {
    IniFile place = remember_in->Open(kPlaceFile);
    const double px = place.Read(kPlaceSection, "x", NAN), py = place.Read(kPlaceSection, "y", NAN);
    const double pw = place.Read(kPlaceSection, "w", NAN), ph = place.Read(kPlaceSection, "h", NAN);
    if (pw >= kMinWindowW && ph >= kMinWindowH && pw <= 16384 && ph <= 16384) {
      w = static_cast<int>(pw);
      h = static_cast<int>(ph);
      if (std::fabs(px) < 1e6 && std::fabs(py) < 1e6 && OnSomeDisplay(static_cast<int>(px), static_cast<int>(py), w, h)) {
        x = static_cast<int>(px);
        y = static_cast<int>(py);
      }
    }
    if (place.Read(kPlaceSection, "maximized", 0) == 1) flags |= SDL_WINDOW_MAXIMIZED;
    if (place.Read(kPlaceSection, "fullscreen", 0) == 1) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    place.Close();
    place_file_ = remember_in;
  }
  window_ = SDL_CreateWindow(title, x, y, w, h, flags);
  if (!window_) {
    std::fprintf(stderr, "frogmine: cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinWindowW, kMinWindowH);
  // A GPU draws through its renderer; without one the painter composes into the window on the CPU.
  if (gpu) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer_) {
    painter_ = std::make_unique<Painter>(renderer_, assets_);
  } else {
    // Straight into the window's own pixels, not through a texture of some GPU renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(window_)) {
      std::fprintf(stderr, "frogmine: cannot draw into the window: %s\n", SDL_GetError());
      return false;
    }
    painter_ = std::make_unique<Painter>(static_cast<SDL_Surface*>(nullptr), assets_);
  }
  UpdateView();
  return true;
}

// The window's pixels on the CPU path: a resized window has new ones. Where their layout is not the one
// the composer writes, it composes into a surface of its own that is copied over.
bool DesktopBackend::TakeWindowSurface() {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return false;
  if (s == surface_ && compose_ && compose_->w == s->w && compose_->h == s->h) return true;
  if (compose_ && compose_ != surface_) SDL_FreeSurface(compose_);  // the old window's pixels are SDL's
  surface_ = s;
  compose_ = Composable(s) ? s : SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_ARGB8888);
  painter_->SetTarget(compose_);
  return compose_ != nullptr;
}

// Fits the view into the window's real pixels, centred, keeping its shape; the room's surround fills the rest.
void DesktopBackend::UpdateView() {
  int pw = kViewWidth, ph = kViewHeight, ww = kViewWidth, wh = kViewHeight;
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  } else if (TakeWindowSurface()) {
    pw = surface_->w;
    ph = surface_->h;
  }
  SDL_GetWindowSize(window_, &ww, &wh);
  out_w_ = pw;
  out_h_ = ph;
  pixel_ratio_x_ = ww > 0 ? static_cast<double>(pw) / ww : 1;
  pixel_ratio_y_ = wh > 0 ? static_cast<double>(ph) / wh : 1;
  const WindowFit fit = FitWindow(pw, ph);
  scale_ = fit.scale;
  offset_x_ = fit.offset_x;
  offset_y_ = fit.offset_y;
  painter_->SetView(fit);
  repaint_ = true;
}

// The size and place of the window as the player left it: the plain window's, kept while it is
// maximised or full screen, so leaving either returns to it next time too.
void DesktopBackend::RememberWindow() {
  if (!place_file_) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  IniFile place = place_file_->Open(kPlaceFile);
  if (!(flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) {
    int x = 0, y = 0, w = 0, h = 0, top = 0, left = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    // A window is placed by its frame and reports where its inside is: keep the frame's place, or each
    // run would start a title bar lower.
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
      x -= left;
      y -= top;
    }
    place.Write(kPlaceSection, "x", x);
    place.Write(kPlaceSection, "y", y);
    place.Write(kPlaceSection, "w", w);
    place.Write(kPlaceSection, "h", h);
  }
  if (!(flags & SDL_WINDOW_MINIMIZED)) {
    place.Write(kPlaceSection, "maximized", (flags & SDL_WINDOW_MAXIMIZED) ? 1 : 0);
    place.Write(kPlaceSection, "fullscreen", (flags & SDL_WINDOW_FULLSCREEN) ? 1 : 0);
  }
  place.Close();
}

void DesktopBackend::ToggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  UpdateView();
  RememberWindow();
}

void DesktopBackend::ShowLine(std::string text, int frames) {
  line_ = std::move(text);
  line_frames_ = frames + kLineFade;
}

// A pointer event at window point (wx, wy), queued if the game takes it (see PointerFromWindow).
void DesktopBackend::QueueFromWindow(World& world, PointerEvent::Type type, double wx, double wy) const {
  const double rx = (wx * pixel_ratio_x_ - offset_x_) / scale_, ry = (wy * pixel_ratio_y_ - offset_y_) / scale_;
  if (const std::optional<PointerEvent> ev = PointerFromWindow(type, rx, ry)) world.QueuePointer(*ev);
}

bool DesktopBackend::Handle(World& world, const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          UpdateView();
          RememberWindow();
          break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
          RememberWindow();
          repaint_ = true;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
          repaint_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (world.has_files()) world.files().Sync();
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      repaint_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (world.has_files()) world.files().Sync();
      break;
    case SDL_KEYDOWN: {
      if (e.key.repeat) break;
      const SDL_Keycode key = e.key.keysym.sym;
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) world.QueueBack();
      if (key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))) {
        ToggleFullScreen();
      }
      break;
    }
    // Touches arrive twice, as fingers and as synthesised mouse events; only the mouse ones
    // that a real mouse made are taken, and the first finger stands for the pointer.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      QueueFromWindow(world, PointerEvent::Type::kPress, e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      QueueFromWindow(world, PointerEvent::Type::kMove, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      QueueFromWindow(world, PointerEvent::Type::kRelease, e.button.x, e.button.y);
      break;
    case SDL_FINGERDOWN: {
      if (finger_down_) break;
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      const double rx = (e.tfinger.x * ww * pixel_ratio_x_ - offset_x_) / scale_;
      const double ry = (e.tfinger.y * wh * pixel_ratio_y_ - offset_y_) / scale_;
      // A finger put down in the surround is not the pointer: the next one may be.
      if (const std::optional<PointerEvent> ev = PointerFromWindow(PointerEvent::Type::kPress, rx, ry)) {
        finger_down_ = true;
        finger_ = e.tfinger.fingerId;
        world.QueuePointer(*ev);
      }
      break;
    }
    case SDL_FINGERMOTION: {
      if (!finger_down_ || e.tfinger.fingerId != finger_) break;
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      QueueFromWindow(world, PointerEvent::Type::kMove, e.tfinger.x * ww, e.tfinger.y * wh);
      break;
    }
    case SDL_FINGERUP:
      if (!finger_down_ || e.tfinger.fingerId != finger_) break;
      finger_down_ = false;
      QueueFromWindow(world, PointerEvent::Type::kRelease, 0, 0);
      break;
    default:
      break;
  }
  return true;
}

bool DesktopBackend::Pump(World& world) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (!Handle(world, e)) return false;
  }
  return true;
}

// Draws the last frame into the window's back buffer; Show puts it on the screen.
void DesktopBackend::Paint(const World& world, int frames) {
  repaint_ = false;
  if (!renderer_) {
    if (!TakeWindowSurface()) return;
    if (surface_->w != out_w_ || surface_->h != out_h_) UpdateView();
  }
  painter_->Paint(world.last_draw(), kBlack);
  if (line_frames_ > 0) {
    // Above everything the game drew, on a dark band of its own, so it reads over any room.
    const double alpha = std::min(1.0, static_cast<double>(line_frames_) / kLineFade);
    painter_->DrawRect({Rect{0, 0, kViewWidth, 24}, Color{43, 33, 24}, 0.8 * alpha, true});
    TextCmd text{line_, "f_number", 8, 3, kWhite, alpha, 1, kViewWidth - 16};
    painter_->DrawText(text);
  }
  painted_ = true;
  painted_frames_ += frames;
}

// Shows what was painted. Frames are shown when they fall due rather than when their painting ends, so
// however long painting takes (within a frame), the screen changes at an even beat.
void DesktopBackend::Show() {
  if (!painted_) return;
  painted_ = false;
  if (renderer_) {
    SDL_RenderPresent(renderer_);
  } else {
    if (compose_ != surface_) SDL_BlitSurface(compose_, nullptr, surface_, nullptr);
    SDL_UpdateWindowSurface(window_);
  }
  if (painted_frames_ == 0) return;
  // The line's time, and the interval for the measurements.
  line_frames_ = std::max(0, line_frames_ - painted_frames_);
  painted_frames_ = 0;
  const Uint64 now = SDL_GetPerformanceCounter();
  if (frame_log_ && last_shown_ != 0) {
    std::fprintf(frame_log_, "%.2f\n", static_cast<double>(now - last_shown_) * 1000 / SDL_GetPerformanceFrequency());
  }
  last_shown_ = now;
}

void DesktopBackend::Present(const World& world) {
  if (!clock_started_) {
    painter_->Prefetch(world.RoomPictures());
    clock_.Start();
    clock_.TakeDue(1);
    clock_started_ = true;
  }
  Paint(world, 1);
  clock_.WaitForNext();
  Show();
}

void DesktopBackend::RunInteractive(World& world) {
  painter_->Prefetch(world.RoomPictures());
  clock_.Start();
  for (;;) {
    // Sleep until the next frame is due or something happens in the window, whichever comes first.
    if (const Uint32 wait = clock_.MillisToNext()) {
      SDL_Event e;
      if (SDL_WaitEventTimeout(&e, static_cast<int>(wait)) && !Handle(world, e)) break;
    }
    if (!Pump(world)) break;
    const int due = clock_.TakeDue(kMaxCatchUp);
    // A minimised window keeps the game running but draws nothing.
    const bool seen = !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
    if (due > 0) {
      Show();
      for (int i = 0; i < due; ++i) world.RunFrame();
      if (seen) Paint(world, due);
    } else if (repaint_ && seen) {
      Paint(world, 0);
      Show();
    }
  }
  RememberWindow();
}

}  // namespace rt
