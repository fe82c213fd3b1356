// The bot's main loop, its looks at the game, and the restarts with their checks.
#include "bot/player.h"

#include <cmath>
#include <sstream>

#include "common/kinds.h"
#include "runtime/view.h"
#include "state/hero_levels.h"
#include "state/progress_file.h"
#include "state/snapshot_rows.h"

namespace bot {

namespace {

constexpr long long kFramesPerMinute = rt::kFramesPerSecond * 60;
// The peace between two fights.
constexpr long long kPeace = 30 * rt::kFramesPerSecond;
// A look reads everything the screen shows, what stands on it, and what was heard and called.
constexpr std::string_view kLook = "dump state\ndump texts\ndump instances\ndump sounds\ndump calls\n";

}  // namespace

Player::Player(Options options, Timeline* timeline) : options_(std::move(options)), timeline_(timeline) {
  if (!options_.transcript.empty()) {
    transcript_.open(options_.transcript);
    if (!transcript_) throw Failure("cannot write " + options_.transcript);
  }
  if (!options_.commands.empty()) {
    commands_.open(options_.commands);
    if (!commands_) throw Failure("cannot write " + options_.commands);
    game_.EchoCommands(&commands_);
  }
}

void Player::Log(const std::string& what) {
  const long long f = frames_played();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%3lld:%02lld.%02lld ", f / kFramesPerMinute,
                f / rt::kFramesPerSecond % 60, f % rt::kFramesPerSecond);
  const std::string line = stamp + what;
  if (transcript_) transcript_ << line << '\n';
  for (unsigned char c : line) {  // the bot's own decisions belong to the playthrough as much as the game's answers
    digest_ ^= c;
    digest_ *= 1099511628211ull;
  }
}

const Look& Player::See() {
  Send(kLook);
  std::string lines[5];
  for (std::string& line : lines) line = game_.ReadLine();
  previous_ = std::move(look_);
  look_ = ReadLook(lines[0], lines[1], lines[2], lines[3], lines[4]);
  // Frames only go forward within one run of the game.
  if (!previous_.room.empty() && look_.frame < previous_.frame) throw Failure("the frame count went back");
  CheckState(look_, previous_.room.empty() ? nullptr : &previous_);
  CheckCounts(look_);
  timeline_->Observe(look_, frames_played());
  const double hero = look_.StateValue("heroachive");
  // Moments the screen shows: a boss defeated, a mine blown up.
  for (const Thing* banner : look_.All("ob_bosskillend")) {
    if (banner->id > last_boss_banner_) {
      last_boss_banner_ = banner->id;
      boss_beaten_ = true;
      timeline_->Event(frames_played(), hero, "boss " + std::to_string(rank_) + " defeated");
      Log("boss defeated");
    }
  }
  for (const Thing* blast : look_.All("ob_mineexplodeend")) {
    if (blast->id > last_blast_) {
      last_blast_ = blast->id;
      timeline_->Count("mine explosions");
      timeline_->Event(frames_played(), hero, "mine exploded");
      Log("the mine exploded");
    }
  }
  if (options_.max_minutes > 0 && frames_played() > options_.max_minutes * kFramesPerMinute) {
    throw Failure("rank " + std::to_string(options_.until_level) + " not reached in " +
                  std::to_string(options_.max_minutes) + " minutes of play (rank " + std::to_string(rank_) + ")");
  }
  return look_;
}

void Player::Wait(int frames) {
  if (frames > 0) Send("frames " + std::to_string(frames) + "\n");
}

void Player::Tap(std::string_view kind) {
  if (!Has(kind)) throw Failure("the bot looked for " + std::string(kind) + " in " + look_.room + " and it is not there");
  Send("press " + std::string(kind) + "\nframes 1\nrelease\nframes 1\n");
}

void Player::TapAt(double x, double y) {
  std::ostringstream s;
  s << "press " << x << " " << y << "\nframes 1\nrelease\nframes 1\n";
  Send(s.str());
}

void Player::Launch() {
  const std::uint64_t seed = options_.seed + static_cast<std::uint64_t>(restarts_);
  if (commands_) commands_ << "# run " << restarts_ + 1 << ": --seed " << seed << "\n";
  game_.Start(options_.game, options_.save_dir, seed);
  look_ = Look{};
  previous_ = Look{};
  last_boss_banner_ = last_blast_ = 0;
  PassTitle();
}

// The title: the logo fades, the prompt pulses, one touch and the cover leads to the field.
void Player::PassTitle() {
  See();
  if (look_.room != "r_title") throw Failure("the game did not start on its title but in " + look_.room);
  for (int tries = 0; !Has("ob_startalarmback"); ++tries) {
    if (tries > 40) throw Failure("the title never took the start touch");
    Wait(10);
    See();
    if (Has("ob_startalarm")) {
      TapAt(480, 300);
      See();
    }
  }
  for (int frames = 0; look_.room == "r_title"; ++frames) {
    if (frames > 120) throw Failure("the title never led to the field");
    Wait(1);
    See();
  }
  if (look_.room != "r_korea") throw Failure("the title led to " + look_.room + ", not to the field");
}

void Player::Play() {
  Launch();
  Log("a new game on an empty save folder");
  economy_until_ = frames_played() + kPeace;
  for (;;) {
    if (rank_ >= options_.until_level && (options_.until_level < 9 || posted_)) break;
    See();
    if (look_.room != "r_korea") {
      BackToField();
      continue;
    }
    if (FieldLesson()) continue;
    if (WaveRunning() || EnemiesOnField() > 0) {
      Fight();
      fighting_ = true;
      continue;
    }
    if (fighting_) {
      // A fight is over: half a minute of digging, frogs and shopping before the next one.
      fighting_ = false;
      economy_until_ = frames_played() + kPeace;
      if (boss_fight_start_ >= 0) {
        timeline_->BossFight(rank_, static_cast<double>(frames_played() - boss_fight_start_) / 30);
        boss_fight_start_ = -1;
      }
    }
    if (!did_tutorial_restart_) {
      did_tutorial_restart_ = true;
      Log("the tutorial is over: quit and start the game again");
      Restart(false);
      continue;
    }
    const Thing* trade = look_.First("ob_trade");
    if (trade && trade->frame == 1 && rank_ < 9) {
      Promote();
      continue;
    }
    if (rank_ >= 9 && !posted_) {
      PostScore();
      continue;
    }
    const Thing* badge = look_.First("ob_achivement");
    if (frames_played() >= next_book_ && badge && (badge->frame == 1 || frames_played() >= next_book_ + 3 * kFramesPerMinute)) {
      VisitBook();
      continue;
    }
    if (!store_seen_) {
      VisitStore();
      continue;
    }
    double cheapest = 1e300;
    for (const auto& [button, price] : store_prices_) {
      const bool blocked = button == "ob_upcoin" && mineral_blocked_at_mine_level_ >= 0;
      if (price && !blocked) cheapest = std::min(cheapest, *price);
    }
    if (look_.frog_money && *look_.frog_money >= cheapest) {
      VisitStore();
      continue;
    }
    if (look_.jewels && *look_.jewels < 12 && frames_played() >= next_ad_) {
      WatchAd();
      continue;
    }
    if (promotion_price_ < 0 || (frames_played() >= next_trade_ && look_.jewels &&
                                 ((!broom_bought_ && *look_.jewels >= 25) || *look_.jewels >= 45))) {
      VisitTrade();
      continue;
    }
    if (frames_played() >= economy_until_) {
      const bool boss_due = !boss_beaten_ && rank_ < 9 && promotion_price_ > 0 && look_.honour &&
                            *look_.honour >= 0.6 * promotion_price_;
      if (boss_due) {
        SummonBoss();
      } else if (rank_ < 9) {
        StartWave();
      } else {
        economy_until_ = frames_played() + 60 * rt::kFramesPerSecond;
      }
      continue;
    }
    Economy(true);
  }
  // The end: everything written, the game quits cleanly, the folder holds a whole save.
  See();
  Send("sync\n");
  See();
  if (game_.Quit() != 0) throw Failure("the game's last run did not end with status 0");
  CheckSaveFolder(options_.save_dir, true);
  Log("done: rank " + std::to_string(rank_) + (posted_ ? ", play time posted" : ""));
}

std::map<std::string, int> Player::FieldCounts() const {
  std::map<std::string, int> counts;
  for (const frog::SnapshotRow& row : frog::kSnapshotRows) {
    if (row.pair == frog::SnapshotPair::kJewel) continue;
    counts[frog::kind::kNames[row.kind]] = 0;
  }
  for (const Thing& t : look_.things) {
    auto it = counts.find(t.kind);
    if (it != counts.end()) ++it->second;
  }
  return counts;
}

namespace {

std::map<std::string, double> SavedValues(const Look& look) {
  std::map<std::string, double> values;
  for (const auto& field : frog::ProgressKeys()) values[std::string(field.name)] = look.StateValue(std::string(field.name).c_str());
  return values;
}

// The snapshot rows that the field keeps at this level: frogs and tokens always, enemies of the level only.
bool KeptAtLevel(const std::string& kind_name, double level) {
  for (const frog::SnapshotRow& row : frog::kSnapshotRows) {
    if (frog::kind::kNames[row.kind] != kind_name) continue;
    if (row.pair != frog::SnapshotPair::kEnemy) return true;
    return frog::combat::LevelOf(row.kind) == static_cast<int>(level);
  }
  return false;
}

}  // namespace

// Before the field goes away: what stands on it, and the record, one frame apart.
void Player::NoteFieldBeforeLeaving() {
  state_before_previous_ = SavedValues(look_);
  Wait(1);
  See();
  state_before_ = SavedValues(look_);
  counts_before_ = FieldCounts();
  // Every instance of the two frames: the last save may hold one that died since, or one just spawned.
  seen_before_.clear();
  std::set<long long> ids;
  for (const Look* l : {&previous_, &look_}) {
    for (const Thing& t : l->things) {
      if (ids.insert(t.id).second) ++seen_before_[t.kind];
    }
  }
}

// Back on the field: the loaders must have brought back exactly what the files held when it went away,
// and the files exactly what stood on the field.
void Player::CheckFieldOnReturn(const char* after) {
  if (!away_) return;
  const double level = look_.StateValue("uplevel");
  const std::map<std::string, int> now = FieldCounts();
  int frogs = 0, enemies = 0;
  for (const auto& [kind, n] : now) {
    if (!KeptAtLevel(kind, level)) continue;
    const int in_file = away_->snapshot.count(kind) ? away_->snapshot.at(kind) : 0;
    const int before = counts_before_.count(kind) ? counts_before_.at(kind) : 0;
    // Tokens fly off into their icons while the field is left: only frogs and enemies must stay put.
    const bool token = kind == "ob_boss_killhonor" || kind == "ob_bosskillmineral";
    if (token) continue;
    (IsFrog(kind) ? frogs : enemies) += n;
    if (n != in_file) {
      throw Failure(std::string("after ") + after + " the field holds " + std::to_string(n) + " " + kind + " but its file " +
                    std::to_string(in_file));
    }
    // The savers run in the middle of a frame: the last save holds every enemy of the last look, and may
    // hold one that died in its own step after the save, or one that a wave sent in the frame that left.
    // Frogs neither die nor spawn: their count is exact.
    const bool frog = IsFrog(kind);
    const int most = frog ? before : (seen_before_.count(kind) ? seen_before_.at(kind) : 0) + 2;
    if (in_file < before || in_file > most) {
      throw Failure(std::string("after ") + after + " the file of " + kind + " holds " + std::to_string(in_file) +
                    " where the field held " + std::to_string(before));
    }
  }
  away_.reset();
  Log(std::string("after ") + after + " the field holds what its files held: " + std::to_string(frogs) + " frogs, " +
      std::to_string(enemies) + " monsters and bosses");
}

void Player::Restart(bool kill) {
  NoteFieldBeforeLeaving();
  Send("sync\n");
  See();
  const long long frames = look_.frame;
  if (kill) {
    if (!game_.Kill()) throw Failure("SIGKILL did not end the game");
    Log("killed the game with SIGKILL");
  } else {
    const int status = game_.Quit();
    if (status != 0) throw Failure("the game quit with status " + std::to_string(status));
  }
  frames_before_ += frames;
  look_.frame = 0;
  ++restarts_;
  timeline_->Count(kill ? "game restarts after SIGKILL" : "game restarts after quitting");
  SaveFolder folder = CheckSaveFolder(options_.save_dir, !kill);
  // The progress file holds the record as the last frame's saver wrote it: the values of that frame or the one before.
  for (const auto& [key, value] : folder.progress) {
    const double now = state_before_.at(key), before = state_before_previous_.at(key);
    if (value != now && value != before) {
      throw Failure("coin.ini holds " + key + "=" + std::to_string(value) + " after the quit, where the game had " +
                    std::to_string(now));
    }
  }
  const std::map<std::string, double> file = folder.progress;
  away_ = std::move(folder);
  Launch();
  Log(std::string(kill ? "started again after the kill" : "started again") + " (run " + std::to_string(restarts_ + 1) + ")");
  // Every kept value comes back as the file holds it; only the badge may light at once.
  for (const auto& [key, value] : file) {
    const double now = look_.StateValue(key.c_str());
    if (now != value && !(key == "achivealarm" && now == 1)) {
      throw Failure("after the restart " + key + " is " + std::to_string(now) + ", the file held " + std::to_string(value));
    }
  }
  CheckFieldOnReturn(kill ? "the kill" : "the restart");
}

}  // namespace bot
