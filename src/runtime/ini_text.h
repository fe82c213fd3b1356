// The text form of the save files: the sections and keys of one file, its parser and its formatter.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A real save is under 4 KiB; a larger file is not one of ours and is refused without reading the rest.
constexpr std::size_t kMaxIniBytes = 64 * 1024;

struct IniEntry {
  std::string key;
  double value = 0;
  bool is_number = false;  // a finite number, read back exactly
  std::string text;        // the value as found in the file when it is not a number; written back unchanged
};

struct IniSection {
  std::string name;
  std::vector<IniEntry> entries;
  mutable std::size_t next = 0;  // where lookups start: the game visits keys in file order every frame
};

// One file's sections and keys in file order; new sections and keys are appended.
class IniTable {
 public:
  const IniEntry* Find(std::string_view section, std::string_view key) const;
  // The entry under section and key, appended (with its section) when the file lacks it.
  IniEntry& Entry(std::string_view section, std::string_view key);
  // Stores a number; a non-finite one is kept as its text and reads as missing, like a damaged value.
  void Set(std::string_view section, std::string_view key, double value);
  // True when a Set changed a value since the last call.
  bool TakeChanged();
  // Replaces `out` with the file's text: "[section]" lines, "key=value" lines, a blank line between sections.
  void Format(std::string& out) const;

 private:
  std::size_t SectionIndex(std::string_view name) const;
  static std::size_t EntryIndex(const IniSection& section, std::string_view key);

  std::vector<IniSection> sections_;
  mutable std::size_t next_section_ = 0;
  bool changed_ = false;
};

// The value when it is wholly a finite decimal number ("12abc", "nan", "inf", "1e309" are not).
std::optional<double> ParseNumber(std::string_view text);

// Parses a whole file into `table`. Returns nullptr, or why the file cannot be read at all.
// Cannot be read (the file is kept aside, not overwritten): empty, over kMaxIniBytes, control bytes other than
// tab/CR/LF (NUL included), not UTF-8, or no "[section]" line at all; none of these is a save this game wrote.
// Skipped, the rest still read: blank lines, "; " and "# " comments, lines without '=', empty keys, keys
// before the first section, and a broken "[section" line together with the keys under it, which would
// otherwise land in the wrong section. Spaces around names and values, CR before LF and a UTF-8 BOM are fine.
// A section given twice is one section at its first place; a key given twice keeps its first place and
// its last value.
const char* ParseIni(std::string_view bytes, IniTable& table);

}  // namespace rt
