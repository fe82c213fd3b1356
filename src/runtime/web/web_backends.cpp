// The browser's backends as calls into the page's script: Module.fm in frogmine_page.js does the work.
#include "runtime/web/web_backends.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "runtime/assets.h"
#include "runtime/surround_layout.h"
#include "runtime/view.h"

namespace rt {

// clang-format off
EM_JS(void, fm_add_sprite, (int id, const char* frames), {
  Module.fm.addSprite(id, UTF8ToString(frames));
});
// `files` is one string of paths parted by newlines, because a call into the script carries a list
// most simply as a single C string.
EM_JS(void, fm_add_font, (const char* name, const char* files, int size, int outline), {
  Module.fm.addFont(UTF8ToString(name), UTF8ToString(files), size, outline);
});
EM_JS(void, fm_begin, (), { Module.fm.begin(); });
EM_JS(void, fm_end, (), { Module.fm.end(); });
EM_JS(void, fm_set_view, (double scale, double ox, double oy), { Module.fm.setView(scale, ox, oy); });
EM_JS(void, fm_clip, (int on, int x, int y, int w, int h), { Module.fm.clip(on, x, y, w, h); });
// px, py is the origin within the box as drawn, mirroring included; ux, uy is the same origin
// before mirroring. All are output pixels, and `tint` is packed as 0xRRGGBB.
EM_JS(void, fm_sprite, (int id, int frame, int left, int top, int w, int h, double px, double py, double ux, double uy,
                        int flip_x, int flip_y, double clockwise, double alpha, int tint, int additive), {
  Module.fm.sprite(id, frame, left, top, w, h, px, py, ux, uy, flip_x, flip_y, clockwise, alpha, tint, additive);
});
EM_JS(void, fm_text, (const char* text, const char* font, double x, double y, int color, double alpha, double scale,
                      double max_width), {
  Module.fm.text(UTF8ToString(text), UTF8ToString(font), x, y, color, alpha, scale, max_width);
});
EM_JS(void, fm_rect, (int x, int y, int w, int h, int color, double alpha, int filled), {
  Module.fm.rect(x, y, w, h, color, alpha, filled);
});
EM_JS(void, fm_keep_picture, (const char* path), { Module.fm.keepPicture(UTF8ToString(path)); });
EM_JS(void, fm_keep_screen_on, (), { Module.fm.keepScreenOn(); });
EM_JS(void, fm_show_line, (const char* text), { Module.fm.showLine(UTF8ToString(text)); });
EM_JS(void, fm_add_sound, (const char* name, const char* file), {
  Module.fm.addSound(UTF8ToString(name), UTF8ToString(file));
});
EM_JS(void, fm_sound, (int op, const char* name, int loop), { Module.fm.sound(op, UTF8ToString(name), loop); });
// Gives back a zero-terminated UTF-8 copy on the C heap, which the caller must free, or null when
// the page has no such save. An empty save is not null: it comes as a lone terminator.
EM_JS(char*, fm_save_read, (const char* name), {
  const bytes = Module.fm.saveRead(UTF8ToString(name));
  if (bytes === undefined) return 0;
  const n = lengthBytesUTF8(bytes) + 1;
  const p = _malloc(n);
  stringToUTF8(bytes, p, n);
  return p;
});
EM_JS(void, fm_save_stage, (const char* name, const char* bytes, int first), {
  Module.fm.saveStage(UTF8ToString(name), UTF8ToString(bytes), first);
});
EM_JS(void, fm_save_commit, (), { Module.fm.saveCommit(); });
// clang-format on

namespace {

// Packs red into the high byte, so kYellow (255, 255, 0) becomes 0xFFFF00.
int Rgb(Color c) { return c.r << 16 | c.g << 8 | c.b; }

void Fill(const PixelRect& r, Color color, double alpha, bool filled = true) {
  fm_rect(r.x, r.y, r.w, r.h, Rgb(color), alpha, filled);
}

}  // namespace

// The fit and the output size belong to the class, so a backend built later starts from the last
// size set.
WindowFit CanvasBackend::fit_ = FitWindow(kViewWidth, kViewHeight);
int CanvasBackend::out_w_ = kViewWidth;
int CanvasBackend::out_h_ = kViewHeight;

CanvasBackend::CanvasBackend(const Assets& assets) : assets_(assets) {
  // The index in the sprite table is the id the page draws by. A sprite without frames is still
  // announced, with an empty list.
  for (SpriteId id = 0; id < assets.sprite_count(); ++id) {
    const SpriteInfo& s = assets.sprite(id);
    std::string frames;
    for (const std::string& f : s.frames) frames += (frames.empty() ? "" : "\n") + f;
    fm_add_sprite(id, frames.c_str());
  }
  for (const FontInfo& f : assets.fonts()) {
    std::string files;
    for (const std::string& file : f.files) files += (files.empty() ? "" : "\n") + file;
    fm_add_font(f.name.c_str(), files.c_str(), f.size, f.outline ? 1 : 0);
  }
  SetOutput(out_w_, out_h_);
}

void CanvasBackend::SetOutput(int w, int h) {
  // A side of zero or less counts as one pixel, so no fit is made for an empty output.
  out_w_ = std::max(w, 1);
  out_h_ = std::max(h, 1);
  fit_ = FitWindow(out_w_, out_h_);
  fm_set_view(fit_.scale, fit_.offset_x, fit_.offset_y);
}

// Undoes the view's mapping: with a scale of 2 and an offset of 100, a pointer at 300 on the
// canvas is at 100 in the room.
std::optional<PointerEvent> CanvasBackend::PointerAt(PointerEvent::Type type, double x, double y) {
  return PointerFromWindow(type, (x - fit_.offset_x) / fit_.scale, (y - fit_.offset_y) / fit_.scale);
}

// As the desktop's painter: what is played is cut at the view's edges, the rest of the canvas shows the
// surround.
void CanvasBackend::Paint(const DrawList& list) {
  const double k = fit_.scale;
  const PixelRect view = ToPixels(fit_.offset_x, fit_.offset_y, kViewWidth * k, kViewHeight * k);
  bool clipped = false;
  // Calls the page only when the state changes, so a run of commands on the same side of the clip
  // costs one call. `clipped` has to match the page's state, so every change must go through here.
  auto clip = [&](bool on) {
    if (on == clipped) return;
    clipped = on;
    fm_clip(on, view.x, view.y, view.w, view.h);
  };
  fm_begin();
  for (const DrawCmd& d : list) {
    clip(!d.surround);
    switch (d.type) {
      case DrawCmd::Type::kSprite: {
        const SpriteCmd& s = d.sprite;
        // The id is checked before the table is read with it. A scale of zero must stop here,
        // since DrawnPixels would still make the picture one pixel wide.
        if (s.sprite < 0 || s.sprite >= assets_.sprite_count() || s.alpha <= 0 || s.xscale == 0 || s.yscale == 0) break;
        const SpriteInfo& info = assets_.sprite(s.sprite);
        if (info.frames.empty()) break;
        const PicturePlace place = PlacePicture(info, s.xscale, s.yscale, k);
        const int w = place.w, h = place.h;
        // Whole output pixels, so a picture is copied one to one.
        const int left = static_cast<int>(std::lround(fit_.offset_x + s.x * k - place.pivot_x));
        // The pivot is taken off before rounding: y 10 at scale 1.5 with no offset and a pivot of
        // 4.2 gives 10.8, so the top is 11.
        const int top = static_cast<int>(std::lround(fit_.offset_y + s.y * k - place.pivot_y));
        // A canvas without a GPU turns a picture as slowly as the desktop's CPU: each is turned once a half degree.
        const double ux = info.origin_x * std::fabs(s.xscale) * k, uy = info.origin_y * std::fabs(s.yscale) * k;
        // For a picture 100 wide with its origin at 30, mirrored at scale 1, pivot_x is 70 while
        // ux stays 30.
        fm_sprite(s.sprite, s.frame, left, top, w, h, place.pivot_x, place.pivot_y, ux, uy, place.flip_x, place.flip_y,
                  HalfDegrees(Clockwise(s.angle)), s.alpha, Rgb(s.tint), s.additive);
        if (!GoesOnBeyond(info, s)) break;
        // The pieces lie outside the view, so the clip must be off for them; the next command sets
        // it again for itself.
        clip(false);
        // The base is the rounded box just drawn, so the first piece on each side starts exactly
        // at the picture's edge, without a gap.
        LayOutSurround(
            assets_, info, s, k, PixelRect{left, top, w, h}, out_w_, out_h_,
            [&](const SurroundPiece& p) {
              // GoesOnBeyond lets only unturned pictures through, so a piece needs no origin or
              // angle. Its mirroring is in the signs of its scales, as its box has only positive
              // sizes.
              fm_sprite(p.sprite, p.frame, p.at.x, p.at.y, p.at.w, p.at.h, 0, 0, 0, 0, p.xscale < 0, p.yscale < 0, 0,
                        s.alpha, Rgb(s.tint), s.additive);
            },
            [&](const SurroundFill& f) { Fill(f.at, f.color, f.alpha); });
        break;
      }
      case DrawCmd::Type::kText: {
        const TextCmd& t = d.text;
        // Text goes over in room coordinates, unlike pictures and rectangles; the page has the
        // scale and offsets from fm_set_view.
        fm_text(t.text.c_str(), t.font.c_str(), t.x, t.y, Rgb(t.color), t.alpha, t.scale, t.max_width);
        break;
      }
      case DrawCmd::Type::kRect: {
        const RectCmd& r = d.rect;
        // This replaces the rectangle but not the clip: the fill reaches past the view only if the
        // command is also marked `surround`.
        if (r.whole_window) {
          Fill(PixelRect{0, 0, out_w_, out_h_}, r.color, r.alpha);
          break;
        }
        // Edges are rounded, not sizes, so neighbours meet: at scale 1.5 without an offset, 1 to 3
        // covers pixels 2 to 5, and a rectangle from 3 starts at 5.
        Fill(ToPixels(fit_.offset_x + r.rect.left * k, fit_.offset_y + r.rect.top * k, (r.rect.right - r.rect.left) * k,
                      (r.rect.bottom - r.rect.top) * k),
             r.color, r.alpha, r.filled);
        break;
      }
    }
  }
  clip(false);
  fm_end();
}

// The page keeps the picture as its canvas shows it, whatever size was asked.
bool CanvasBackend::Screenshot(const DrawList& list, const std::string& path, int, int) {
  // The list must be painted first, as the page keeps what the canvas holds at that moment.
  Paint(list);
  fm_keep_picture(path.c_str());
  return true;
}

void CanvasBackend::KeepScreenOn() { fm_keep_screen_on(); }

void CanvasBackend::ShowLine(const std::string& text) { fm_show_line(text.c_str()); }

// Operations of the page's sound, as frogmine_page.js numbers them.
enum SoundOp { kPlay, kPause, kResume, kPauseAll, kResumeAll };

PageAudio::PageAudio(const Assets& assets) : model_(&assets) {
  for (const SoundInfo& s : assets.sounds()) fm_add_sound(s.name.c_str(), (assets.dir() + "/" + s.file).c_str());
}

// Each operation goes to the model as well as to the page, so both follow the same sequence of
// calls.
void PageAudio::Play(const std::string& name, bool loop) {
  model_.Play(name, loop);
  fm_sound(kPlay, name.c_str(), loop);
}

void PageAudio::Pause(const std::string& name) {
  model_.Pause(name);
  fm_sound(kPause, name.c_str(), 0);
}

void PageAudio::Resume(const std::string& name) {
  model_.Resume(name);
  fm_sound(kResume, name.c_str(), 0);
}

void PageAudio::PauseAll() {
  model_.PauseAll();
  fm_sound(kPauseAll, "", 0);
}

void PageAudio::ResumeAll() {
  model_.ResumeAll();
  fm_sound(kResumeAll, "", 0);
}

// When there is no such save, `bytes` is left as it was. The name is copied into a string because
// a string_view need not end in a zero.
bool PageBank::Read(std::string_view name, std::string* bytes) const {
  char* got = fm_save_read(std::string(name).c_str());
  if (!got) return false;
  *bytes = got;
  std::free(got);
  return true;
}

// Every file is staged before the single commit, which ends the set; an empty set still commits.
void PageBank::Commit(std::span<const File> files) {
  for (const File& f : files) fm_save_stage(std::string(f.name).c_str(), std::string(f.bytes).c_str(), f.first);
  fm_save_commit();
}

}  // namespace rt
