// Reads the asset manifests (assets/manifest/*.json) into the sprite, sound and font tables.
#include "runtime/assets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "runtime/view.h"

namespace rt {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// An array is taken as the list of files, and its length decides, not `count`. A string is a
// pattern: "frog_{}.png" with a count of 3 gives frog_0.png to frog_2.png. Without "{}" the same
// file is repeated for each frame. A count below 1 still gives one frame; any other JSON type
// gives none, and Load then refuses the sprite.
std::vector<std::string> FrameFiles(const json& frames, int count) {
  std::vector<std::string> out;
  if (frames.is_array()) {
    for (const auto& f : frames) {
      if (f.is_string()) out.push_back(f.get<std::string>());
    }
  } else if (frames.is_string()) {
    const std::string pattern = frames.get<std::string>();
    const size_t at = pattern.find("{}");
    for (int i = 0; i < std::max(count, 1); ++i) {
      out.push_back(at == std::string::npos ? pattern
                                            : pattern.substr(0, at) + std::to_string(i) + pattern.substr(at + 2));
    }
  }
  return out;
}

// A short array falls back entry by entry: a size of [32] gives width 32 and the default height
// 64.
double Num(const json& j, size_t i, double fallback) {
  return j.is_array() && j.size() > i && j[i].is_number() ? j[i].get<double>() : fallback;
}

// "#RRGGBB" or "#RRGGBBAA".
Surround::Beyond Colour(const json& j) {
  Surround::Beyond b;
  if (!j.is_string()) return b;
  const std::string s = j.get<std::string>();
  if (s.size() != 7 && s.size() != 9) return b;
  // The digits are checked first because std::stoi throws on text that is no number. "#80D02080"
  // passes and gives (128, 208, 32) with alpha 128/255, about 0.5.
  if (s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return b;
  auto byte = [&](size_t at) { return static_cast<std::uint8_t>(std::stoi(s.substr(at, 2), nullptr, 16)); };
  b.set = true;
  b.color = Color{byte(1), byte(3), byte(5)};
  b.alpha = s.size() == 9 ? byte(7) / 255.0 : 1;
  return b;
}

Surround ReadSurround(const json& j) {
  Surround out;
  if (!j.is_object()) return out;
  // This order is the index into piece_name, piece and beyond, so all three must keep to it. Only
  // names are stored here, as the sprite they mean may not have been read yet; Load turns them
  // into ids at its end.
  static constexpr const char* kSides[] = {"left", "right", "top", "bottom"};
  for (int i = 0; i < 4; ++i) {
    const json piece = j.value(kSides[i], json());
    if (piece.is_string()) out.piece_name[i] = piece.get<std::string>();
    out.beyond[i] = Colour(j.value(std::string("beyond_") + kSides[i], json()));
  }
  return out;
}

}  // namespace

Assets Assets::Load(const std::string& dir) {
  Assets a;
  a.dir_ = dir;
  std::vector<fs::path> files;
  std::error_code ec;
  // With an error code, a missing folder ends the loop at once instead of throwing; the message
  // below is printed and the tables stay empty.
  for (const auto& entry : fs::directory_iterator(fs::path(dir) / "manifest", ec)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (ec || files.empty()) std::fprintf(stderr, "frogmine: no asset manifest under %s\n", dir.c_str());
  // Directory order is unspecified. Sorting fixes both the sprite ids and which manifest wins when
  // two define the same name.
  std::sort(files.begin(), files.end());
  std::vector<std::pair<std::string, Surround>> surrounds;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    // With exceptions off, broken JSON comes back as a discarded value, so one bad manifest is
    // skipped and the others still load.
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      std::fprintf(stderr, "frogmine: cannot read %s\n", file.string().c_str());
      continue;
    }
    if (doc.contains("sprites") && doc["sprites"].is_object()) {
      for (const auto& [name, s] : doc["sprites"].items()) {
        SpriteInfo info;
        info.name = name;
        info.frames = FrameFiles(s.value("frames", json()), s.value("count", 1));
        const json size = s.value("size", json::array());
        info.width = Num(size, 0, 64);
        info.height = Num(size, 1, 64);
        const json origin = s.value("origin", json::array());
        info.origin_x = Num(origin, 0, 0);
        info.origin_y = Num(origin, 1, 0);
        const json box = s.value("box", json::array());
        // A missing box covers the whole picture: a 64 by 48 sprite gets (0, 0, 64, 48). The size
        // must therefore be read before it.
        info.box = Rect{Num(box, 0, 0), Num(box, 1, 0), Num(box, 2, info.width), Num(box, 3, info.height)};
        if (info.frames.empty()) {
          std::fprintf(stderr, "frogmine: sprite %s has no frames\n", name.c_str());
          continue;
        }
        a.AddSprite(std::move(info));
      }
    }
    // A picture's surround may come from another manifest than the picture: the one that draws it.
    if (doc.contains("surrounds") && doc["surrounds"].is_object()) {
      for (const auto& [name, sides] : doc["surrounds"].items()) surrounds.emplace_back(name, ReadSurround(sides));
    }
    if (doc.contains("sounds") && doc["sounds"].is_object()) {
      for (const auto& [name, s] : doc["sounds"].items()) {
        if (!s.is_string()) continue;
        SoundInfo info{name, s.get<std::string>(), 0};
        info.length_frames = WavLengthFrames((fs::path(dir) / info.file).string());
        a.AddSound(std::move(info));
      }
    }
    if (doc.contains("fonts") && doc["fonts"].is_object()) {
      for (const auto& [name, f] : doc["fonts"].items()) {
        FontInfo info;
        info.name = name;
        for (const auto& file : f.value("files", json::array())) {
          if (file.is_string()) info.files.push_back(file.get<std::string>());
        }
        info.size = f.value("size", 20);
        info.outline = f.value("outline", false);
        // Fonts are appended without a look at the name, and FindFont returns the first match, so
        // the earlier manifest wins here, while for sprites and sounds the later one does.
        a.fonts_.push_back(std::move(info));
      }
    }
  }
  // Surrounds wait until every manifest is read, so the sprite may stand in any of them. A second
  // surround for the same sprite replaces the first as a whole.
  for (auto& [name, surround] : surrounds) {
    const SpriteId id = a.FindSprite(name);
    if (id == kNoSprite) {
      std::fprintf(stderr, "frogmine: a surround for %s, which is no sprite\n", name.c_str());
      continue;
    }
    a.sprites_[static_cast<size_t>(id)].surround = std::move(surround);
  }
  // An unknown picture is reported and its side keeps kNoSprite; the sprite itself stays usable.
  for (SpriteInfo& info : a.sprites_) {
    for (int i = 0; i < 4; ++i) {
      const std::string& name = info.surround.piece_name[i];
      if (name.empty()) continue;
      info.surround.piece[i] = a.FindSprite(name);
      if (info.surround.piece[i] == kNoSprite) {
        std::fprintf(stderr, "frogmine: sprite %s has no surround picture %s\n", info.name.c_str(), name.c_str());
      }
    }
  }
  return a;
}

void Assets::AddSprite(SpriteInfo info) {
  auto it = sprite_index_.find(info.name);
  if (it != sprite_index_.end()) {
    // A repeated name is replaced in its own slot, so its id does not change.
    sprites_[static_cast<size_t>(it->second)] = std::move(info);
    return;
  }
  // The id is the sprite's index in sprites_, so it is taken before the push, and the name is read
  // before `info` is moved away.
  sprite_index_.emplace(info.name, static_cast<SpriteId>(sprites_.size()));
  sprites_.push_back(std::move(info));
}

void Assets::AddSound(SoundInfo info) {
  for (auto& s : sounds_) {
    if (s.name == info.name) {
      s = std::move(info);
      return;
    }
  }
  sounds_.push_back(std::move(info));
}

SpriteId Assets::FindSprite(const std::string& name) const {
  auto it = sprite_index_.find(name);
  return it == sprite_index_.end() ? kNoSprite : it->second;
}

const SoundInfo* Assets::FindSound(const std::string& name) const {
  for (const auto& s : sounds_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const FontInfo* Assets::FindFont(const std::string& name) const {
  for (const auto& f : fonts_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

std::string FindAssetDir(const char* argv0, std::vector<std::string>* tried) {
  std::error_code ec;
  // The running program's own file, so a start through PATH or a symbolic link still finds its folder.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Where /proc is not there to read, the path the program was started with has to do.
  if (ec || exe.empty()) {
    ec.clear();
    exe = argv0 && *argv0 ? fs::weakly_canonical(fs::path(argv0), ec) : fs::path();
  }
  const fs::path exe_dir = exe.parent_path();
  std::vector<fs::path> candidates;
  if (!exe_dir.empty()) {
#ifdef FROGMINE_ASSETS_FROM_BIN
    // Installed: the assets sit at the same place relative to the program under any prefix.
    candidates.push_back(exe_dir / FROGMINE_ASSETS_FROM_BIN);
#endif
    candidates.push_back(exe_dir / "assets");
#if defined(FROGMINE_BUILD_DIR) && defined(FROGMINE_SOURCE_ASSETS)
    // Only the program in its own build folder reads the source tree's, so an installed copy never does.
    if (fs::equivalent(exe_dir, fs::path(FROGMINE_BUILD_DIR), ec)) candidates.push_back(FROGMINE_SOURCE_ASSETS);
    // The comparison can fail, for instance when the build folder no longer exists; that only
    // means the source tree is not a candidate.
    ec.clear();
#endif
  }
  for (const fs::path& dir : candidates) {
    const fs::path normal = dir.lexically_normal();
    if (tried) tried->push_back(normal.string());
    // The first candidate with a manifest folder wins, and `tried` then ends with it. If none has
    // one, the result is empty and `tried` lists them all.
    if (fs::is_directory(normal / "manifest", ec)) return normal.string();
  }
  return "";
}

// Walks the chunks of a RIFF/WAVE file until "data" and returns its playing time in game frames,
// or 0 when the file cannot be read as such.
int WavLengthFrames(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  char riff[12];
  if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return 0;
  std::uint32_t byte_rate = 0;
  // The limit on chunks ends the walk even in a malformed file.
  for (int guard = 0; guard < 64; ++guard) {
    char head[8];
    if (!in.read(head, 8)) return 0;
    // The size is stored low byte first, and putting it together by hand works on any host. The
    // casts keep bytes above 127 from turning negative.
    std::uint32_t size = static_cast<unsigned char>(head[4]) | static_cast<unsigned char>(head[5]) << 8 |
                         static_cast<unsigned char>(head[6]) << 16 |
                         static_cast<std::uint32_t>(static_cast<unsigned char>(head[7])) << 24;
    if (std::memcmp(head, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
      // Bytes 8 to 11 of the format chunk hold the bytes played per second.
      byte_rate = fmt[8] | fmt[9] << 8 | fmt[10] << 16 | static_cast<std::uint32_t>(fmt[11]) << 24;
      // Chunks start at even offsets, so an odd size is followed by a padding byte: a size of 18
      // leaves 2 bytes to skip, and so does 17.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(head, "data", 4) == 0) {
      // The format chunk must have come first; without its rate the division below has no divisor.
      if (byte_rate == 0) return 0;
      // 44100 bytes at 88200 a second last half a second. The 0.999 rounds a started frame up:
      // 10.2 frames become 11, while exactly 10 stay 10.
      return static_cast<int>((static_cast<double>(size) / byte_rate) * kFramesPerSecond + 0.999);
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

}  // namespace rt
