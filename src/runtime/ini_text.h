// The text form of the save files: the sections and keys of one file, its parser and its formatter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The one size limit of a save file, for the reader and the writer alike. The largest file the game writes is a
// snapshot of 2000 instances: "[inst_num]" with its count key, then x0..x1999 and y0..y1999, each line at most
// 31 bytes ("x1999=" and a 24-character double), about 124 KB in all; a quarter of this limit. A larger file
// is not one of ours and is refused without reading the rest.
constexpr std::size_t kMaxIniBytes = 1024 * 1024;
// A line or a name longer than these is not one the game writes: the line is skipped as damaged.
constexpr std::size_t kMaxIniLineBytes = 4096;
constexpr std::size_t kMaxIniNameBytes = 256;

struct IniEntry {
  std::string key;
  double value = 0;
  bool is_number = false;  // a finite number, read back exactly
  bool touched = false;    // written by the game since the file was read
  std::string text;        // the value as found in the file when it is not a number; written back unchanged
};

// Positions of many names, for files far larger than a real save: lookups stay constant in time.
class NameIndex {
 public:
  template <class Items, class NameOf>
  std::size_t Find(const Items& items, NameOf name_of, std::string_view name) const;
  // Called after an item was appended to `items`.
  template <class Items, class NameOf>
  void Added(const Items& items, NameOf name_of);
  template <class Items, class NameOf>
  void Rebuild(const Items& items, NameOf name_of);

 private:
  void Insert(std::uint32_t position, std::string_view name);
  std::vector<std::uint32_t> slots_;  // position + 1, 0 for an empty slot; empty while a linear scan is cheaper
};

struct IniSection {
  std::string name;
  std::vector<IniEntry> entries;
  NameIndex index;
  mutable std::size_t next = 0;  // where lookups start: the game visits keys in file order every frame
};

// One file's sections and keys in file order; new sections and keys are appended.
class IniTable {
 public:
  IniTable();
  IniTable(IniTable&&) noexcept;
  IniTable& operator=(IniTable&&) noexcept;
  ~IniTable();

  const IniEntry* Find(std::string_view section, std::string_view key) const;
  // The entry under section and key, appended (with its section) when the file lacks it.
  IniEntry& Entry(std::string_view section, std::string_view key);
  // Stores a number; a non-finite one is kept as its text and reads as missing, like a damaged value.
  void Set(std::string_view section, std::string_view key, double value);
  // From BeginFresh to EndFresh the Sets are the file's whole contents, in their order: keys not set are
  // dropped. A saver that writes the same keys in the same order every frame costs no more than plain Sets.
  void BeginFresh();
  void EndFresh();
  bool fresh() const { return fresh_; }
  // Drops the entries the game has not written since the file was read (foreign or stale keys).
  void DropUntouched();
  // True when a Set changed a value since the last call.
  bool TakeChanged();
  bool empty() const { return sections_.empty(); }
  const std::vector<IniSection>& sections() const { return sections_; }
  // Replaces `out` with the file's text: "[section]" lines, "key=value" lines, a blank line between sections.
  void Format(std::string& out) const;

 private:
  std::size_t SectionIndex(std::string_view name) const;
  static std::size_t EntryIndex(const IniSection& section, std::string_view key);
  static void Store(IniEntry& entry, double value, bool& changed);
  void SetFresh(std::string_view section, std::string_view key, double value);
  void RebuildIndex();

  std::vector<IniSection> sections_;
  NameIndex index_;
  mutable std::size_t next_section_ = 0;
  bool changed_ = false;
  // Fresh writing: the place in the old order the next Set is expected at, until a Set strays from it and the
  // rest goes into `rebuilt_`.
  bool fresh_ = false;
  std::size_t fresh_section_ = 0, fresh_entry_ = 0;
  std::unique_ptr<IniTable> rebuilt_;
};

// The value when it is wholly a finite decimal number ("12abc", "nan", "inf", "1e309" are not).
std::optional<double> ParseNumber(std::string_view text);

struct IniRead {
  std::size_t entries = 0;        // keys read; a file without any is of no use and its backup is read instead
  std::size_t damaged_lines = 0;  // lines skipped for bytes that no save of ours holds
  const char* why = nullptr;      // what is wrong with the file, for the report; null when nothing is
  // The key of a last line without its line end, which a file cut short may have lost part of ("jew=1" of
  // "jew=1000"); empty when the file ends with a line end or its last line holds no key.
  std::string cut_section, cut_key;
};

// Parses a whole file into `table`, line by line, so that damage costs only the lines it touches.
// Refused whole: a file over kMaxIniBytes. Damaged lines, skipped: control bytes other than tab (NUL included;
// CR only before the line end), bytes that are not UTF-8, a line over kMaxIniLineBytes or a name over
// kMaxIniNameBytes; a damaged line that starts with '[' may be a section header, so the keys under it are
// skipped too. Skipped as harmless: blank lines, "; " and "# " comments, lines without '=', empty keys, keys
// before the first section, and a broken "[section" line together with the keys under it, which would otherwise
// land in the wrong section. Spaces around names and values, CR before LF and a UTF-8 BOM are fine. A section
// given twice is one section at its first place; a key given twice keeps its first place and the value of its
// last line that is not skipped, even when that value is not a number (then the key reads as unreadable).
IniRead ParseIni(std::string_view bytes, IniTable& table);

// The checksum line that closes a file the game saved whole: a comment, so that other INI readers see only the
// keys. It tells a file cut short or changed from the one that was written.
enum class Seal {
  kNone,  // no checksum line: a file written by someone else, or cut short before its last line
  kGood,  // the bytes before the line are those the line was made for
  kBad,   // a checksum line that does not fit the file: it was cut, changed or added to
};
// Appends the checksum line of `text` (which ends with a line end, as Format leaves it).
void AppendSeal(std::string& text);
Seal ReadSeal(std::string_view bytes);

}  // namespace rt
