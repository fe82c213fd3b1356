// Fuzzes the INI reader and writer: any bytes parse without a fault, what the writer makes of them reads back
// whole and the same, and a fresh rewrite holds exactly the keys written, in their order.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/ini_text.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

// The fresh rewrite as it must come out: sections in the order first written, keys too, each its last value.
std::string Expected(const std::vector<std::pair<std::string, std::pair<std::string, int>>>& writes) {
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, int>>>> sections;
  for (const auto& [section, entry] : writes) {
    auto s = sections.begin();
    while (s != sections.end() && s->first != section) ++s;
    if (s == sections.end()) s = sections.insert(s, {section, {}});
    auto e = s->second.begin();
    while (e != s->second.end() && e->first != entry.first) ++e;
    if (e == s->second.end()) {
      s->second.push_back(entry);
    } else {
      e->second = entry.second;
    }
  }
  std::string out;
  for (const auto& [section, entries] : sections) {
    if (!out.empty()) out += '\n';
    out += '[' + section + "]\n";
    for (const auto& [key, value] : entries) out += key + '=' + std::to_string(value) + '\n';
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  rt::IniTable table;
  rt::ParseIni(bytes, table);
  std::string once, twice;
  table.Format(once);
  if (!once.empty() && once.size() <= rt::kMaxIniBytes) {
    rt::IniTable again;
    const rt::IniRead read = rt::ParseIni(once, again);
    Require(read.damaged_lines == 0 && read.entries > 0);
    again.Format(twice);
    Require(twice == once);
  }

  // The first bytes, taken as writes over the parsed file: two sections, eight keys.
  std::vector<std::pair<std::string, std::pair<std::string, int>>> writes;
  table.BeginFresh();
  for (std::size_t i = 0; i < size && i < 64; ++i) {
    const std::string section = data[i] & 1 ? "data" : "position";
    const std::string key = "k" + std::to_string((data[i] >> 1) & 7);
    table.Set(section, key, data[i] >> 4);
    writes.push_back({section, {key, data[i] >> 4}});
  }
  table.EndFresh();
  table.Format(twice);
  Require(twice == Expected(writes));
  return 0;
}
