// The INI file store: each file parsed once and kept in memory, changed files handed to the save writer.
#include "runtime/file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <map>
#include <system_error>
#include <utility>

#include "runtime/ini_text.h"
#include "runtime/save_writer.h"

namespace rt {
namespace {

constexpr int kFramesPerDurablePass = 30;  // about a second
constexpr int kMaxKeptAside = 99;          // NAME.bad-1 … NAME.bad-99; past that a broken file is replaced

std::string ErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Creates the folder and its missing parents, private to the player.
bool MakeFolder(const std::string& path, int& error) {
  for (std::size_t i = 1; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    if (::mkdir(path.substr(0, i).c_str(), 0700) != 0 && errno != EEXIST) {
      error = errno;
      return false;
    }
  }
  struct stat info;
  error = ENOTDIR;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

enum class Found { kNothing, kBytes, kUnreadable };

// Opens without blocking, so that a pipe named like a save cannot hang the game, and reads at most one byte
// past the bound, so that an oversized file is refused without reading it whole.
Found ReadBounded(const std::string& path, std::string& bytes, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Found::kNothing;
    why = "it cannot be opened: " + ErrorText(errno);
    return Found::kUnreadable;
  }
  struct stat info;
  Found found = Found::kBytes;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    why = "it is not a regular file";
    found = Found::kUnreadable;
  }
  bytes.resize(kMaxIniBytes + 1);
  std::size_t size = 0;
  while (found == Found::kBytes && size < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
    if (n > 0) {
      size += static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      why = "reading it failed: " + ErrorText(errno);
      found = Found::kUnreadable;
    }
  }
  ::close(fd);
  bytes.resize(size);
  return found;
}

// Moves a file that cannot be read out of the way, so the next save does not destroy it. Returns its new name.
std::string KeepAside(const std::string& path) {
  for (int n = 1; n <= kMaxKeptAside; ++n) {
    std::string aside = path + ".bad-" + std::to_string(n);
    struct stat info;
    if (::lstat(aside.c_str(), &info) == 0) continue;
    if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
    break;
  }
  return {};
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\0", 2)) == name.npos;
}

}  // namespace

struct IniDoc {
  IniTable table;
  SaveWriter* writer = nullptr;  // null while the file lives in memory only
  SaveWriter::Slot* slot = nullptr;
  std::string handed;     // the bytes last handed to the writer, at first those of the loaded file
  std::string formatted;  // the next version, kept to reuse its buffer
  bool rewrite = false;   // read from the backup: the main file must be written again even if nothing changes

  void Hand() {
    if (!writer) return;
    const bool changed = table.TakeChanged();
    if (!changed && !rewrite) return;
    rewrite = false;
    table.Format(formatted);
    if (formatted == handed) return;
    handed.swap(formatted);
    writer->Hand(slot, handed);
  }
};

struct FileStore::Impl {
  std::string dir;
  std::string folder;  // dir without a trailing slash
  FailureLog log;
  std::map<std::string, std::unique_ptr<IniDoc>, std::less<>> docs;
  std::unique_ptr<SaveWriter> writer;  // declared after the docs and the log, so it stops before they go
  int frames = 0;

  std::unique_ptr<IniDoc> Load(std::string_view name);
  bool TryLoad(const std::string& path, IniTable& table);
};

// The newest copy that reads wins: NAME, else NAME.bak, else nothing (every Read gets its fallback).
std::unique_ptr<IniDoc> FileStore::Impl::Load(std::string_view name) {
  auto doc = std::make_unique<IniDoc>();
  assert(IsPlainName(name) && "a save file name is a plain file name, without folders");
  if (!writer || !IsPlainName(name)) return doc;
  const std::string path = folder + '/' + std::string(name);
  if (TryLoad(path, doc->table)) {
    doc->table.Format(doc->handed);
  } else if (TryLoad(path + ".bak", doc->table)) {
    doc->rewrite = true;  // `handed` stays empty, so the first close puts the main file back
  }
  doc->writer = writer.get();
  doc->slot = writer->AddFile(name);
  return doc;
}

bool FileStore::Impl::TryLoad(const std::string& path, IniTable& table) {
  std::string bytes, why;
  const Found found = ReadBounded(path, bytes, why);
  if (found == Found::kNothing) return false;
  IniTable read;
  if (found == Found::kBytes) {
    const char* reason = ParseIni(bytes, read);
    if (!reason) {
      table = std::move(read);
      return true;
    }
    why = reason;
  }
  const std::string aside = KeepAside(path);
  log.Report("unreadable:" + path, "save file " + path + " cannot be read (" + why + "); " +
                                       (aside.empty() ? "it could not be moved aside and will be replaced"
                                                      : "kept as " + aside));
  return false;
}

FileStore::FileStore(std::string dir) : impl_(std::make_unique<Impl>()) {
  impl_->dir = std::move(dir);
  if (impl_->dir.empty()) return;
  impl_->folder = impl_->dir;
  while (impl_->folder.size() > 1 && impl_->folder.back() == '/') impl_->folder.pop_back();
  int error = 0;
  if (!MakeFolder(impl_->folder, error)) {
    impl_->log.Report("folder", "cannot create the save folder " + impl_->folder + ": " + ErrorText(error));
  }
  impl_->writer = std::make_unique<SaveWriter>(impl_->folder, impl_->log);
}

FileStore::~FileStore() = default;

IniFile FileStore::Open(std::string_view name) {
  auto it = impl_->docs.find(name);
  if (it == impl_->docs.end()) it = impl_->docs.emplace(std::string(name), impl_->Load(name)).first;
  return IniFile(it->second.get());
}

const std::string& FileStore::dir() const { return impl_->dir; }

void FileStore::Tick() {
  if (!impl_->writer || ++impl_->frames < kFramesPerDurablePass) return;
  impl_->frames = 0;
  impl_->writer->RequestDurable();
}

void FileStore::Sync() {
  if (impl_->writer) impl_->writer->Sync();
}

IniFile::IniFile(IniDoc* doc) : doc_(doc) {}

IniFile::IniFile(IniFile&& other) noexcept : doc_(std::exchange(other.doc_, nullptr)) {}

IniFile::~IniFile() { Close(); }

double IniFile::Read(std::string_view section, std::string_view key, double fallback) const {
  assert(doc_ && "IniFile::Read after Close: open the file again");
  if (!doc_) return fallback;
  const IniEntry* entry = doc_->table.Find(section, key);
  return entry && entry->is_number ? entry->value : fallback;
}

void IniFile::Write(std::string_view section, std::string_view key, double value) {
  assert(doc_ && "IniFile::Write after Close: open the file again");
  if (doc_) doc_->table.Set(section, key, value);
}

void IniFile::Close() {
  if (doc_) std::exchange(doc_, nullptr)->Hand();
}

}  // namespace rt
