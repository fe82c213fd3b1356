// Snapshot files: the live creatures of the main field survive room changes and restarts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "combat/enemy.h"
#include "game_world.h"
#include "rooms/kinds.h"
#include "state/frog_rows.h"
#include "state/hero_levels.h"
#include "state/snapshot.h"

namespace frog {
namespace {

using namespace kind;
using testing::GameWorld;
using testing::TempDir;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Spot {
  double x, y;
  bool operator==(const Spot&) const = default;
};
std::vector<Spot> Spots(rt::World& world, rt::KindId kind) {
  std::vector<Spot> out;
  for (const rt::Instance* i : world.List(kind)) out.push_back({i->x, i->y});
  return out;
}

// Positions that a careless number format would not bring back.
const Spot kPlaces[] = {{0.1 + 0.2, 470}, {123.456789012345, -3.5e-7}, {959.999999999, 9999.87654321}};

TEST(Snapshot, FrogsTokensAndJewelsComeBackWhereTheyStoodAfterRoomsAndARestart) {
  TempDir dir;
  const rt::KindId kinds[] = {ob_frog, ob_frog4, ob_frog7, ob_boss_killhonor, ob_bosskillmineral, ob_jewjew};
  {
    GameWorld game(dir.path());
    gs.tutorial = tutorial::kFinished;
    game.Enter(kRoomKorea);
    for (rt::KindId k : kinds) {
      for (const Spot& s : kPlaces) game.world.Create(k, s.x, s.y)->persistent = true;
    }
    game.Frames(1);
    game.world.GotoRoom(kRoomSet);
    game.Frames(3);
    game.world.GotoRoom(kRoomKorea);
    game.Frames(1);
    for (rt::KindId k : kinds) {
      EXPECT_EQ(Spots(game.world, k).size(), 3u) << game.world.KindName(k) << ": none lost, none doubled";
    }
  }
  GameWorld next(dir.path());
  next.Enter(kRoomKorea);
  for (rt::KindId k : kinds) {
    SCOPED_TRACE(next.world.KindName(k));
    std::vector<Spot> want(std::begin(kPlaces), std::end(kPlaces));
    if (k == ob_jewjew) {
      EXPECT_EQ(Spots(next.world, k), want);
    } else {
      // The frogs walked a frame before the first save.
      EXPECT_EQ(Spots(next.world, k).size(), 3u);
    }
    for (const rt::Instance* i : next.world.List(k)) EXPECT_TRUE(i->persistent);
  }
  // Creation ran again: a frog has its size and its coin clock, a jewel its half-speed sparkle.
  EXPECT_DOUBLE_EQ(next.First(ob_frog7)->xscale, 0.63);
  EXPECT_TRUE(next.First(ob_frog7)->TimerRunning(0));
  EXPECT_DOUBLE_EQ(next.First(ob_jewjew)->image_speed, 0.5);
  const std::string frog_file = ReadFile(dir / "frog7.ini");
  EXPECT_NE(frog_file.find("[inst_num]\nob_frog7_num=3\n"), std::string::npos) << frog_file;
  EXPECT_NE(frog_file.find("[position]\nx0="), std::string::npos) << frog_file;
}

// The enemy saver writes the kinds of the current level only; the files of other levels stay as they were.
TEST(Snapshot, TheEnemySaverWritesTheCurrentLevelsKindsOnly) {
  for (int level = 0; level < combat::kLevelCount; ++level) {
    SCOPED_TRACE(level);
    TempDir dir;
    const std::string untouched = "[inst_num]\nob_flyz_num=1\n\n[position]\nx0=5\ny0=6\n";
    if (level != 0) std::ofstream(dir / "flyz.ini") << untouched;
    GameWorld game(dir.path());
    gs.tutorial = tutorial::kFinished;
    gs.uplevel = level;
    game.Enter(kRoomKorea);
    game.Frames(2);
    game.files.Sync();
    std::array<rt::KindId, 3> kinds{};
    const int n = combat::LevelKinds(combat::LevelRow(level), kinds);
    for (int i = 0; i < n; ++i) {
      const rt::KindId k = kinds[static_cast<size_t>(i)];
      EXPECT_NE(ReadFile(dir / SnapshotFile(k)).find(SnapshotCountKey(k) + "="), std::string::npos)
          << game.world.KindName(k);
    }
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.path().extension() == ".ini";
    EXPECT_EQ(files, n + 9 + 1 + 1 + (level != 0 ? 1 : 0)) << "the tier's, 9 frog and token files, the jewel's, coin.ini";
    if (level != 0) {
      EXPECT_EQ(ReadFile(dir / "flyz.ini"), untouched);
    }
  }
}

// A monster kind through the same table: a stand-in that marks its creation shows the behaviour runs again.
struct StandIn : rt::Instance {
  static inline int made = 0;
  void OnCreate() override { ++made; }
};

TEST(Snapshot, AnEnemyKindRidesTheSameTable) {
  std::vector<rt::KindDef> kinds(KindTable().begin(), KindTable().end());
  kinds[ob_mouse12].make = [](int) -> std::unique_ptr<rt::Instance> { return std::make_unique<StandIn>(); };
  const rt::GameDef& game_def = GameDefinition();
  TempDir dir;
  GameWorld stock(dir.path());
  rt::World world(rt::GameDef{kinds, game_def.contacts, game_def.rooms}, testing::GameAssets(), stock.audio,
                  &stock.files, 1);
  gs.tutorial = tutorial::kFinished;
  gs.uplevel = 7;
  world.EnterRoomNow(kRoomKorea);
  world.Create(ob_mouse12, 700.25, 410.5);
  world.Create(ob_mouse12, 650, 333);
  world.RunFrame();
  world.GotoRoom(kRoomStore);
  world.RunFrame();
  EXPECT_EQ(world.Count(ob_mouse12), 0) << "the store clears them";
  StandIn::made = 0;
  world.GotoRoom(kRoomKorea);
  world.RunFrame();
  EXPECT_EQ(StandIn::made, 2);
  EXPECT_EQ(Spots(world, ob_mouse12), (std::vector<Spot>{{700.25, 410.5}, {650, 333}}));
}

TEST(Snapshot, StaleKeysAreNeverReadAndTheMineClearsJewelsBeforeTheyLoad) {
  TempDir dir;
  std::ofstream(dir / "jewjew.ini") << "[inst_num]\nob_jewjew_num=2\n\n[position]\nx0=400\ny0=300\nx1=620\ny1=310\n"
                                       "x2=1\ny2=2\nx3=3\ny3=4\n";
  GameWorld game(dir.path());
  gs.tutorial = tutorial::kFinished;
  game.Enter(kRoomKorea);
  EXPECT_EQ(Spots(game.world, ob_jewjew), (std::vector<Spot>{{400, 300}, {620, 310}}));
  game.Frames(1);
  game.Tap(ob_jewjew);
  EXPECT_EQ(gs.jew, 101);
  EXPECT_EQ(game.Count(ob_jewjew), 1);
  game.Frames(1);
  game.files.Sync();
  const std::string saved = ReadFile(dir / "jewjew.ini");
  EXPECT_NE(saved.find("ob_jewjew_num=1\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("x3=3\n"), std::string::npos) << "old keys stay in the file";
}

TEST(Snapshot, TheFullResetEmptiesTheFrogFilesFromTheSettingsRoom) {
  TempDir dir;
  {
    GameWorld game(dir.path());
    gs.tutorial = tutorial::kFinished;
    game.Enter(kRoomKorea);
    game.world.Create(ob_frog3, 100, 470)->persistent = true;
    game.world.Create(ob_frog, 120, 470)->persistent = true;
    game.Frames(1);
    game.world.GotoRoom(kRoomSet);
    game.Frames(1);
    game.Tap(object195);
    game.world.GotoRoom(kRoomKorea);
    game.Frames(1);
    EXPECT_EQ(game.Count(ob_anyfrog), 0);
  }
  EXPECT_NE(ReadFile(dir / "frog3.ini").find("ob_frog3_num=0\n"), std::string::npos);
  GameWorld next(dir.path());
  next.Enter(kRoomKorea);
  EXPECT_EQ(next.Count(ob_anyfrog), 0);
}

TEST(Snapshot, DamagedAndHostileFilesLoadBoundedCounts) {
  const double big = 1e9;
  const struct {
    const char* name;
    std::string bytes;  // of frog.ini; "" writes none
    int count;
    Spot first;
  } cases[] = {
      {"missing", "", 0, {}},
      {"empty", std::string("\n"), 0, {}},
      {"binary", std::string("\0\x01\xff\xfe[inst_num]", 15), 0, {}},
      {"huge count", "[inst_num]\nob_frog_num=" + std::to_string(big) + "\n", SnapshotBound(ob_frog), {0, 0}},
      {"1e300", "[inst_num]\nob_frog_num=1e300\n", SnapshotBound(ob_frog), {0, 0}},
      {"1e309", "[inst_num]\nob_frog_num=1e309\n", 0, {}},
      {"negative", "[inst_num]\nob_frog_num=-4\n", 0, {}},
      {"nan", "[inst_num]\nob_frog_num=nan\n", 0, {}},
      {"inf", "[inst_num]\nob_frog_num=inf\n", 0, {}},
      {"fractional", "[inst_num]\nob_frog_num=2.4\n[position]\nx0=7\ny0=8\n", 2, {7, 8}},
      {"bad coordinates", "[inst_num]\nob_frog_num=1\n[position]\nx0=nan\ny0=1e999\n", 1, {0, 0}},
      {"far coordinates", "[inst_num]\nob_frog_num=1\n[position]\nx0=1e308\ny0=-12345.5\n", 1, {10000, -10000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    if (!c.bytes.empty()) std::ofstream(dir / "frog.ini", std::ios::binary) << c.bytes;
    GameWorld game(dir.path());
    game.Enter(kRoomKorea);
    EXPECT_EQ(game.Count(ob_frog), c.count);
    if (c.count > 0) {
      EXPECT_EQ(game.First(ob_frog)->x, c.first.x);
      EXPECT_EQ(game.First(ob_frog)->y, c.first.y);
    }
  }
  // Not a file at all: a folder or a pipe where the file should be loads nothing and does not hang.
  for (const char* what : {"folder", "pipe"}) {
    SCOPED_TRACE(what);
    TempDir dir;
    if (std::string(what) == "folder") {
      std::filesystem::create_directory(dir / "frog.ini");
    } else {
      ASSERT_EQ(::mkfifo((dir / "frog.ini").c_str(), 0600), 0);
    }
    GameWorld game(dir.path());
    game.Enter(kRoomKorea);
    EXPECT_EQ(game.Count(ob_frog), 0);
  }
}

// A snapshot file holding `count` instances of the kind, all at one place.
void WriteSnapshot(const TempDir& dir, rt::KindId kind, int count) {
  std::ofstream out(dir / SnapshotFile(kind), std::ios::binary);
  out << "[inst_num]\n" << SnapshotCountKey(kind) << "=" << count << "\n\n[position]\n";
  for (int i = 0; i < count; ++i) out << 'x' << i << "=" << 100 + i % 700 << "\ny" << i << "=470\n";
}

int Carried(rt::World& world) {
  int n = 0;
  for (const SnapshotRow& row : kSnapshotRows) n += world.CountLiving(row.kind);
  return n;
}

// Every file at the old limit of 2000: each kind comes back within its bound, all within the total, and
// each loader says once what it left out; the frames after it say nothing.
TEST(Snapshot, AHostileFolderLoadsBoundedAndSaysSoOncePerLoader) {
  TempDir dir;
  for (const SnapshotRow& row : kSnapshotRows) WriteSnapshot(dir, row.kind, 2000);
  GameWorld game(dir.path());
  gs.tutorial = tutorial::kFinished;
  ::testing::internal::CaptureStderr();
  game.Enter(kRoomKorea);
  const std::string said = ::testing::internal::GetCapturedStderr();
  for (const SnapshotRow& row : kSnapshotRows) EXPECT_LE(game.world.CountLiving(row.kind), SnapshotBound(row.kind)) << kNames[row.kind];
  EXPECT_EQ(Carried(game.world), kMostCarried);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 3) << said;
  EXPECT_NE(said.find("left out on loading"), std::string::npos) << said;
  ::testing::internal::CaptureStderr();
  game.Frames(30);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// The most that play can leave on the field at once, every kind at its worst together, comes back whole.
TEST(Snapshot, TheBusiestLegalFolderLoadsWhole) {
  TempDir dir;
  const combat::HeroLevel& top = combat::kHeroLevels[combat::kTopLevel];
  std::vector<std::pair<rt::KindId, int>> held = {{top.monsters[0], 118}, {top.monsters[1], 118}, {top.boss, 6},
                                                  {ob_boss_killhonor, 108}, {ob_bosskillmineral, 180}, {ob_jewjew, 256}};
  for (const frogs::FrogRow& row : frogs::kFrogs) held.emplace_back(row.frog, row.frog == frogs::kFrogs.back().frog ? 1000 : 1);
  for (const auto& [kind, count] : held) WriteSnapshot(dir, kind, count);
  GameWorld game(dir.path());
  gs.tutorial = tutorial::kFinished;
  ::testing::internal::CaptureStderr();
  game.Enter(kRoomKorea);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  for (const auto& [kind, count] : held) EXPECT_EQ(game.world.CountLiving(kind), count) << kNames[kind];
}

// The bound of a monster kind leaves room for twice what a level-9 wave nobody fights keeps standing,
// with every monster burning at the slowest pace from its first step, and for what the whole wave sends.
TEST(Snapshot, ATopLevelWaveStaysWellWithinTheMonsterBound) {
  GameWorld game;
  gs.tutorial = tutorial::kFinished;
  gs.uplevel = combat::kTopLevel;
  gs.hpmine = 1e12;
  game.Enter(kRoomKorea);
  game.world.Create(ob_manychoicesys, 0, 0);
  const combat::HeroLevel& top = combat::kHeroLevels[combat::kTopLevel];
  int most = 0, sent = 0;
  rt::InstId newest = 0;
  for (int f = 0; f < 60 * 30 && gs.manying == 1; ++f) {
    game.Frames(1);
    for (rt::Instance* m : game.world.List(ob_anymonster)) {
      static_cast<combat::Enemy*>(m)->SetBurning();
      if (m->kind() == top.monsters[0] && m->id() > newest) ++sent;
    }
    for (rt::Instance* m : game.world.List(ob_anymonster)) newest = std::max(newest, m->id());
    most = std::max({most, game.Count(top.monsters[0]), game.Count(top.monsters[1])});
  }
  EXPECT_GT(most, 0);
  EXPECT_LE(2 * most, SnapshotBound(top.monsters[0]));
  EXPECT_LE(2 * sent, SnapshotBound(top.monsters[0]));
}

TEST(SnapshotCount, AWholeNumberWithinTheLimit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double stored;
    int count;
  } cases[] = {{0, 0}, {3, 3}, {2.4, 2}, {2.6, 3}, {-1, 0}, {-inf, 0}, {nan, 0}, {inf, kMaxSnapshotCount},
               {1e9, kMaxSnapshotCount}, {kMaxSnapshotCount, kMaxSnapshotCount}, {1000, 1000}};
  for (const auto& c : cases) EXPECT_EQ(SnapshotCount(c.stored), c.count) << c.stored;
}

// The savers run before the frame's motion: a token that reaches its icon in the frame the field is left
// was saved in that frame, and must not come back to pay again.
TEST(Snapshot, ATokenThatPaidInTheFrameTheFieldWasLeftStaysPaid) {
  const auto field = [](GameWorld& game) {
    gs.tutorial = 77;
    game.Enter(kRoomKorea);
    game.world.Create(ob_boss_killhonor, 600, 200);
    game.world.Create(ob_bosskillmineral, 500, 200);
  };
  int pays_in = 0;  // the frame in which both have paid
  {
    GameWorld probe;
    field(probe);
    while (probe.Count(ob_boss_killhonor) + probe.Count(ob_bosskillmineral) > 0 && pays_in < 100) {
      probe.Frames(1);
      ++pays_in;
    }
  }
  ASSERT_LT(pays_in, 100);
  TempDir dir;
  GameWorld game(dir.path());
  field(game);
  game.Frames(pays_in - 1);
  ASSERT_EQ(game.Count(ob_boss_killhonor) + game.Count(ob_bosskillmineral), 1) << "the last one pays next frame";
  game.world.GotoRoom(kRoomSet);
  game.Frames(1);
  EXPECT_EQ(gs.honor, 10);
  EXPECT_EQ(gs.minemoney, 1000);
  game.world.GotoRoom(kRoomKorea);
  game.Frames(200);
  EXPECT_EQ(gs.honor, 10);
  EXPECT_EQ(gs.minemoney, 1000);
}

TEST(FieldJewel, ATouchPaysOneJewelOnce) {
  GameWorld game;
  gs.tutorial = tutorial::kFinished;
  game.Enter(kRoomKorea);
  game.world.Create(ob_jewjew, 500, 300);
  game.Sounds();
  game.Tap(ob_jewjew);
  EXPECT_EQ(gs.jew, 101);
  EXPECT_EQ(game.Count(ob_jewjew), 0);
  EXPECT_EQ(game.Sounds(), (std::vector<std::string>{"s_jew"}));
  gs.sound = 1;
  game.world.Create(ob_jewjew, 500, 300);
  game.Tap(ob_jewjew);
  EXPECT_EQ(gs.jew, 102);
  EXPECT_TRUE(game.Sounds().empty());
}

}  // namespace
}  // namespace frog

namespace frog {
namespace {

// Leaving the field during a wave: the monsters come back where they stood, at full health.
TEST(Snapshot, MonstersOfAWaveComeBackWhereTheyStoodAtFullHealth) {
  TempDir dir;
  GameWorld game(dir.path(), 3);
  gs.tutorial = tutorial::kFinished;
  gs.uplevel = 4;
  game.Enter(kRoomKorea);
  game.world.Create(ob_manychoicesys, 0, 0);
  game.Frames(90);
  for (rt::Instance* m : game.world.List(ob_anymonster)) static_cast<combat::Enemy*>(m)->Hurt(5);
  std::vector<Spot> before;
  for (rt::Instance* m : game.world.List(ob_anymonster)) before.push_back({m->x, m->y});
  ASSERT_GE(before.size(), 4u);
  // The savers ran before this frame's motion: what they keep is where the monsters stand now.
  game.world.GotoRoom(kRoomSet);
  game.Frames(1);
  game.world.GotoRoom(kRoomKorea);
  game.Frames(1);
  std::vector<Spot> after;
  for (rt::Instance* m : game.world.List(ob_anymonster)) {
    EXPECT_EQ(testing::ValueOf(m, "health1"), m->kind() == ob_mousez ? 38 : 43) << "full health again";
    after.push_back({m->x, m->y});
  }
  const auto by_place = [](const Spot& a, const Spot& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
  std::sort(before.begin(), before.end(), by_place);
  std::sort(after.begin(), after.end(), by_place);
  EXPECT_EQ(after, before) << "loaded kind by kind where they stood, not yet moved";
}

}  // namespace
}  // namespace frog

namespace frog {
namespace {

// In the settings the page covers the frogs the field carried in, and its buttons stay in front.
TEST(CarriedCreatures, TheSettingsPageStandsInFrontOfThemAndBehindItsButtons) {
  GameWorld game;
  game.Enter(kRoomSet);
  game.world.Create(ob_frog5, 100, 470)->persistent = true;
  game.Frames(1);
  const rt::SpriteId page = game.world.FindSprite("spr_back_set");
  const rt::SpriteId frog = game.world.FindSprite("spr_frog5");
  const rt::SpriteId exit = game.world.FindSprite("spr_storeexit");
  int at_page = -1, at_frog = -1, at_exit = -1, i = 0;
  for (const rt::DrawCmd& d : game.world.last_draw()) {
    if (d.type == rt::DrawCmd::Type::kSprite) {
      if (d.sprite.sprite == page) at_page = i;
      if (d.sprite.sprite == frog) at_frog = i;
      if (d.sprite.sprite == exit) at_exit = i;
    }
    ++i;
  }
  ASSERT_GE(at_frog, 0);
  EXPECT_LT(at_frog, at_page);
  EXPECT_LT(at_page, at_exit);
}

}  // namespace
}  // namespace frog
