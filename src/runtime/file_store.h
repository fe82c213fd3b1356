// The INI file store in the save folder: open a file by name, read and write numbers, close.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <span>

namespace rt {

class FileStore;
class FolderOps;
struct IniDoc;

// An open INI file. Reads see the file as last written by this game (or as found on disk);
// writes are collected and handed to the store when the file is closed.
class IniFile {
 public:
  IniFile(IniFile&& other) noexcept;
  IniFile& operator=(IniFile&&) = delete;
  ~IniFile();

  // The number under section and key, or fallback when the key is missing or not wholly a finite number.
  double Read(std::string_view section, std::string_view key, double fallback) const;
  void Write(std::string_view section, std::string_view key, double value);
  // Hands the file to the writer when its bytes changed; a second Close does nothing.
  void Close();

 private:
  friend class FileStore;
  explicit IniFile(IniDoc* doc);
  IniDoc* doc_;  // owned by the store, which must outlive the file; null once closed
};

// A platform's own keeping of whole files (a browser's database) in place of a save folder: a file's bytes are
// read from it when the file first opens, and each frame's changed files go to it together, all or nothing.
class SaveBank {
 public:
  struct File {
    std::string_view name, bytes;
    bool first;  // matters most: where room runs out it is kept before the others
  };
  virtual ~SaveBank() = default;
  // NAME's bytes; false when the bank holds no such file.
  virtual bool Read(std::string_view name, std::string* bytes) const = 0;
  virtual void Commit(std::span<const File> files) = 0;
};

class FileStore {
 public:
  // `dir` is created if needed and locked for this game. An empty dir keeps everything in memory (tests).
  // `ops`, for tests, sees and steers every change made in the folder.
  explicit FileStore(std::string dir, FolderOps* ops = nullptr);
  // Keeps the files in `bank`, which must outlive the store; there is no folder, backup or journal then.
  explicit FileStore(SaveBank& bank);
  ~FileStore();  // writes out and flushes everything still pending
  FileStore(const FileStore&) = delete;
  FileStore& operator=(const FileStore&) = delete;

  // A file saved whole every time, with (at least) these keys under `section`. It is saved with a checksum line,
  // and at load a copy that fails its checksum, lacks one of the keys or holds one that is not a number is
  // damaged: it is kept aside, what it lacks is taken from NAME.bak where that has it, and NAME.bak is not
  // replaced in this run. Such files come first: on a full disk they are saved before all others. Called
  // before the file's first Open; calling it again does nothing.
  void ExpectWhole(std::string_view name, std::string_view section, std::span<const std::string_view> keys);

  IniFile Open(std::string_view name);
  // For a file written whole: once closed it holds exactly the keys written since this open, in their order,
  // whatever it held before. It is for writing only.
  IniFile OpenFresh(std::string_view name);
  const std::string& dir() const;
  // Another game holds the save folder: this one reads the saves but never writes them. Said once on stderr.
  bool locked_out() const;

  // Once at the end of every frame: the files closed during the frame go to the writer together, and
  // about once a second the written files are made durable.
  void Tick();
  // Waits until every closed file is on disk and durable (quit, focus loss, tests).
  void Sync();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
