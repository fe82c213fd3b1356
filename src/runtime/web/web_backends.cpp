// The browser's backends as calls into the page's script: Module.fm in frogmine.js does the work.
#include "runtime/web/web_backends.h"

#include <emscripten.h>

#include <cstdlib>

#include "runtime/assets.h"

namespace rt {

// clang-format off
EM_JS(void, fm_add_sprite, (int id, double w, double h, double ox, double oy, const char* frames), {
  Module.fm.addSprite(id, w, h, ox, oy, UTF8ToString(frames));
});
EM_JS(void, fm_add_font, (const char* name, const char* files, int size, int outline), {
  Module.fm.addFont(UTF8ToString(name), UTF8ToString(files), size, outline);
});
EM_JS(void, fm_begin, (), { Module.fm.begin(); });
EM_JS(void, fm_end, (), { Module.fm.end(); });
EM_JS(void, fm_sprite, (int id, int frame, double x, double y, double xs, double ys, double angle, double alpha,
                        int tint, int additive), {
  Module.fm.sprite(id, frame, x, y, xs, ys, angle, alpha, tint, additive);
});
EM_JS(void, fm_text, (const char* text, const char* font, double x, double y, int color, double alpha, double scale,
                      double max_width), {
  Module.fm.text(UTF8ToString(text), UTF8ToString(font), x, y, color, alpha, scale, max_width);
});
EM_JS(void, fm_rect, (double l, double t, double r, double b, int color, double alpha, int filled), {
  Module.fm.rect(l, t, r, b, color, alpha, filled);
});
EM_JS(void, fm_keep_picture, (const char* path), { Module.fm.keepPicture(UTF8ToString(path)); });
EM_JS(void, fm_keep_screen_on, (), { Module.fm.keepScreenOn(); });
EM_JS(void, fm_show_line, (const char* text), { Module.fm.showLine(UTF8ToString(text)); });
EM_JS(void, fm_add_sound, (const char* name, const char* file), {
  Module.fm.addSound(UTF8ToString(name), UTF8ToString(file));
});
EM_JS(void, fm_sound, (int op, const char* name, int loop), { Module.fm.sound(op, UTF8ToString(name), loop); });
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

int Rgb(Color c) { return c.r << 16 | c.g << 8 | c.b; }

}  // namespace

CanvasBackend::CanvasBackend(const Assets& assets) {
  for (SpriteId id = 0; id < assets.sprite_count(); ++id) {
    const SpriteInfo& s = assets.sprite(id);
    std::string frames;
    for (const std::string& f : s.frames) frames += (frames.empty() ? "" : "\n") + f;
    fm_add_sprite(id, s.width, s.height, s.origin_x, s.origin_y, frames.c_str());
  }
  for (const FontInfo& f : assets.fonts()) {
    std::string files;
    for (const std::string& file : f.files) files += (files.empty() ? "" : "\n") + file;
    fm_add_font(f.name.c_str(), files.c_str(), f.size, f.outline ? 1 : 0);
  }
}

void CanvasBackend::Paint(const DrawList& list) {
  fm_begin();
  for (const DrawCmd& d : list) {
    switch (d.type) {
      case DrawCmd::Type::kSprite: {
        const SpriteCmd& s = d.sprite;
        fm_sprite(s.sprite, s.frame, s.x, s.y, s.xscale, s.yscale, s.angle, s.alpha, Rgb(s.tint), s.additive);
        break;
      }
      case DrawCmd::Type::kText: {
        const TextCmd& t = d.text;
        fm_text(t.text.c_str(), t.font.c_str(), t.x, t.y, Rgb(t.color), t.alpha, t.scale, t.max_width);
        break;
      }
      case DrawCmd::Type::kRect: {
        const RectCmd& r = d.rect;
        fm_rect(r.rect.left, r.rect.top, r.rect.right, r.rect.bottom, Rgb(r.color), r.alpha, r.filled);
        break;
      }
    }
  }
  fm_end();
}

// The page keeps the picture as its canvas shows it, whatever size was asked.
bool CanvasBackend::Screenshot(const DrawList& list, const std::string& path, int, int) {
  Paint(list);
  fm_keep_picture(path.c_str());
  return true;
}

void CanvasBackend::KeepScreenOn() { fm_keep_screen_on(); }

void CanvasBackend::ShowLine(const std::string& text) { fm_show_line(text.c_str()); }

// Operations of the page's sound, as frogmine.js numbers them.
enum SoundOp { kPlay, kPause, kResume, kPauseAll, kResumeAll };

PageAudio::PageAudio(const Assets& assets) : model_(&assets) {
  for (const SoundInfo& s : assets.sounds()) fm_add_sound(s.name.c_str(), (assets.dir() + "/" + s.file).c_str());
}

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

bool PageBank::Read(std::string_view name, std::string* bytes) const {
  char* got = fm_save_read(std::string(name).c_str());
  if (!got) return false;
  *bytes = got;
  std::free(got);
  return true;
}

void PageBank::Commit(std::span<const File> files) {
  for (const File& f : files) fm_save_stage(std::string(f.name).c_str(), std::string(f.bytes).c_str(), f.first);
  fm_save_commit();
}

}  // namespace rt
