// The shared test harness: the game world's helpers and the game binary runner.
#include "game_world.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace frog::testing {

// Loaded on the first call and kept until the program ends, so all worlds share one copy.
const rt::Assets& GameAssets() {
  static const rt::Assets assets = rt::Assets::Load(FROGMINE_SOURCE_ASSETS);
  return assets;
}

// `files` and `services` are declared before `world` in the class, so they are built before it and
// destroyed after it, as the pointers handed to the world need. The record is shared by all
// worlds: making a second one resets it for the first too.
GameWorld::GameWorld(const std::string& save_dir, std::uint64_t seed)
    : audio(&GameAssets()), files(save_dir), world(GameDefinition(), GameAssets(), audio, &files, seed) {
  gs = GameState{};
  world.RecordSounds(true);
  services.RecordCalls(true);
  world.SetServices(&services);
}

void GameWorld::Frames(int n) {
  for (int i = 0; i < n; ++i) world.RunFrame();
}

// The helpers below pass their own `where` on, so that a failure points at the test's line and not
// at this file.
rt::Instance* GameWorld::First(rt::KindId kind, std::source_location where) const {
  if (rt::Instance* inst = world.First(kind)) return inst;
  const std::string what = std::string("no instance of ") + world.KindName(kind);
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << what;
  // Ends the test like a failed ASSERT, also from inside a helper that returns a value.
  throw std::logic_error(what);
}

void GameWorld::PressOn(rt::KindId kind, std::source_location where) {
  const rt::Instance* inst = First(kind, where);
  Press(inst->Box().CentreX(), inst->Box().CentreY());
}

void GameWorld::MoveOnto(rt::KindId kind, std::source_location where) {
  const rt::Instance* inst = First(kind, where);
  Move(inst->Box().CentreX(), inst->Box().CentreY());
}

void GameWorld::Tap(rt::KindId kind, std::source_location where) {
  PressOn(kind, where);
  Frames(1);
  Release();
  Frames(1);
}

// Empties the list of started sounds: to count two names over the same frames, take Sounds() once
// and count in that.
int GameWorld::SoundCount(const std::string& name) {
  int n = 0;
  for (const std::string& s : Sounds()) n += s == name;
  return n;
}

std::vector<rt::TextCmd> GameWorld::Texts() const {
  std::vector<rt::TextCmd> out;
  for (const rt::DrawCmd& d : world.last_draw()) {
    if (d.type == rt::DrawCmd::Type::kText) out.push_back(d.text);
  }
  return out;
}

std::vector<rt::TextCmd> GameWorld::TextsSaying(const std::string& s) const {
  std::vector<rt::TextCmd> out;
  for (const rt::TextCmd& t : Texts()) {
    if (t.text == s) out.push_back(t);
  }
  return out;
}

namespace {
// "/tmp/a/save" gives "/tmp/a/save-run", beside the save folder, so the run's own files stay out
// of the saves. This needs a name without a slash at its end.
std::string RunBase(const std::string& save_dir) {
  const std::filesystem::path dir(save_dir);
  return (dir.parent_path() / (dir.filename().string() + "-run")).string();
}
}  // namespace

double ValueOf(const rt::Instance* inst, const char* name) {
  if (!inst) {
    ADD_FAILURE() << "no instance to read " << name << " from";
    return 0;
  }
  rt::NamedValues values;
  inst->DumpValues(values);
  for (const auto& [n, value] : values) {
    if (std::string(n) == name) return value;
  }
  ADD_FAILURE() << "no value " << name;
  return 0;
}

GameRun RunGame(const std::string& script, const std::string& save_dir, std::uint64_t seed) {
  // Written before RunGameFile makes the save folder, so the folder's parent must already exist.
  const std::string file = RunBase(save_dir) + ".script";
  std::ofstream(file) << script;
  GameRun run = RunGameFile(file, save_dir, seed);
  std::filesystem::remove(file);
  return run;
}

GameRun RunGameFile(const std::string& script_file, const std::string& save_dir, std::uint64_t seed,
                    const std::string& before) {
  namespace fs = std::filesystem;
  fs::create_directories(save_dir);
  const std::string base = RunBase(save_dir);
  // `before` is pasted unquoted right ahead of the binary, so it must end in a space. The paths
  // stand in single quotes and may hold spaces, but no single quote.
  const std::string cmd = before + "'" + FROGMINE_EXE + "' --headless --seed " + std::to_string(seed) +
                          " --save-dir '" + save_dir + "' --script '" + script_file + "'";
  return RunCommand(cmd + " 2>'" + base + ".err'", base + ".err");
}

GameRun RunCommand(const std::string& command_line, const std::string& err_file) {
  GameRun run;
  if (FILE* p = ::popen(command_line.c_str(), "r")) {
    char buf[4096];
    // Reads to the end before pclose waits, so that a long dump cannot fill the pipe and stall the
    // command.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) run.out.append(buf, n);
    const int raw = ::pclose(p);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::ifstream err(err_file);
  run.err.assign(std::istreambuf_iterator<char>(err), {});
  std::filesystem::remove(err_file);
  return run;
}

}  // namespace frog::testing
