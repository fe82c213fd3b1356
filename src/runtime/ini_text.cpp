// Parsing and formatting of the save files' INI text.
#include "runtime/ini_text.h"

#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace rt {
namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Names that come back unchanged when the file is read again; every parsed name is one.
[[maybe_unused]] bool IsSectionName(std::string_view name) {
  return !name.empty() && name == Trim(name) && name.find_first_of("\n\r") == std::string_view::npos;
}

[[maybe_unused]] bool IsKeyName(std::string_view name) {
  return IsSectionName(name) && name.find('=') == std::string_view::npos && name.front() != '[' &&
         name.front() != ';' && name.front() != '#';
}

bool HasControlBytes(std::string_view s) {
  for (const unsigned char c : s) {
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F) return true;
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
    const std::size_t length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0) return false;
    std::uint32_t code = c & (0x7F >> length);
    if (s.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      code = code << 6 | (cc & 0x3F);
    }
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::size_t IniTable::SectionIndex(std::string_view name) const {
  if (next_section_ < sections_.size() && sections_[next_section_].name == name) return next_section_;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (sections_[i].name == name) return next_section_ = i;
  }
  return kNone;
}

std::size_t IniTable::EntryIndex(const IniSection& section, std::string_view key) {
  const auto& entries = section.entries;
  std::size_t found = kNone;
  if (section.next < entries.size() && entries[section.next].key == key) {
    found = section.next;
  } else {
    for (std::size_t i = 0; i < entries.size() && found == kNone; ++i) {
      if (entries[i].key == key) found = i;
    }
  }
  if (found != kNone) section.next = found + 1;
  return found;
}

const IniEntry* IniTable::Find(std::string_view section, std::string_view key) const {
  const std::size_t s = SectionIndex(section);
  if (s == kNone) return nullptr;
  const std::size_t e = EntryIndex(sections_[s], key);
  return e == kNone ? nullptr : &sections_[s].entries[e];
}

IniEntry& IniTable::Entry(std::string_view section, std::string_view key) {
  std::size_t s = SectionIndex(section);
  if (s == kNone) {
    assert(IsSectionName(section) && "an INI section name is non-empty, has no outer spaces and no line end");
    sections_.emplace_back().name = section;
    s = next_section_ = sections_.size() - 1;
  }
  IniSection& found = sections_[s];
  const std::size_t e = EntryIndex(found, key);
  if (e != kNone) return found.entries[e];
  assert(IsKeyName(key) &&
         "an INI key is non-empty, has no outer spaces, no '=' or line end, and does not start with [ ; #");
  found.entries.emplace_back().key = key;
  found.next = found.entries.size();
  return found.entries.back();
}

void IniTable::Set(std::string_view section, std::string_view key, double value) {
  IniEntry& entry = Entry(section, key);
  if (entry.is_number && std::bit_cast<std::uint64_t>(entry.value) == std::bit_cast<std::uint64_t>(value)) return;
  changed_ = true;
  entry.value = value;
  entry.is_number = std::isfinite(value);
  if (entry.is_number) {
    entry.text.clear();
  } else {
    char buffer[32];
    entry.text.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  }
}

bool IniTable::TakeChanged() { return std::exchange(changed_, false); }

void IniTable::Format(std::string& out) const {
  out.clear();
  for (const IniSection& section : sections_) {
    if (&section != &sections_.front()) out += '\n';
    out += '[';
    out += section.name;
    out += "]\n";
    for (const IniEntry& entry : section.entries) {
      out += entry.key;
      out += '=';
      if (entry.is_number) {
        char buffer[32];  // the longest shortest form of a double is 24 characters
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, entry.value).ptr);
      } else {
        out += entry.text;
      }
      out += '\n';
    }
  }
}

std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

const char* ParseIni(std::string_view bytes, IniTable& table) {
  if (bytes.empty()) return "it is empty";
  if (bytes.size() > kMaxIniBytes) return "it is larger than 64 KiB";
  if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());
  if (HasControlBytes(bytes)) return "it holds control bytes";
  if (!IsUtf8(bytes)) return "it is not UTF-8 text";

  bool any_section = false;
  std::optional<std::string_view> section;  // empty while keys are being skipped
  while (!bytes.empty()) {
    const auto end = bytes.find('\n');
    const std::string_view line = Trim(bytes.substr(0, end));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);

    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const std::string_view name = line.back() == ']' ? Trim(line.substr(1, line.size() - 2)) : "";
      section.reset();
      if (!name.empty()) {
        section = name;
        any_section = true;
      }
      continue;
    }
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || !section) continue;
    const std::string_view key = Trim(line.substr(0, equals));
    if (key.empty()) continue;
    const std::string_view text = Trim(line.substr(equals + 1));
    IniEntry& entry = table.Entry(*section, key);
    const auto number = ParseNumber(text);
    entry.is_number = number.has_value();
    entry.value = number.value_or(0);
    entry.text = number ? std::string_view() : text;
  }
  if (!any_section) return "it has no [section] line";
  table.TakeChanged();
  return nullptr;
}

}  // namespace rt
