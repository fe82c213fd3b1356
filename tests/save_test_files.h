// Folders and files for the save store's tests: a temporary folder, whole-file reads and writes, a small disk.
#pragma once

#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <mutex>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/save_folder.h"
#include "temp_dir.h"

namespace rt::store_test {

namespace fs = std::filesystem;

using TempDir = frog::testing::TempDir;

// A tmpfs of a few blocks inside a temporary folder; mounting needs root, so `mounted()` may be false.
class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    mounted_ = ::mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(dir_.path().c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  std::string operator/(std::string_view name) const { return dir_ / name; }

 private:
  TempDir dir_;
  bool mounted_ = false;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteAll(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

// The names in the folder that contain `part`.
inline std::vector<std::string> NamesWith(const std::string& dir, std::string_view part) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.find(part) != std::string::npos) names.push_back(name);
  }
  return names;
}

inline std::vector<std::string> KeptAside(const TempDir& dir) { return NamesWith(dir.path(), ".bad-"); }

// A disk of a few blocks seen through the folder's seam: every file the store makes takes whole blocks, and a
// write that would pass the size fails with ENOSPC, as on a full disk. Starts on an empty folder.
class CountedDisk : public FolderOps {
 public:
  static constexpr std::size_t kBlock = 4096;
  explicit CountedDisk(std::size_t blocks) : blocks_(blocks) {}
  int Before(Op op, std::string_view name, std::string_view more) override {
    std::lock_guard lock(mutex_);
    switch (op) {
      case Op::kCreate:
        files_[std::string(name)] = 0;
        break;
      case Op::kWrite: {
        const std::size_t need = (more.size() + kBlock - 1) / kBlock;
        if (Used() - files_[std::string(name)] + need > blocks_) return ENOSPC;
        files_[std::string(name)] = need;
        break;
      }
      case Op::kRename:
        files_[std::string(more)] = files_[std::string(name)];
        files_.erase(std::string(name));
        break;
      case Op::kRemove:
        files_.erase(std::string(name));
        break;
      default:
        break;
    }
    return 0;
  }
  void Resize(std::size_t blocks) {
    std::lock_guard lock(mutex_);
    blocks_ = blocks;
  }
  std::size_t used() {
    std::lock_guard lock(mutex_);
    return Used();
  }

 private:
  std::size_t Used() const {
    std::size_t used = 0;
    for (const auto& [name, blocks] : files_) used += blocks;
    return used;
  }
  std::mutex mutex_;
  std::size_t blocks_;
  std::map<std::string, std::size_t> files_;
};

}  // namespace rt::store_test
