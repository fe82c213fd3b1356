// The desktop window: letterboxed view, pointer mapping, fixed-step game loop.
#include <algorithm>
#include <cstdio>

#include "runtime/file_store.h"
#include "runtime/sdl/backends.h"

namespace rt {

DesktopBackend::~DesktopBackend() {
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

bool DesktopBackend::Open(const char* title) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kViewWidth, kViewHeight,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    std::fprintf(stderr, "frogmine: cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::fprintf(stderr, "frogmine: cannot draw into the window: %s\n", SDL_GetError());
    return false;
  }
  painter_ = std::make_unique<Painter>(renderer_, assets_);
  UpdateView();
  return true;
}

// Fits the view into the window's real pixels, centred, keeping its shape.
void DesktopBackend::UpdateView() {
  int pw = kViewWidth, ph = kViewHeight, ww = kViewWidth, wh = kViewHeight;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  pixel_ratio_x_ = ww > 0 ? static_cast<double>(pw) / ww : 1;
  pixel_ratio_y_ = wh > 0 ? static_cast<double>(ph) / wh : 1;
  scale_ = std::min(static_cast<double>(pw) / kViewWidth, static_cast<double>(ph) / kViewHeight);
  offset_x_ = (pw - kViewWidth * scale_) / 2;
  offset_y_ = (ph - kViewHeight * scale_) / 2;
  painter_->SetView(scale_, offset_x_, offset_y_);
}

bool DesktopBackend::ToRoom(double wx, double wy, double* rx, double* ry) const {
  *rx = (wx * pixel_ratio_x_ - offset_x_) / scale_;
  *ry = (wy * pixel_ratio_y_ - offset_y_) / scale_;
  return *rx >= 0 && *rx < kViewWidth && *ry >= 0 && *ry < kViewHeight;
}

bool DesktopBackend::Pump(World& world) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    double rx = 0, ry = 0;
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateView();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && world.has_files()) world.files().Sync();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        if (world.has_files()) world.files().Sync();
        break;
      // Touches arrive twice, as fingers and as synthesised mouse events; only the mouse ones
      // that a real mouse made are taken, and the first finger stands for the pointer.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (ToRoom(e.button.x, e.button.y, &rx, &ry)) world.QueuePointer({PointerEvent::Type::kPress, rx, ry});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (ToRoom(e.motion.x, e.motion.y, &rx, &ry)) world.QueuePointer({PointerEvent::Type::kMove, rx, ry});
        break;
      case SDL_MOUSEBUTTONUP:
        // A release always counts, even over the letterbox, so the pointer never stays stuck down.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        world.QueuePointer({PointerEvent::Type::kRelease, 0, 0});
        break;
      case SDL_FINGERDOWN: {
        if (finger_down_) break;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ToRoom(e.tfinger.x * ww, e.tfinger.y * wh, &rx, &ry)) {
          finger_down_ = true;
          finger_ = e.tfinger.fingerId;
          world.QueuePointer({PointerEvent::Type::kPress, rx, ry});
        }
        break;
      }
      case SDL_FINGERMOTION: {
        if (!finger_down_ || e.tfinger.fingerId != finger_) break;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ToRoom(e.tfinger.x * ww, e.tfinger.y * wh, &rx, &ry)) world.QueuePointer({PointerEvent::Type::kMove, rx, ry});
        break;
      }
      case SDL_FINGERUP:
        if (!finger_down_ || e.tfinger.fingerId != finger_) break;
        finger_down_ = false;
        world.QueuePointer({PointerEvent::Type::kRelease, 0, 0});
        break;
      default:
        break;
    }
  }
  return true;
}

void DesktopBackend::Draw(const World& world) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  painter_->Paint(world.last_draw());
  painter_->Paint(banner_);
  SDL_RenderPresent(renderer_);
}

void DesktopBackend::SetBanner(const std::string& text) {
  banner_.clear();
  DrawCmd& back = banner_.emplace_back();
  back.type = DrawCmd::Type::kRect;
  back.rect = {Rect{0, 0, kViewWidth, 30}, Color{150, 30, 20}, 0.9, true};
  DrawCmd& line = banner_.emplace_back();
  line.type = DrawCmd::Type::kText;
  line.text = {text, "f_number", 12, 5, kWhite, 1, 1};
}

void DesktopBackend::Present(const World& world) {
  Draw(world);
  // Scripts shown in a window run at the game's own pace.
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const Uint64 step = freq / kFramesPerSecond;
  const Uint64 now = SDL_GetPerformanceCounter();
  if (last_present_ != 0 && now - last_present_ < step) {
    SDL_Delay(static_cast<Uint32>((step - (now - last_present_)) * 1000 / freq));
  }
  last_present_ = SDL_GetPerformanceCounter();
}

void DesktopBackend::RunInteractive(World& world) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  const double step = 1.0 / kFramesPerSecond;
  constexpr int kMaxCatchUp = 4;  // after a stall, run a few frames at most, then drop the debt
  double debt = 0;
  Uint64 last = SDL_GetPerformanceCounter();
  while (Pump(world)) {
    const Uint64 now = SDL_GetPerformanceCounter();
    debt += static_cast<double>(now - last) / freq;
    last = now;
    int ran = 0;
    while (debt >= step && ran < kMaxCatchUp) {
      world.RunFrame();
      debt -= step;
      ++ran;
    }
    if (ran == kMaxCatchUp) debt = std::min(debt, step);
    Draw(world);
    if (ran == 0) SDL_Delay(1);  // without vsync, do not spin
  }
}

}  // namespace rt
