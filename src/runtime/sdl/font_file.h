// Finds a font file by name: in the game's own asset folder first, then where Debian and most desktops keep
// fonts. Header only, so tools that draw text without the game's painter can share it.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace rt {

// The full path of `file`, or "" when no folder has it; an empty `asset_dir` skips the asset folder.
inline std::string FindFontFile(const std::string& asset_dir, const std::string& file) {
  namespace fs = std::filesystem;
  static const char* kDirs[] = {"fonts", "/usr/share/fonts/truetype/nanum", "/usr/share/fonts/truetype",
                                "/usr/share/fonts", "/usr/local/share/fonts"};
  std::error_code ec;
  for (const char* d : kDirs) {
    if (d[0] != '/' && asset_dir.empty()) continue;
    const fs::path dir = d[0] == '/' ? fs::path(d) : fs::path(asset_dir) / d;
    if (fs::exists(dir / file, ec)) return (dir / file).string();
  }
  for (const char* d : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    for (auto it = fs::recursive_directory_iterator(d, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->path().filename() == file) return it->path().string();
    }
  }
  return "";
}

}  // namespace rt
