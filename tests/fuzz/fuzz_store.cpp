// Fuzzes the file store's load, save and reload: whatever the folder holds (a progress file, its backup, a frame
// journal), the game starts, and what it saves comes back exactly at the next start.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "runtime/file_store.h"
#include "runtime/save_journal.h"

namespace {

namespace fs = std::filesystem;

void Require(bool ok) {
  if (!ok) std::abort();
}

// One folder for the whole run, in memory when the system has a memory disk, removed when the run ends.
class RunFolder {
 public:
  RunFolder() {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "frogmine-fuzz-XXXXXX").string();
    Require(::mkdtemp(pattern.data()) != nullptr);
    path_ = pattern;
  }
  ~RunFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& Folder() {
  static const RunFolder folder;
  return folder.path();
}

void Write(const std::string& name, std::string_view bytes) {
  std::ofstream(Folder() + '/' + name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The input's parts: the progress file, its backup, then a journal ("!" makes a whole journal of the two parts).
std::vector<std::string_view> Parts(std::string_view bytes) {
  constexpr std::string_view kCut = "\n--8<--\n";
  std::vector<std::string_view> parts;
  while (parts.size() < 2) {
    const auto cut = bytes.find(kCut);
    if (cut == std::string_view::npos) break;
    parts.push_back(bytes.substr(0, cut));
    bytes.remove_prefix(cut + kCut.size());
  }
  parts.push_back(bytes);
  parts.resize(3);
  return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& entry : fs::directory_iterator(Folder())) fs::remove_all(entry.path());
  const auto parts = Parts(std::string_view(reinterpret_cast<const char*>(data), size));
  Write("coin.ini", parts[0]);
  if (!parts[1].empty()) Write("coin.ini.bak", parts[1]);
  if (parts[2].starts_with('!')) {
    std::string journal;
    rt::EncodeJournal({{"coin.ini", parts[2].substr(1)}, {"frog.ini", parts[1]}}, journal);
    Write("frame.journal", journal);
  } else if (!parts[2].empty()) {
    Write("frame.journal", parts[2]);
  }

  const double jew = static_cast<double>(size) / 7;
  const bool fresh = size % 2 == 0;
  {
    rt::FileStore store(Folder());
    rt::IniFile file = store.Open("coin.ini");
    const double before = file.Read("data", "jew", 0);
    file.Close();
    rt::IniFile saved = fresh ? store.OpenFresh("coin.ini") : store.Open("coin.ini");
    saved.Write("data", "jew", jew);
    saved.Write("data", "leaf", before);
    saved.Close();
    store.Open("frog.ini").Write("inst_num", "ob_frog_num", 3);
    store.Tick();
  }
  rt::FileStore store(Folder());
  rt::IniFile file = store.Open("coin.ini");
  Require(file.Read("data", "jew", -1) == jew);
  Require(store.Open("frog.ini").Read("inst_num", "ob_frog_num", -1) == 3);
  Require(!fs::exists(Folder() + "/frame.journal"));
  return 0;
}
