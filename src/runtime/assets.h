// The asset manifest: sprites (frames, origin, collision box), sounds and fonts, by name.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/types.h"

namespace rt {

// How a picture that reaches the view's edges goes on beyond them, in the surround of a window of another
// shape: a picture for each side, set against the picture's edge (the sides' as tall as it, the top's and
// bottom's as wide), and past that a plain colour; a side without a colour repeats its picture outwards,
// mirrored every other time, so its seams always match.
struct Surround {
  enum Side { kLeft, kRight, kTop, kBottom };
  struct Beyond {
    bool set = false;
    Color color;
    double alpha = 1;
  };
  SpriteId piece[4] = {kNoSprite, kNoSprite, kNoSprite, kNoSprite};
  Beyond beyond[4];
  std::string piece_name[4];  // as the manifest names them, found once every manifest is read
  bool any() const {
    for (int i = 0; i < 4; ++i) {
      if (piece[i] != kNoSprite || beyond[i].set) return true;
    }
    return false;
  }
};

struct SpriteInfo {
  std::string name;
  std::vector<std::string> frames;  // file paths relative to the asset folder
  double width = 0, height = 0;     // the picture's size in room pixels at scale 1
  double origin_x = 0, origin_y = 0;
  Rect box;                          // collision box in picture pixels, relative to its top-left
  Surround surround;
};

struct SoundInfo {
  std::string name;
  std::string file;
  int length_frames = 0;  // how long one copy plays, in frames at 30 a second
};

struct FontInfo {
  std::string name;
  std::vector<std::string> files;  // candidates, first one found wins
  int size = 20;                    // pixel height in the 960x540 view
  bool outline = false;             // a light outline for text drawn over pictures
};

class Assets {
 public:
  // Reads `dir`/manifest.json. A missing or broken manifest leaves empty tables and a warning.
  static Assets Load(const std::string& dir);

  const std::string& dir() const { return dir_; }
  SpriteId FindSprite(const std::string& name) const;
  const SpriteInfo& sprite(SpriteId id) const { return sprites_[static_cast<size_t>(id)]; }
  int sprite_count() const { return static_cast<int>(sprites_.size()); }
  const std::vector<SoundInfo>& sounds() const { return sounds_; }
  const SoundInfo* FindSound(const std::string& name) const;
  const std::vector<FontInfo>& fonts() const { return fonts_; }
  const FontInfo* FindFont(const std::string& name) const;

  void AddSprite(SpriteInfo info);  // for tests and generated pictures
  void AddSound(SoundInfo info);

 private:
  std::string dir_;
  std::vector<SpriteInfo> sprites_;
  std::unordered_map<std::string, SpriteId> sprite_index_;
  std::vector<SoundInfo> sounds_;
  std::vector<FontInfo> fonts_;
};

// The asset folder, the first that holds a manifest folder: where an install puts it relative to the
// executable, beside the executable, or the source tree's for the executable in its build folder.
// Empty when there is none; `tried` gets every folder looked at, in order.
std::string FindAssetDir(const char* argv0, std::vector<std::string>* tried = nullptr);

// Frames of a WAV file's data chunk at 30 frames a second; 0 when it cannot be read.
int WavLengthFrames(const std::string& path);

}  // namespace rt
