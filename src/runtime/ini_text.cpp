// Parsing and formatting of the save files' INI text.
#include "runtime/ini_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "runtime/check.h"
#include "runtime/number_text.h"

namespace rt {
namespace {

// Turns the text of a save file into a table of sections and keys, and back. ParseIni checks each
// line and puts its key into the table through IniTable::Entry; later Sets change the same
// entries, a flag records whether a value changed, and Format writes the table out in order.
// NameIndex holds positions in the section and entry lists, so whatever removes or reorders items
// must rebuild it. AppendSeal and ReadSeal close and check the formatted text with the same hash
// the index uses.
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kLinearScan = 8;  // up to this many names a scan beats hashing
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kSealMark = "; checksum ";
// ReadSeal wants the leading space after the digits and the line end at the very end. It does not
// check the words between.
constexpr std::string_view kSealNote = " (delete this line after editing the file by hand)\n";
// Sixteen hex digits hold all 64 bits of Hash.
constexpr std::size_t kSealDigits = 16;

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool HasControlBytes(std::string_view s) {
  // Unsigned, because as negative chars the bytes of non-ASCII UTF-8 would fall below 0x20 and
  // count as control bytes.
  for (const unsigned char c : s) {
    if ((c < 0x20 && c != '\t') || c == 0x7F) return true;
  }
  return false;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The leading bits give the sequence's length; a stray continuation byte or one from 0xF8 up
    // gives 0.
    const std::size_t length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0) return false;
    // Keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    std::uint32_t code = c & (0x7F >> length);
    if (s.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      code = code << 6 | (cc & 0x3F);
    }
    // Indexed by length: the smallest code that needs so many bytes. C0 AF decodes to 0x2F, below
    // 0x80, so it is refused as overlong.
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// Names that come back unchanged when the file is read again; every parsed name is one.
[[maybe_unused]] bool IsSectionName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxIniNameBytes && name == Trim(name) && !HasControlBytes(name) &&
         IsUtf8(name);
}

[[maybe_unused]] bool IsKeyName(std::string_view name) {
  // The parser would split at the first '=', and take a line that starts with one of these
  // characters for a header or a comment.
  return IsSectionName(name) && name.find('=') == std::string_view::npos && name.front() != '[' &&
         name.front() != ';' && name.front() != '#';
}

// 64-bit FNV-1a. Checksums in saved files are made with it, so with another hash ReadSeal would
// report those files as kBad.
std::uint64_t Hash(std::string_view name) {
  std::uint64_t h = 14695981039346656037ull;
  for (const unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

const auto kSectionName = [](const IniSection& s) -> std::string_view { return s.name; };
const auto kEntryKey = [](const IniEntry& e) -> std::string_view { return e.key; };

}  // namespace

template <class Items, class NameOf>
std::size_t NameIndex::Find(const Items& items, NameOf name_of, std::string_view name) const {
  if (slots_.empty()) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (name_of(items[i]) == name) return i;
    }
    return kNone;
  }
  const std::size_t mask = slots_.size() - 1;
  // Linear probing with no bound of its own: it ends because Added and Rebuild leave at least half
  // of the slots empty.
  for (std::size_t s = Hash(name) & mask;; s = (s + 1) & mask) {
    if (slots_[s] == 0) return kNone;
    // Different names can meet in one slot run, so the name itself decides.
    if (name_of(items[slots_[s] - 1]) == name) return slots_[s] - 1;
  }
}

template <class Items, class NameOf>
void NameIndex::Added(const Items& items, NameOf name_of) {
  if (items.size() <= kLinearScan) return;
  // Keeps the slots at most half full. The 9th item builds bit_ceil(36) = 64 slots, which last
  // through 32 items; the 33rd makes 66 > 64 and rebuilds with 256.
  if (items.size() * 2 > slots_.size()) return Rebuild(items, name_of);
  Insert(static_cast<std::uint32_t>(items.size() - 1), name_of(items.back()));
}

template <class Items, class NameOf>
void NameIndex::Rebuild(const Items& items, NameOf name_of) {
  // Slots have no removal, so a shrunken list is indexed anew; at 8 items or fewer they stay empty
  // and Find scans.
  slots_.clear();
  if (items.size() <= kLinearScan) return;
  // A power of two, so that size - 1 works as the mask.
  slots_.assign(std::bit_ceil(items.size() * 4), 0);
  for (std::size_t i = 0; i < items.size(); ++i) Insert(static_cast<std::uint32_t>(i), name_of(items[i]));
}

// Does not look for the name first: Entry appends only after a lookup has failed, which keeps
// names unique.
void NameIndex::Insert(std::uint32_t position, std::string_view name) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t s = Hash(name) & mask;
  while (slots_[s] != 0) s = (s + 1) & mask;
  slots_[s] = position + 1;
}

IniTable::IniTable() = default;
IniTable::IniTable(IniTable&&) noexcept = default;
IniTable& IniTable::operator=(IniTable&&) noexcept = default;
IniTable::~IniTable() = default;

std::size_t IniTable::SectionIndex(std::string_view name) const {
  if (next_section_ < sections_.size() && sections_[next_section_].name == name) return next_section_;
  const std::size_t found = index_.Find(sections_, kSectionName, name);
  // Even a const lookup moves this hint, so lookups in one table from two threads need a lock
  // around them.
  if (found != kNone) next_section_ = found;
  return found;
}

std::size_t IniTable::EntryIndex(const IniSection& section, std::string_view key) {
  const auto& entries = section.entries;
  // Keys visited in file order hit the hint each time. After the last key the hint equals the
  // size, hence the bounds test.
  const std::size_t found = section.next < entries.size() && entries[section.next].key == key
                                ? section.next
                                : section.index.Find(entries, kEntryKey, key);
  if (found != kNone) section.next = found + 1;
  return found;
}

const IniEntry* IniTable::Find(std::string_view section, std::string_view key) const {
  const std::size_t s = SectionIndex(section);
  if (s == kNone) return nullptr;
  const std::size_t e = EntryIndex(sections_[s], key);
  // Points into the entries vector, so appending to or dropping from that section can invalidate
  // it.
  return e == kNone ? nullptr : &sections_[s].entries[e];
}

IniEntry& IniTable::Entry(std::string_view section, std::string_view key) {
  std::size_t s = SectionIndex(section);
  if (s == kNone) {
    // Checked only for a new name; one already in the table passed when it was added.
    RT_CHECK(IsSectionName(section), "an INI section name is UTF-8 text of 1 to 256 bytes without outer spaces or control bytes");
    sections_.emplace_back().name = section;
    index_.Added(sections_, kSectionName);
    s = next_section_ = sections_.size() - 1;
  }
  IniSection& found = sections_[s];
  const std::size_t e = EntryIndex(found, key);
  if (e != kNone) return found.entries[e];
  RT_CHECK(IsKeyName(key), "an INI key is a section name that has no '=' and does not start with [ ; or #");
  found.entries.emplace_back().key = key;
  // Must come after the key is set, since Added hashes the last item's name.
  found.index.Added(found.entries, kEntryKey);
  found.next = found.entries.size();
  return found.entries.back();
}

void IniTable::Store(IniEntry& entry, double value, bool& changed) {
  // Set before the early return, so a key rewritten with the same value still survives
  // DropUntouched.
  entry.touched = true;
  if (entry.is_number && BitsOf(entry.value) == BitsOf(value)) return;
  changed = true;
  entry.value = value;
  entry.is_number = std::isfinite(value);
  if (entry.is_number) {
    entry.text.clear();
  } else {
    char buffer[32];
    entry.text.assign(buffer, WriteShortest(buffer, value));
  }
}

void IniTable::Set(std::string_view section, std::string_view key, double value) {
  if (fresh_) return SetFresh(section, key, value);
  Store(Entry(section, key), value, changed_);
}

void IniTable::BeginFresh() {
  RT_CHECK(!fresh_, "a file is opened fresh while it is already open fresh: close it first");
  fresh_ = true;
  // The old contents stay in place and serve as the expected order, so a saver that repeats them
  // with equal values leaves the changed flag alone.
  fresh_section_ = fresh_entry_ = 0;
}

void IniTable::SetFresh(std::string_view section, std::string_view key, double value) {
  if (!rebuilt_) {
    // Moves on only when the current section is fully rewritten and another follows. With [a] x, y
    // and [b] z, the Set of b.z finds two of two entries done in a and steps to b.
    if (fresh_section_ < sections_.size() && fresh_entry_ == sections_[fresh_section_].entries.size() &&
        sections_[fresh_section_].name != section && fresh_section_ + 1 < sections_.size()) {
      ++fresh_section_;
      fresh_entry_ = 0;
    }
    if (fresh_section_ < sections_.size()) {
      IniSection& expected = sections_[fresh_section_];
      if (expected.name == section && fresh_entry_ < expected.entries.size() &&
          expected.entries[fresh_entry_].key == key) {
        Store(expected.entries[fresh_entry_++], value, changed_);
        return;
      }
    }
    // The saver left the old order: what it wrote so far starts the new contents.
    rebuilt_ = std::make_unique<IniTable>();
    // Sections before the cursor are copied whole, the cursor's own up to the last key written.
    // Store has already put this round's values there.
    for (std::size_t s = 0; s <= fresh_section_ && s < sections_.size(); ++s) {
      const auto& entries = sections_[s].entries;
      const std::size_t count = s < fresh_section_ ? entries.size() : fresh_entry_;
      for (std::size_t e = 0; e < count; ++e) rebuilt_->Entry(sections_[s].name, entries[e].key) = entries[e];
    }
  }
  // The rebuilt table is not itself fresh, so this is a plain Set: a key written twice keeps its
  // first place and takes the later value.
  rebuilt_->Set(section, key, value);
}

void IniTable::EndFresh() {
  RT_CHECK(fresh_, "EndFresh without BeginFresh");
  fresh_ = false;
  if (rebuilt_) {
    sections_ = std::move(rebuilt_->sections_);
    rebuilt_.reset();
    changed_ = true;
    // The section list came from the other table, while the index still describes the old one.
    RebuildIndex();
    return;
  }
  // Whatever lies past the last key written was not written this time.
  std::size_t keep_sections = fresh_section_;
  if (fresh_section_ < sections_.size()) {
    auto& entries = sections_[fresh_section_].entries;
    if (fresh_entry_ < entries.size()) {
      entries.resize(fresh_entry_);
      sections_[fresh_section_].index.Rebuild(entries, kEntryKey);
      changed_ = true;
    }
    // The cursor's section stays only if something was written in it. With [a] x, y and [b] z,
    // writing just a.x keeps [a] x; writing nothing leaves the table empty.
    if (fresh_entry_ > 0) ++keep_sections;
  }
  if (keep_sections < sections_.size()) {
    sections_.resize(keep_sections);
    changed_ = true;
    RebuildIndex();
  }
}

void IniTable::DropUntouched() {
  // Entries go first, so that sections emptied by this are dropped next. Parsing does not mark
  // entries as touched.
  for (IniSection& section : sections_) std::erase_if(section.entries, [](const IniEntry& e) { return !e.touched; });
  std::erase_if(sections_, [](const IniSection& s) { return s.entries.empty(); });
  RebuildIndex();
  changed_ = true;
}

void IniTable::RebuildIndex() {
  next_section_ = 0;
  index_.Rebuild(sections_, kSectionName);
  for (IniSection& section : sections_) {
    // The hints are positions too and start over with the index.
    section.next = 0;
    section.index.Rebuild(section.entries, kEntryKey);
  }
}

bool IniTable::TakeChanged() { return std::exchange(changed_, false); }

void IniTable::Format(std::string& out) const {
  out.clear();
  for (const IniSection& section : sections_) {
    // Compares addresses to put the blank line before each section but the first.
    if (&section != &sections_.front()) out += '\n';
    out += '[';
    out += section.name;
    out += "]\n";
    for (const IniEntry& entry : section.entries) {
      out += entry.key;
      out += '=';
      if (entry.is_number) {
        char buffer[32];  // the longest shortest form of a double is 24 characters
        out.append(buffer, WriteShortest(buffer, entry.value));
      } else {
        out += entry.text;
      }
      out += '\n';
    }
  }
}

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = ReadNumber(text.data(), text.data() + text.size(), value);
  // Reading must stop exactly at the end of the text, so a number with trailing characters is
  // refused.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

IniRead ParseIni(std::string_view bytes, IniTable& table) {
  const std::string_view whole = bytes;
  IniRead read;
  // Returns before the table is touched, with entries at 0.
  if (bytes.size() > kMaxIniBytes) {
    read.why = "it is larger than 1 MiB";
    return read;
  }
  if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());

  std::optional<std::string_view> section;  // empty while keys are being skipped
  while (!bytes.empty()) {
    const auto end = bytes.find('\n');
    const bool cut = end == std::string_view::npos;
    std::string_view raw = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    // Has to precede the damage check, which counts CR as a control byte.
    if (raw.ends_with('\r')) raw.remove_suffix(1);

    // The length test comes first, so an overlong line is not scanned; the first test that fails
    // gives the reason.
    const char* damage = raw.size() > kMaxIniLineBytes ? "a line is too long"
                         : HasControlBytes(raw)        ? "it holds control bytes"
                         : !IsUtf8(raw)                ? "it is not UTF-8 text"
                                                       : nullptr;
    const std::string_view line = Trim(raw);
    std::string_view name, key;
    if (!damage && !line.empty() && line.front() == '[' && line.back() == ']') {
      name = Trim(line.substr(1, line.size() - 2));
      if (name.size() > kMaxIniNameBytes) damage = "a name is too long";
    } else if (!damage && !line.empty() && line.front() != '[' && line.front() != ';' && line.front() != '#') {
      // Without '=' the whole line stands as the key for the length test: over 256 bytes it counts
      // as damaged, otherwise it is skipped below.
      key = Trim(line.substr(0, line.find('=')));
      if (key.size() > kMaxIniNameBytes) damage = "a name is too long";
    }
    if (damage) {
      ++read.damaged_lines;
      // Keeps the first reason, while the count takes in every damaged line.
      if (!read.why) read.why = damage;
      if (Trim(raw).starts_with('[')) section.reset();
      continue;
    }

    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      section.reset();
      // The name is empty for "[]" and for a header without its ']'; either way the keys below are
      // skipped.
      if (!name.empty()) section = name;
      continue;
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || !section || key.empty()) continue;
    const std::string_view text = Trim(line.substr(equals + 1));
    // The checks in Entry hold here: both names are trimmed, not empty, within the size limit and
    // cut from a line already checked for control bytes and UTF-8.
    IniEntry& entry = table.Entry(*section, key);
    const auto number = ParseNumber(text);
    entry.is_number = number.has_value();
    entry.value = number.value_or(0);
    entry.text = number ? std::string_view() : text;
    // Counts lines, so a key given twice adds two.
    ++read.entries;
    if (cut) {
      read.cut_section = *section;
      read.cut_key = key;
    }
  }
  if (read.entries == 0 && !read.why) read.why = whole.empty() ? "it is empty" : "no key can be read from it";
  // The table now counts as unchanged, whatever its flag said before the parse.
  table.TakeChanged();
  return read;
}

void AppendSeal(std::string& text) {
  // Taken before the mark is added, so the sum covers exactly the text above the checksum line.
  const std::uint64_t sum = Hash(text);
  text += kSealMark;
  char digits[kSealDigits];
  // Highest digit first and zero-padded: i = 0 shifts by 60, i = 15 by 0, so a sum of 0x2a ends in
  // "2a" after fourteen zeros.
  for (std::size_t i = 0; i < kSealDigits; ++i) digits[i] = "0123456789abcdef"[(sum >> (4 * (kSealDigits - 1 - i))) & 15];
  text.append(digits, kSealDigits);
  text += kSealNote;
}

Seal ReadSeal(std::string_view bytes) {
  // Format writes no BOM, so one put in front of the file later must not enter the sum.
  if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
  // The line is the file's last one and ends with a line end; a checksum line anywhere else was added to.
  const bool ends = bytes.ends_with('\n');
  const std::string_view body = ends ? bytes.substr(0, bytes.size() - 1) : bytes;
  const auto start = body.rfind('\n') == std::string_view::npos ? 0 : body.rfind('\n') + 1;
  const std::string_view line = body.substr(start);
  if (!ends || !line.starts_with(kSealMark)) {
    // A checksum line that lost its line end or has text after it lands here and is kBad; one cut
    // inside the mark itself is no longer recognised and gives kNone.
    const bool elsewhere = bytes.starts_with(kSealMark) || bytes.find("\n" + std::string(kSealMark)) != bytes.npos;
    return elsewhere ? Seal::kBad : Seal::kNone;
  }
  // substr stops at the line's end, so a shortened checksum yields fewer than 16 digits and fails
  // the size test below.
  const std::string_view digits = line.substr(kSealMark.size(), kSealDigits);
  const std::string_view after = line.substr(kSealMark.size() + digits.size());
  std::uint64_t sum = 0;
  const auto [p, error] = std::from_chars(digits.data(), digits.data() + digits.size(), sum, 16);
  if (digits.size() != kSealDigits || error != std::errc() || p != digits.data() + digits.size() ||
      !(after.empty() || after.front() == ' ')) {
    return Seal::kBad;
  }
  // The sum covers everything up to and including the line end before the checksum line, the same
  // bytes AppendSeal hashed.
  return sum == Hash(bytes.substr(0, start)) ? Seal::kGood : Seal::kBad;
}

}  // namespace rt
