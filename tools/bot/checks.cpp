// The invariants of a played game, checked on every look and on the save folder.
#include "bot/checks.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <set>
#include <string_view>
#include <vector>

#include "bot/game_process.h"
#include "common/kinds.h"
#include "state/mine_health.h"
#include "state/progress_file.h"
#include "state/snapshot_rows.h"
#include "state/tutorial_stages.h"

namespace bot {

namespace {

// Both ends are inclusive, and `whole` also refuses a fraction: the row for uplevel passes 0 and 9
// but fails 10 and 4.5. The name doubles as the key looked up in the record, so it must match the
// dump's spelling exactly.
struct Range {
  const char* name;
  double low, high;
  bool whole;
};

// Means no practical upper limit. Rows that use it go through the same comparison as the others,
// and only a value above 1e300 would fail it.
constexpr double kAny = 1e300;
// The record's values and the ranges the game keeps them in.
constexpr Range kRanges[] = {
    {"minemoney", 0, kAny, true},      {"frogmoney", 0, kAny, true},       {"jew", 0, kAny, true},
    {"honor", 0, kAny, true},          {"leaf", 0, kAny, true},            {"uplevel", 0, 9, true},
    {"levelupboss", 0, 10, true},      {"manying", 0, 1, true},            {"manysecond", 0, 59, true},
    {"cooltime", 0, 1, true},          {"cooltime2", 0, 1, true},          {"uparrow", 0, 19, true},
    {"uparrownumber", 0, 3, true},     {"upstone", 0, 19, true},           {"firedamage", 0, 4, true},
    {"minehpbarvar", 0, kAny, true},   {"mineindex", 0, 4, true},          {"axeindex", 0, 4, true},
    {"upcoin", 0, 16, true},           {"frogmoneyalarm", 0, 1, true},     {"dancetime", 0, 1, true},
    {"danc", 0, kAny, true},           {"broom", 0, 1, true},              {"asmrmoney", 0, 1, true},
    {"achivealarm", 0, 1, true},       {"mineralupachive", 0, 5, true},    {"killachive", 0, kAny, true},
    {"partyachive", 0, kAny, true},    {"frogaddachive", 0, kAny, true},   {"sugarpotatoachive", 0, kAny, true},
    {"minehpachive", 0, 5, true},      {"frogsing", 0, 3600, true},        {"frogsinglevel", 0, 6, true},
    {"heroachive", 0, kAny, true},     {"hhh", 0, 1, true},                {"aaa", 0, 1, true},
    {"checkfrog", 0, 5, true},         {"frogcheck", 0, 1, true},          {"leafcheck", 0, 300, true},
    {"checkleaf", 0, 1, true},         {"dancecheck", 0, 1, true},         {"bulbcheck", 0, 1, true},
    {"skillcheck", 0, 1, true},        {"stonecheck", 0, 1, true},         {"firecheck", 0, 1, true},
    {"sound", 0, 1, true},             {"sizeskillbutton", 0, 1, true},    {"index", 0, 3, true},
    {"index2", 0, 7, true},            {"hong", 0, 0, true},               {"honga", 0, 0, true},
    {"hongb", 0, 0, true},             {"hongc", 0, 0, true},              {"hongd", 0, 0, true},
    {"hongf", 0, 0, true},
};
// The merge's picks name a frog or none.
constexpr const char* kReferences[] = {"qong", "wong", "eong", "rong", "aong", "song", "dong", "zong", "xong", "cong", "vong"};

// Throws at the first broken rule, so whatever would be checked after it is not looked at. Because
// it never returns, callers may go on to use the value they just tested without an else branch.
[[noreturn]] void Broken(const std::string& what) { throw Failure(what); }

// Seventeen significant digits tell any two doubles apart, so a value just past a limit does not
// print as the limit itself. The price is longer text: 0.1 shows as 0.10000000000000001.
std::string Show(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

}  // namespace

// Goes through the ranges first, then the references, then the tutorial and the mine. `known`
// gathers the names handled on the way, so that the last loop can cover what remains. With no
// previous look the rule about a mine that stays ruined is skipped.
void CheckState(const Look& look, const Look* previous) {
  const Json& s = look.state;
  std::set<std::string> known;
  for (const Range& r : kRanges) {
    known.insert(r.name);
    // Presence has to be tested before the lookup below: the record is const here, and operator[]
    // on a const JSON object is undefined for a missing key.
    if (!s.contains(r.name)) Broken(std::string("the record lacks ") + r.name);
    const Json& v = s[r.name];
    // JSON has no way to write NaN or infinity, so a value that is not finite cannot arrive as a
    // number and is caught by this type test.
    if (!v.is_number()) Broken(std::string(r.name) + " is not a finite number: " + v.dump());
    const double x = v.get<double>();
    if (r.whole && x != std::floor(x)) Broken(std::string(r.name) + " is not whole: " + Show(x));
    if (std::string_view(r.name) == "honor" && x < 0) {
      // A ruined mine takes its honour in its frame and the next frame sets a negative balance to 0.
      const Thing* notice = look.screen.First("ob_mineexplodeend");
      // The excuse lasts only while the notice is nearly opaque. At 0.96 or below, or with no
      // notice standing, a negative honor reaches the range test and fails there, since its low
      // end is 0.
      if (notice && notice->opacity > 0.96) continue;
    }
    if (x < r.low || x > r.high) Broken(std::string(r.name) + " = " + Show(x) + " is outside " + Show(r.low) + ".." + Show(r.high));
  }
  for (const char* name : kReferences) {
    known.insert(name);
    // Null means no pick. Anything else must be a positive integer, so 0 is refused, and so is
    // 12.0, which JSON parses as a floating-point number. The missing key is tested first so that
    // the lookups after it are valid.
    if (!s.contains(name) || !(s[name].is_null() || (s[name].is_number_integer() && s[name].get<long long>() > 0))) {
      Broken(std::string(name) + " names no instance: " + (s.contains(name) ? s[name].dump() : "missing"));
    }
  }
  const double tutorial = look.StateValue("tutorial");
  if (!frog::tutorial::IsStage(tutorial)) {
    Broken("tutorial stage " + Show(tutorial) + " is no stage");
  }
  // minehpbarvar has already passed the range loop, so the full health is worked out from a whole
  // number that is not negative.
  const double full = frog::MaxMineHealth(look.StateValue("minehpbarvar"));
  const double hp = look.StateValue("hpmine");
  // A missing hpmine comes back as NaN, and every comparison with NaN is false, so the finite test
  // is needed beside the upper limit. There is no lower limit here, because a ruined mine is
  // judged by the next rule.
  if (!std::isfinite(hp) || hp > full) Broken("hpmine " + Show(hp) + " is above the mine's full health " + Show(full));
  // The frame must have moved on between the two looks, since two looks at the same frame would
  // show the same ruin twice. Health 0 at frame 100 and -5 at frame 130 fails; both at frame 100
  // passes.
  if (hp <= 0 && previous && previous->screen.frame < look.screen.frame && previous->StateValue("hpmine") <= 0) {
    Broken("the mine stayed ruined (hpmine " + Show(hp) + ") from frame " + std::to_string(previous->screen.frame) + " on");
  }
  // The values carried through the save unchanged need only be numbers: the loop below sees to that.
  for (auto it = s.begin(); it != s.end(); ++it) {
    if (!known.count(it.key()) && !it.value().is_number()) Broken(it.key() + " is not a finite number");
  }
}

void CheckCounts(const Screen& look) {
  // A long game grows its frogs; nothing else may pile up.
  constexpr std::size_t kMaxInstances = 6000;
  // This total includes suspended instances, unlike the bounds per kind below, which count through
  // All and so leave them out.
  if (look.things.size() > kMaxInstances) Broken(std::to_string(look.things.size()) + " instances live at once");
  struct Bound {
    const char* kind;
    int most;
  };
  // Leaves drop two every two seconds and fade within 900 frames; sleep items stop at eleven; ore texts at nine.
  constexpr Bound kBounds[] = {{"ob_leaf", 40},          {"ob_frogsleep", 11}, {"ob_minemoneytext", 9},
                               {"o_control", 1},         {"ob_manychoicesys", 2}, {"ob_mine", 1},
                               {"ob_bulbback", 1},       {"ob_axe", 1}};
  for (const Bound& b : kBounds) {
    // All matches the exact kind name, so a row covers that one kind and not its relatives in a
    // family. Reaching `most` is still allowed: 40 leaves pass and 41 fail.
    const int n = static_cast<int>(look.All(b.kind).size());
    if (n > b.most) Broken(std::to_string(n) + " " + b.kind + " at once (at most " + std::to_string(b.most) + ")");
  }
  // The table above only caps the controller at one and would accept none, so its presence is
  // demanded here. In r_title both none and one are fine.
  if (look.room != "r_title" && look.Count("o_control") != 1) Broken("no advertising controller outside the title");
}

namespace {

// A whole INI file as the game writes it: "[section]" and "key=number" lines, each ending in a newline.
std::map<std::string, std::map<std::string, double>> ReadIni(const std::string& path) {
  // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link, in line with
  // the caller's demand for a plain file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) Broken("cannot open " + path);
  std::string text;
  char buf[1 << 16];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) {
    text.append(buf, static_cast<std::size_t>(n));
    // Testing the size while reading stops an oversized file early, with at most one 64 KiB buffer
    // held beyond the limit. The descriptor is closed by hand first because Broken throws.
    if (text.size() > (1u << 20)) {
      ::close(fd);
      Broken(path + " is larger than the game's 1 MiB limit");
    }
  }
  ::close(fd);
  if (text.empty()) Broken(path + " is empty");
  // This also guards the loop below: with a newline at the very end, each search for a line end is
  // sure to find one. The test for empty text must come first, as back() needs at least one
  // character.
  if (text.back() != '\n') Broken(path + " is torn: its last line has no end");
  std::map<std::string, std::map<std::string, double>> doc;
  std::string section;
  std::size_t at = 0;
  int line_no = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    const std::string_view line(text.data() + at, end - at);
    at = end + 1;
    ++line_no;
    const std::string where = path + " line " + std::to_string(line_no);
    if (line.empty() || line.front() == ';') continue;  // sections stand apart; the progress file ends with a checksum line
    // The name is what stands between the brackets: "[data]" has six characters, so substr(1, 4)
    // gives "data". An empty "[]" sets an empty section, and the next key is then refused.
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      section = std::string(line.substr(1, line.size() - 2));
      continue;
    }
    const std::size_t eq = line.find('=');
    // A key needs a name before its '=' and a section header somewhere above it. Only the first
    // '=' splits the line, so a second one lands in the value and fails as a number.
    if (eq == std::string_view::npos || eq == 0 || section.empty()) Broken(where + " is no key: '" + std::string(line) + "'");
    const std::string_view value = line.substr(eq + 1);
    double v = 0;
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // The parse must use up the whole value: "12x" stops at the x and is refused. from_chars
    // ignores the locale and takes no leading space or plus sign, but it does accept "inf" and
    // "nan", hence the finite test.
    if (ec != std::errc() || p != value.data() + value.size() || !std::isfinite(v)) {
      Broken(where + " holds no finite number: '" + std::string(line) + "'");
    }
    // emplace keeps the first value and reports false for a repeated key. A section enters the
    // result only with its first key, so a bare header leaves no trace, and a section opened twice
    // is merged.
    if (!doc[section].emplace(std::string(line.substr(0, eq)), v).second) Broken(where + " repeats its key");
  }
  return doc;
}

}  // namespace

// Backups go through the same content checks as the main files, but only the main files fill the
// returned folder.
SaveFolder CheckSaveFolder(const std::string& dir, bool after_clean_quit) {
  std::set<std::string> own = {frog::kProgressFile};
  std::map<std::string, rt::KindId> snapshot_files;
  for (const frog::SnapshotRow& row : frog::kSnapshotRows) {
    own.insert(frog::SnapshotFile(row.kind));
    snapshot_files[frog::SnapshotFile(row.kind)] = row.kind;
  }
  DIR* d = ::opendir(dir.c_str());
  if (!d) Broken("cannot read the save folder " + dir);
  // The names are gathered first so that the directory is closed again before any check can throw.
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);

  SaveFolder folder;
  for (const std::string& name : names) {
    const std::string path = dir + "/" + name;
    struct stat st;
    // lstat looks at the entry itself, so a symbolic link counts as a link and is refused even
    // when it points to a plain file.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) Broken(path + " is not a plain file");
    if (Contains(name, ".bad-")) Broken("the game kept a damaged save aside: " + name);
    // While the game may still be writing, or after it was killed, a temporary file is tolerated
    // and its contents are not read.
    if (Contains(name, ".tmp-")) {
      if (after_clean_quit) Broken("a temporary file outlived a clean quit: " + name);
      continue;
    }
    if (name == "frame.journal") {
      if (after_clean_quit) Broken("the journal outlived a clean quit");
      continue;
    }
    // The length test keeps a file named just ".bak" from giving an empty base name.
    // "coin.ini.bak" has twelve characters, and dropping four leaves "coin.ini".
    const bool backup = name.size() > 4 && name.ends_with(".bak");
    const std::string base = backup ? name.substr(0, name.size() - 4) : name;
    // Past this point the base name is either the progress file or one of the snapshot files, so
    // the map lookup further down cannot miss.
    if (!own.count(base)) Broken("a file the game does not write: " + name);
    const auto doc = ReadIni(path);
    if (base == frog::kProgressFile) {
      const auto section = doc.find(frog::kProgressSection);
      if (section == doc.end() || doc.size() != 1) Broken(name + " holds other sections than [data]");
      std::set<std::string> keys;
      for (const auto& field : frog::ProgressKeys()) keys.insert(std::string(field.name));
      // Equal sizes together with the stray key test below prove that the two key sets are the
      // same, so a missing key needs no test of its own.
      if (section->second.size() != keys.size()) Broken(name + " holds " + std::to_string(section->second.size()) + " keys, not " + std::to_string(keys.size()));
      for (const auto& [key, value] : section->second) {
        if (!keys.count(key)) Broken(name + " holds the stray key " + key);
      }
      if (!backup) folder.progress = section->second;
      continue;
    }
    const rt::KindId kind = snapshot_files.at(base);
    const auto counts = doc.find("inst_num");
    const std::string count_key = frog::SnapshotCountKey(kind);
    if (counts == doc.end() || !counts->second.count(count_key)) Broken(name + " has no count " + count_key);
    const double n = counts->second.at(count_key);
    // The upper limit also bounds the loop over positions, and a whole number in this range
    // converts to int exactly.
    if (n < 0 || n > 2000 || n != std::floor(n)) Broken(name + " counts " + Show(n));
    const auto positions = doc.find("position");
    for (int i = 0; i < n; ++i) {
      const std::string x = "x" + std::to_string(i), y = "y" + std::to_string(i);
      // A count of 3 needs x0 to x2 and y0 to y2. A count of 0 never gets here, so such a file may
      // lack the position section altogether.
      if (positions == doc.end() || !positions->second.count(x) || !positions->second.count(y)) {
        Broken(name + " lacks the place of instance " + std::to_string(i) + " of " + Show(n));
      }
    }
    if (!backup) folder.snapshot[frog::kind::kNames[kind]] = static_cast<int>(n);
  }
  // A backup alone is not enough, because only the main progress file fills this map.
  if (folder.progress.empty()) Broken("the save folder holds no progress file");
  return folder;
}

}  // namespace bot
