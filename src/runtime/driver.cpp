// Script parsing, checking and running for the headless driver.
#include "runtime/driver.h"

#include "runtime/file_store.h"
#include "runtime/number_text.h"
#include "runtime/view.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <system_error>

namespace rt {

using json = nlohmann::ordered_json;

// Turns script text into commands and runs them against the world, with dumps going out as JSON
// and complaints to stderr. ParseLine does the checking for every route: CheckScript only tests,
// ParseScript collects a list to run later, and the text RunScript and RunInteractive hand each
// command to RunCommand before parsing the next line. The status is 1 when a command was skipped
// or a screenshot failed and the run went on, 2 when a faulty line stopped it. Dumped coordinates
// and values pass through JsonNumber, which writes whole numbers below 2^53 as integers and
// non-finite ones as null.
json JsonNumber(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9007199254740992.0) {
    return json(static_cast<long long>(v));
  }
  if (!std::isfinite(v)) return json(nullptr);
  return json(v);
}

namespace {

// The whole word must be a number: reading has to end exactly at `end`, so trailing characters are
// refused, and so are infinities and NaN.
bool ParseDouble(const std::string& s, double* out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = ReadNumber(s.data(), end, *out);
  return ec == std::errc() && p == end && std::isfinite(*out);
}

// "1e3" fails because from_chars stops at the e, and a value too big for long long gives an error
// code. "-3" is stored in *out before the sign test refuses it, so callers must go by the result
// and not by *out.
bool ParseCount(const std::string& s, long long* out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, *out);
  return ec == std::errc() && p == end && *out >= 0;
}

// The upper bound also keeps both sides within int, to which RunCommand casts them.
constexpr long long kMinShotSide = 16, kMaxShotSide = 8192;

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Splits at the same blanks as stream extraction does.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> w;
  // `at` stands on the first character of a word. For "  a b" it is 2 with end 3, then 4 with end
  // npos; that last word takes the rest of the line and ends the loop.
  for (std::size_t at = line.find_first_not_of(kBlanks); at != std::string_view::npos;) {
    const std::size_t end = line.find_first_of(kBlanks, at);
    w.emplace_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    at = end == std::string_view::npos ? end : line.find_first_not_of(kBlanks, end);
  }
  return w;
}

// The line after its first `n` words, without the blanks around it.
std::string_view AfterWords(std::string_view line, int n) {
  // The line must hold more than n words, or the search below gives npos and there is nothing to
  // cut to. ParseLine counts three words before it asks for what follows two. Blanks inside the
  // remainder are kept, only those around it go.
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = line.find_first_not_of(kBlanks, at);
    at = line.find_first_of(kBlanks, at);
  }
  line.remove_prefix(line.find_first_not_of(kBlanks, at));
  return line.substr(0, line.find_last_not_of(kBlanks) + 1);
}

// A reference holds an instance id: a whole number from 0 (none) to the largest id.
bool FitsInstanceId(double v) {
  return v >= 0 && v <= static_cast<double>(std::numeric_limits<InstId>::max()) && v == std::floor(v);
}

// press/move take either "X Y" or "KIND".
bool ParsePoint(const std::vector<std::string>& w, const World& world, Command* c, std::string* why) {
  if (w.size() == 3) {
    if (ParseDouble(w[1], &c->x) && ParseDouble(w[2], &c->y)) return true;
    *why = "bad coordinates '" + w[1] + " " + w[2] + "'";
    return false;
  }
  if (w.size() == 2) {
    if (world.FindKind(w[1]) != kNoKind) {
      // Only the kind form sets the name, and RunCommand takes an empty name to mean that x and y
      // count. The kind's position is left for RunCommand to find, since instances may move or
      // vanish before the command runs.
      c->name = w[1];
      return true;
    }
    *why = "unknown kind '" + w[1] + "'";
    return false;
  }
  *why = "'" + w[0] + "' takes X Y or a kind";
  return false;
}

}  // namespace

namespace {

// kBlank also stands for a line with nothing but a comment. After kFault the command may be half
// filled and must not be run.
enum class Parsed { kBlank, kCommand, kFault };

// Parses one line; on a fault `error` gets "line N: what is wrong".
Parsed ParseLine(std::string_view raw, int line_no, const World& world, const GameHooks& hooks, Command& c,
                 std::string* error) {
  // The comment is cut before the words are split, so a # ends the line wherever it stands: "press
  // 10 20#left" is a press at 10, 20, and the text of an answer cannot contain one.
  if (const size_t hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
  const std::vector<std::string> w = Words(raw);
  if (w.empty()) return Parsed::kBlank;
  // Callers reuse one Command for many lines, and ParseScript moves its contents away, so it is
  // reset here; otherwise the name or kinds of an earlier line would carry over, and a press at X
  // Y would aim at an old kind.
  c = Command{};
  c.line = line_no;
  std::string why;
  const std::string& op = w[0];
  bool ok = true;
  if (op == "frames") {
    c.type = Command::Type::kFrames;
    // A count of 0 is accepted and runs no frame.
    ok = w.size() == 2 && ParseCount(w[1], &c.count);
    if (!ok) why = "'frames' takes one whole number of frames";
  } else if (op == "press" || op == "move") {
    c.type = op == "press" ? Command::Type::kPress : Command::Type::kMove;
    ok = ParsePoint(w, world, &c, &why);
  } else if (op == "release") {
    c.type = Command::Type::kRelease;
    ok = w.size() == 1;
    if (!ok) why = "'release' takes nothing";
  } else if (op == "set") {
    c.type = Command::Type::kSet;
    if (w.size() != 3) {
      ok = false;
      why = "'set' takes a name and a value";
    } else if (!hooks.HasValue(w[1])) {
      ok = false;
      why = "unknown value '" + w[1] + "'";
    } else if (!ParseDouble(w[2], &c.value) || (hooks.IsReference(w[1]) && !FitsInstanceId(c.value))) {
      ok = false;
      why = "bad number '" + w[2] + "'";
    }
    if (ok) c.name = w[1];
  } else if (op == "goto") {
    c.type = Command::Type::kGoto;
    // The word count is tested first, so w[1] is read only when it exists; the message on the next
    // line relies on the same order.
    ok = w.size() == 2 && world.FindRoom(w[1]) >= 0;
    if (!ok) why = w.size() == 2 ? "unknown room '" + w[1] + "'" : "'goto' takes one room";
    if (ok) c.name = w[1];
  } else if (op == "dump") {
    const std::string what = w.size() > 1 ? w[1] : "";
    if (what == "state" && w.size() == 2) {
      c.type = Command::Type::kDumpState;
    } else if (what == "texts" && w.size() == 2) {
      c.type = Command::Type::kDumpTexts;
    } else if (what == "sounds" && w.size() == 2) {
      c.type = Command::Type::kDumpSounds;
    } else if (what == "calls" && w.size() == 2) {
      c.type = Command::Type::kDumpCalls;
    } else if (what == "instances") {
      c.type = Command::Type::kDumpInstances;
      // Checking the kinds here lets InstancesJson look them up without a test of its own. With no
      // kind named the list stays empty, which means all instances.
      for (size_t i = 2; i < w.size() && ok; ++i) {
        if (world.FindKind(w[i]) == kNoKind) {
          ok = false;
          why = "unknown kind '" + w[i] + "'";
        }
        c.kinds.push_back(w[i]);
      }
    } else {
      ok = false;
      why = "'dump' takes state, instances [KIND ...], texts, sounds or calls";
    }
  } else if (op == "answer") {
    // The answer is the rest of the line after the service's name, blanks and all (a JSON object, say).
    c.type = Command::Type::kAnswer;
    if (w.size() < 3) {
      ok = false;
      why = "'answer' takes a service and its answer";
    } else {
      c.name = w[1];
      c.text = std::string(AfterWords(raw, 2));
      // The hooks judge the answer and put their own reason in `why` when they refuse it.
      ok = hooks.CheckAnswer(c.name, c.text, &why);
    }
  } else if (op == "screenshot") {
    // As a window of W × H pixels shows the frame; the view's own size unless told.
    c.type = Command::Type::kScreenshot;
    long long sw = kViewWidth, sh = kViewHeight;
    // Either both sides are given or neither, so a lone width is refused. Both limits are
    // inclusive: 16 by 8192 passes. The size test sits behind the parsing, so it sees only values
    // that were read successfully.
    ok = w.size() == 2 || (w.size() == 4 && ParseCount(w[2], &sw) && ParseCount(w[3], &sh) && sw >= kMinShotSide &&
                           sh >= kMinShotSide && sw <= kMaxShotSide && sh <= kMaxShotSide);
    if (!ok) {
      why = "'screenshot' takes a file name and, if given, a width and height of " + std::to_string(kMinShotSide) +
            " to " + std::to_string(kMaxShotSide) + " pixels";
    }
    if (ok) {
      c.name = w[1];
      // The size travels in x and y, which a screenshot does not otherwise use; RunCommand casts
      // them back to int.
      c.x = static_cast<double>(sw);
      c.y = static_cast<double>(sh);
    }
  } else if (op == "back") {
    c.type = Command::Type::kBack;
    ok = w.size() == 1;
    if (!ok) why = "'back' takes nothing";
  } else if (op == "sync") {
    c.type = Command::Type::kSync;
    ok = w.size() == 1;
    if (!ok) why = "'sync' takes nothing";
  } else if (op == "quit") {
    c.type = Command::Type::kQuit;
    ok = w.size() == 1;
    if (!ok) why = "'quit' takes nothing";
  } else {
    ok = false;
    why = "unknown command '" + op + "'";
  }
  if (ok) return Parsed::kCommand;
  if (error) *error = "line " + std::to_string(line_no) + ": " + why;
  return Parsed::kFault;
}

// Calls `fn(line, number)` for each line of the text until it returns false; false if it did.
template <class Fn>
bool EachLine(std::string_view text, Fn fn) {
  // An editor's byte-order mark is no part of the first command.
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  int line_no = 0;
  while (!text.empty()) {
    // Without a newline, `end` is npos: substr takes the rest and all of it is removed below.
    // "a\nb\n" gives two lines and no empty third, as getline would, so line numbers agree with
    // ParseScript. A \r before the newline stays in the line and is treated as a blank by Words.
    const size_t end = text.find('\n');
    if (!fn(text.substr(0, end), ++line_no)) return false;
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return true;
}

}  // namespace

// Reads in 64 KiB steps until read returns 0, and leaves *text empty whenever it returns false.
// The path "-" means standard input, which is not closed at the end. The file's size serves only
// to refuse early and to reserve memory; a pipe has no such size, so the limit is tested again as
// the bytes arrive.
bool ReadScript(const std::string& path, std::string* text, std::string* error) {
  text->clear();
  const int fd = path == "-" ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = std::error_code(errno, std::generic_category()).message();
    return false;
  }
  struct stat info;
  bool ok = ::fstat(fd, &info) == 0;
  // Opening a folder for reading succeeds on POSIX systems and only the read would fail, so it is
  // caught here with a plainer message.
  if (ok && S_ISDIR(info.st_mode)) {
    *error = "it is a folder";
    ok = false;
  } else if (ok && S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > kMaxScriptBytes) {
    *error = "it is larger than 256 MiB";
    ok = false;
  } else if (ok && S_ISREG(info.st_mode)) {
    text->reserve(static_cast<std::size_t>(info.st_size));
  }
  constexpr std::size_t kChunk = 1 << 16;
  while (ok) {
    const std::size_t size = text->size();
    // The text grows by a full chunk, the read fills the new tail, and the second resize cuts it
    // to what came: with 100 bytes held and 40 read, the size goes 100, 65636, 140. A failed read
    // returns -1, which counts as 0 here, so the text is back at its old size before a retry.
    text->resize(size + kChunk);
    const ssize_t n = ::read(fd, text->data() + size, kChunk);
    text->resize(size + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data came; nothing is lost, so it is tried again.
      if (errno == EINTR) continue;
      *error = std::error_code(errno, std::generic_category()).message();
      ok = false;
    } else if (std::string_view(*text).substr(size).find('\0') != std::string_view::npos) {
      *error = "it holds a NUL byte: a script is text";
      ok = false;
    } else if (text->size() > kMaxScriptBytes) {
      *error = "it is larger than 256 MiB";
      ok = false;
    }
  }
  if (fd != STDIN_FILENO) ::close(fd);
  // The swap gives the memory back, which clear would keep as capacity.
  if (!ok) std::string().swap(*text);
  return ok;
}

// Runs nothing and stops at the first fault. Names are tested against the world and hooks as they
// are now, and the one Command is overwritten line by line and then dropped.
bool CheckScript(std::string_view text, const World& world, const GameHooks& hooks, std::string* error) {
  Command c;
  return EachLine(text, [&](std::string_view line, int line_no) {
    return ParseLine(line, line_no, world, hooks, c, error) != Parsed::kFault;
  });
}

// All or nothing: a fault on any line discards the commands gathered before it, so a caller never
// gets part of a script.
std::optional<std::vector<Command>> ParseScript(std::istream& in, const World& world, const GameHooks& hooks,
                                                std::string* error) {
  std::vector<Command> out;
  std::string raw;
  int line_no = 0;
  Command c;
  while (std::getline(in, raw)) {
    // line_no is still 0 for the first line because it is raised in the ParseLine call below; a
    // mark on a later line is left in and becomes part of its first word.
    if (line_no == 0 && std::string_view(raw).starts_with(kBom)) raw.erase(0, kBom.size());
    switch (ParseLine(raw, ++line_no, world, hooks, c, error)) {
      case Parsed::kBlank:
        break;
      case Parsed::kCommand:
        out.push_back(std::move(c));
        break;
      case Parsed::kFault:
        return std::nullopt;
    }
  }
  return out;
}

namespace {

// Texts come out in drawing order, with the position as it was asked for: opacity, scale and the
// width limit of a fitted text are not shown.
json TextsJson(const World& world) {
  json texts = json::array();
  for (const DrawCmd& d : world.last_draw()) {
    if (d.type != DrawCmd::Type::kText) continue;
    texts.push_back({{"text", d.text.text},
                     {"x", JsonNumber(d.text.x)},
                     {"y", JsonNumber(d.text.y)},
                     {"font", d.text.font},
                     {"color", {d.text.color.r, d.text.color.g, d.text.color.b}},
                     {"layer", d.layer == Layer::kField ? "field" : "screen"}});
  }
  return texts;
}

// An instance is listed if world.IsA matches it to at least one of the named kinds, and once even
// if it matches several.
json InstancesJson(const World& world, const std::vector<std::string>& names) {
  std::vector<KindId> kinds;
  for (const auto& n : names) kinds.push_back(world.FindKind(n));
  json list = json::array();
  for (const Instance* inst : world.Living()) {
    bool wanted = kinds.empty();
    for (KindId k : kinds) wanted = wanted || world.IsA(inst->kind(), k);
    if (!wanted) continue;
    json entry = {{"id", inst->id()},
                  {"kind", world.KindName(inst->kind())},
                  {"x", JsonNumber(inst->x)},
                  {"y", JsonNumber(inst->y)},
                  {"persistent", inst->persistent},
                  {"suspended", inst->suspended()}};
    // kNoSprite is no index into the sprite table, so it has to be caught before the lookup and is
    // written as null.
    entry["sprite"] = inst->sprite == kNoSprite ? json(nullptr) : json(world.assets().sprite(inst->sprite).name);
    entry["frame"] = inst->frame();
    entry["opacity"] = JsonNumber(inst->alpha);
    entry["scale"] = {JsonNumber(inst->xscale), JsonNumber(inst->yscale)};
    entry["angle"] = JsonNumber(inst->angle);
    entry["speed"] = JsonNumber(inst->speed());
    entry["direction"] = JsonNumber(inst->direction());
    entry["hspeed"] = JsonNumber(inst->hspeed);
    entry["vspeed"] = JsonNumber(inst->vspeed);
    NamedValues values;
    inst->DumpValues(values);
    json named = json::object();
    for (const auto& [name, value] : values) named[name] = JsonNumber(value);
    entry["values"] = std::move(named);
    list.push_back(std::move(entry));
  }
  return list;
}

// The pointer target for "press KIND": the centre of the earliest instance's box.
bool KindPoint(World& world, const std::string& name, double* x, double* y) {
  // When there is no such instance, x and y are left as they were and the caller reports it.
  const Instance* inst = world.First(world.FindKind(name));
  if (!inst) return false;
  const Rect box = inst->Box();
  *x = box.CentreX();
  *y = box.CentreY();
  return true;
}

// One dump a line; text that is not valid UTF-8 is replaced rather than thrown on.
void Emit(std::ostream& out, const json& j) {
  // An indent of -1 adds no line breaks and JSON escapes those inside strings, so the newline
  // written here is the only one and a reader can split the output by lines.
  out << j.dump(-1, ' ', false, json::error_handler_t::replace) << '\n';
}

}  // namespace

namespace {

// kStop comes from `quit` or from a backend whose Pump returns false. It is not a failure in
// itself; only the status tells of one.
enum class Next { kGoOn, kStop };

// `say` starts every line on stderr: the interactive mode's lines carry the game's name, a script's stay bare.
Next RunCommand(const Command& c, World& world, GameHooks& hooks, Backend& backend, std::ostream& out,
                int& status, std::string_view say = {}) {
  switch (c.type) {
    case Command::Type::kFrames:
      for (long long i = 0; i < c.count; ++i) {
        // A false from Pump ends the whole run and not just this count: the frame is neither run
        // nor presented, and the commands after it are dropped.
        if (!backend.Pump(world)) return Next::kStop;
        world.RunFrame();
        backend.Present(world);
      }
      break;
    case Command::Type::kPress:
    case Command::Type::kMove: {
      double x = c.x, y = c.y;
      // The kind is looked up at the moment the command runs, so the pointer goes to where the
      // instance is now. If none is left, the status becomes 1 and the script carries on.
      if (!c.name.empty() && !KindPoint(world, c.name, &x, &y)) {
        std::cerr << say << "line " << c.line << ": no " << c.name << " in the room; command skipped\n";
        status = 1;
        break;
      }
      world.QueuePointer({c.type == Command::Type::kPress ? PointerEvent::Type::kPress : PointerEvent::Type::kMove,
                          x, y});
      break;
    }
    case Command::Type::kRelease:
      world.QueuePointer({PointerEvent::Type::kRelease, 0, 0});
      break;
    case Command::Type::kSet:
      hooks.SetValue(c.name, c.value);
      break;
    case Command::Type::kGoto:
      // ParseLine accepted the name only with a room found, so the index is not negative here.
      world.EnterRoomNow(world.FindRoom(c.name));
      break;
    case Command::Type::kDumpState:
      Emit(out, {{"frame", world.frame()}, {"room", world.RoomName(world.room())}, {"state", hooks.DumpState()}});
      break;
    case Command::Type::kDumpInstances:
      Emit(out, {{"frame", world.frame()}, {"instances", InstancesJson(world, c.kinds)}});
      break;
    case Command::Type::kDumpTexts:
      Emit(out, {{"frame", world.frame()}, {"texts", TextsJson(world)}});
      break;
    case Command::Type::kDumpSounds:
      Emit(out, {{"frame", world.frame()}, {"started", world.TakeStartedSounds()}, {"playing", world.audio().Playing()}});
      break;
    case Command::Type::kDumpCalls:
      Emit(out, {{"frame", world.frame()}, {"calls", hooks.TakeCalls(world)}});
      break;
    case Command::Type::kAnswer:
      hooks.Answer(world, c.name, c.text);
      break;
    case Command::Type::kScreenshot:
      // A picture that cannot be written is reported and remembered in the status, but the
      // commands after it still run.
      if (!backend.Screenshot(world.last_draw(), c.name, static_cast<int>(c.x), static_cast<int>(c.y))) {
        std::cerr << say << "line " << c.line << ": could not write " << c.name << "\n";
        status = 1;
      }
      break;
    case Command::Type::kBack:
      world.QueueBack();
      break;
    case Command::Type::kSync:
      // A world without files has nothing to sync, and the command then passes without complaint.
      if (world.has_files()) world.files().Sync();
      break;
    case Command::Type::kQuit:
      return Next::kStop;
  }
  return Next::kGoOn;
}

}  // namespace

int RunScript(std::string_view text, World& world, GameHooks& hooks, Backend& backend, std::ostream& out) {
  int status = 0;
  Command c;
  std::string error;
  EachLine(text, [&](std::string_view line, int line_no) {
    switch (ParseLine(line, line_no, world, hooks, c, &error)) {
      case Parsed::kBlank:
        return true;
      case Parsed::kCommand:
        // Returning false makes EachLine stop. Its own result is ignored, because a stop may be a
        // `quit` as well as a fault and the status already tells them apart.
        return RunCommand(c, world, hooks, backend, out, status) == Next::kGoOn;
      case Parsed::kFault:
        break;
    }
    // Only a script that was not checked first gets here.
    std::cerr << error << "\n";
    status = 2;
    return false;
  });
  out.flush();
  return status;
}

// These commands were parsed beforehand, so no line can be faulty here and the result is 0 or 1.
int RunScript(const std::vector<Command>& script, World& world, GameHooks& hooks, Backend& backend,
              std::ostream& out) {
  int status = 0;
  for (const Command& c : script) {
    if (RunCommand(c, world, hooks, backend, out, status) == Next::kStop) break;
  }
  out.flush();
  return status;
}

// Runs each line as soon as it is complete and flushes the output after each command, so a program
// at the other end can read a dump before it sends its next line. The first faulty line ends the
// session with status 2.
int RunInteractive(std::istream& in, World& world, GameHooks& hooks, Backend& backend, std::ostream& out) {
  constexpr std::string_view kSay = "frogmine: ";
  int status = 0;
  int line_no = 0;
  Command c;
  std::string error;
  std::string line;
  for (;;) {
    // Read one line, refusing it as soon as it passes the bound, so no input can make it grow without end.
    line.clear();
    int ch = 0;
    bool too_long = false;
    // `ch` is an int so that the end-of-input value stays distinct from every byte. A line of
    // exactly kMaxInteractiveLine bytes passes, as its newline is not counted; one more byte is
    // refused.
    while ((ch = in.get()) != std::char_traits<char>::eof() && ch != '\n') {
      if (line.size() >= kMaxInteractiveLine || ch == '\0') {
        too_long = true;
        break;
      }
      line.push_back(static_cast<char>(ch));
    }
    // A last line without a newline still runs: the end of input breaks the loop only when nothing
    // was gathered, which is then the case on the next round.
    if (ch == std::char_traits<char>::eof() && line.empty()) break;
    ++line_no;
    if (too_long) {
      std::cerr << kSay << "line " << line_no << ": longer than " << kMaxInteractiveLine << " bytes or not text\n";
      status = 2;
      // The rest of the line is still unread and would be taken for a new command, so reading
      // cannot go on from here.
      break;
    }
    if (line_no == 1 && line.starts_with(kBom)) line.erase(0, kBom.size());
    const Parsed parsed = ParseLine(line, line_no, world, hooks, c, &error);
    if (parsed == Parsed::kFault) {
      std::cerr << kSay << error << "\n";
      status = 2;
      break;
    }
    if (parsed == Parsed::kBlank) continue;
    const Next next = RunCommand(c, world, hooks, backend, out, status, kSay);
    out.flush();
    if (next == Next::kStop) break;
  }
  out.flush();
  return status;
}

}  // namespace rt
