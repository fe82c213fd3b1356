// The referee's checks: every look, every payment, the field across room changes and restarts.
#include "bot/referee.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "bot/amounts.h"
#include "bot/game_process.h"
#include "runtime/view.h"
#include "state/mine_health.h"
#include "state/hero_levels.h"
#include "state/progress_file.h"
#include "state/snapshot_rows.h"

namespace bot {

namespace {

// Honour a ruined mine costs at each rank, typed out here apart from the game's own table.
constexpr double kExplosionHonour[] = {30, 60, 110, 170, 230, 310, 380, 440, 500, 600};
// The record's currencies whose flows the report tallies.
constexpr const char* kCurrencies[] = {"minemoney", "frogmoney", "honor", "jew", "leaf", "danc"};

std::string Show(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// A kill's "+N" rises from between x 600 and 650; the leaf and sleep counts use the same kinds further right.
bool KillText(const Thing& t) {
  return (t.kind == "ob_leaftext" || t.kind == "ob_manytext" || t.kind == "ob_frogsleeptext") && t.x >= 599 && t.x <= 651;
}

std::set<long long> Ids(const Screen& s) {
  std::set<long long> ids;
  for (const Thing& t : s.things) ids.insert(t.id);
  return ids;
}

// What the field's screen said about honour between two looks: the kills' texts that appeared, the boss
// tokens that reached the icon, the explosion notices that appeared, the monsters that went.
struct FieldNews {
  double kill_honour = 0;
  int kill_texts = 0;
  double token_honour = 0;
  int tokens = 0;
  int explosions = 0;
  bool explosion_this_frame = false;
  int monsters_gone = 0;
  int leaves_fallen = 0;
};

FieldNews Read(const Screen& before, const Screen& now) {
  FieldNews n;
  const std::set<long long> was = Ids(before), is = Ids(now);
  for (const Thing& t : now.things) {
    if (was.count(t.id)) continue;
    if (KillText(t)) {
      // The "+N" drawn where this text stands: the nearest one, as kills a frame apart stand close together.
      const Text* text = nullptr;
      double best = 2;
      for (const Text& x : now.texts) {
        const double d = std::hypot(x.x - t.x, x.y - t.Value("yy", t.y));
        if (!x.text.empty() && x.text[0] == '+' && d <= best) best = d, text = &x;
      }
      const std::optional<double> amount = text ? ParseAmount(text->text) : std::nullopt;
      if (!amount) throw Failure("a kill's honour text (" + t.kind + " " + std::to_string(t.id) + ") shows no \"+N\"");
      n.kill_honour += *amount;
      ++n.kill_texts;
    } else if (t.kind == "ob_mineexplodeend") {
      ++n.explosions;
      n.explosion_this_frame = n.explosion_this_frame || t.opacity > 0.96;
    } else if (t.kind == "ob_leaf") {
      ++n.leaves_fallen;
    }
  }
  for (const Thing& t : before.things) {
    if (is.count(t.id)) continue;
    if (t.kind == "ob_boss_killhonor") {
      n.token_honour += t.frame == 1 ? 20 : 10;  // the token's picture says its worth
      ++n.tokens;
    } else if (IsMonster(t.kind)) {
      ++n.monsters_gone;
    }
  }
  return n;
}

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

void Referee::NewRun() {
  frames_before_ += look_.screen.frame;
  look_ = Look{};
  previous_ = Look{};
  has_previous_ = false;
}

void Referee::Observe(Look look) {
  const bool first = look_.screen.room.empty();
  // Frames only go forward within one run of the game.
  if (!first && look.screen.frame < look_.screen.frame) throw Failure("the frame count went back");
  previous_ = std::move(look_);
  look_ = std::move(look);
  has_previous_ = !first;
  // The honour first: its message names what the screen showed, where a range check could only say "below 0".
  if (has_previous_) CheckHonour(previous_, look_);
  CheckState(look_, has_previous_ ? &previous_ : nullptr);
  CheckCounts(look_.screen);
  if (has_previous_) Tally(previous_, look_);
  timeline_->Observe(look_, frames_played());
}

// Between two looks at the field in one run, honour moves only by what the screen showed: the kills' "+N",
// the boss tokens that reached the icon, and the ruined mine's penalty for the rank, never below 0.
void Referee::CheckHonour(const Look& before, const Look& now) {
  if (before.screen.room != "r_korea" || now.screen.room != "r_korea") return;
  const FieldNews news = Read(before.screen, now.screen);
  const double h0 = before.StateValue("honor"), h1 = now.StateValue("honor");
  const double level = now.StateValue("uplevel");
  const double gains = news.kill_honour + news.token_honour;
  const double penalty = news.explosions * kExplosionHonour[std::clamp(static_cast<int>(level), 0, 9)];
  // The penalty may fall before or after the gains within the frames between; the floor follows a frame later.
  double lo = std::max(0.0, h0 + gains - penalty), hi = std::max(0.0, h0 - penalty) + gains;
  if (news.explosion_this_frame) lo = std::min(lo, h0 + gains - penalty);
  if (h1 < lo || h1 > hi) {
    std::string said = "+" + Show(news.kill_honour) + " from " + std::to_string(news.kill_texts) + " kills' texts, +" +
                       Show(news.token_honour) + " from " + std::to_string(news.tokens) + " boss tokens";
    if (news.explosions) {
      said += ", -" + Show(penalty) + " for " + std::to_string(news.explosions) + " mine explosion(s) at rank " + Show(level) +
              ", never below 0";
    }
    throw Failure("honour went from " + Show(h0) + " to " + Show(h1) + " between frames " + std::to_string(before.screen.frame) +
                  " and " + std::to_string(now.screen.frame) + ", but the screen showed " + said + ": " +
                  (lo == hi ? Show(lo) : Show(lo) + ".." + Show(hi)) + " expected");
  }
  timeline_->Leaves(news.leaves_fallen, now.screen.frame - before.screen.frame);
  if (news.explosions) {
    timeline_->Exploded({static_cast<double>(frames_played()) / (rt::kFramesPerSecond * 60), static_cast<int>(level), h0, h1});
  }
  if (fight_.on) {
    fight_.fight.honour += gains;
    // Every monster that went left either a kill's text or reached the mine.
    fight_.fight.reached += std::max(0, news.monsters_gone - news.kill_texts);
    fight_.fight.explosions += news.explosions;
  }
}

void Referee::Tally(const Look& before, const Look& now) {
  const int level = static_cast<int>(before.StateValue("uplevel"));
  for (const char* c : kCurrencies) {
    const double d = now.StateValue(c) - before.StateValue(c);
    if (std::isfinite(d) && d != 0) timeline_->Flow(level, c, d);
  }
  if (fight_.on) {
    const double hp = std::max(0.0, now.StateValue("hpmine"));  // a ruined mine shows below 0 for its one frame
    if (hp < fight_.fight.lowest) {
      fight_.fight.lowest = hp;
      fight_.fight.full = frog::MaxMineHealth(now.StateValue("minehpbarvar"));
    }
  }
}

namespace {

std::string Card(std::string_view what) { return std::string(what); }

}  // namespace

void Referee::Purchase(std::string_view what, double price, const char* level_value) {
  if (!has_previous_) throw Failure("a purchase of " + Card(what) + " without a look before it");
  const double m0 = previous_.StateValue("frogmoney"), m1 = look_.StateValue("frogmoney");
  const double l0 = previous_.StateValue(level_value), l1 = look_.StateValue(level_value);
  if (m0 - m1 != price) {
    throw Failure("the " + Card(what) + " card said " + Show(price) + " and the purchase took " + Show(m0 - m1) +
                  " frog money (" + Show(m0) + " -> " + Show(m1) + ")");
  }
  if (l1 != l0 + 1) {
    throw Failure("the " + Card(what) + " purchase raised " + level_value + " from " + Show(l0) + " to " + Show(l1) + ", not by 1");
  }
  timeline_->Checked("purchases");
}

void Referee::Refused(std::string_view what) {
  if (!has_previous_) return;
  const double m0 = previous_.StateValue("frogmoney"), m1 = look_.StateValue("frogmoney");
  if (m0 != m1) throw Failure("a refused purchase of " + Card(what) + " still took " + Show(m0 - m1) + " frog money");
  timeline_->Checked("refusals");
}

void Referee::Promotion(double price, int rank) {
  if (!has_previous_) throw Failure("a promotion without a look before it");
  const double h0 = previous_.StateValue("honor"), h1 = look_.StateValue("honor");
  if (h0 - h1 != price) {
    throw Failure("the ghost asked " + Show(price) + " honour and the promotion took " + Show(h0 - h1) + " (" + Show(h0) +
                  " -> " + Show(h1) + ")");
  }
  if (look_.StateValue("uplevel") != rank) {
    throw Failure("the promotion shows rank " + std::to_string(rank) + " but the game's level is " + Show(look_.StateValue("uplevel")));
  }
  timeline_->Checked("promotions");
}

void Referee::Reward(std::string_view what, const char* currency, double amount) {
  if (!has_previous_) throw Failure("a reward of " + Card(what) + " without a look before it");
  const double v0 = previous_.StateValue(currency), v1 = look_.StateValue(currency);
  if (v1 - v0 != amount) {
    throw Failure(Card(what) + " said " + Show(amount) + " " + currency + " and gave " + Show(v1 - v0) + " (" + Show(v0) +
                  " -> " + Show(v1) + ")");
  }
  timeline_->Checked("rewards");
}

void Referee::Event(const std::string& what) { timeline_->Event(frames_played(), look_.StateValue("heroachive"), what); }
void Referee::First(const std::string& what) { timeline_->First(what, frames_played(), look_.StateValue("heroachive")); }
void Referee::Promoted(int rank) { timeline_->Promoted(rank, frames_played(), look_.StateValue("heroachive")); }

void Referee::FightStarted(bool boss, bool neglected) {
  FightEnded();
  fight_.on = true;
  fight_.fight = Fight{};
  fight_.fight.minutes = static_cast<double>(frames_played()) / (rt::kFramesPerSecond * 60);
  fight_.fight.level = static_cast<int>(look_.StateValue("uplevel"));
  fight_.fight.boss = boss;
  fight_.fight.neglected = neglected;
  fight_.fight.lowest = look_.StateValue("hpmine");
  fight_.fight.full = frog::MaxMineHealth(look_.StateValue("minehpbarvar"));
}

void Referee::FightEnded() {
  if (!fight_.on) return;
  fight_.on = false;
  fight_.fight.seconds = static_cast<double>(frames_played()) / rt::kFramesPerSecond - fight_.fight.minutes * 60;
  timeline_->AddFight(fight_.fight);
}

std::map<std::string, int> Referee::FieldCounts(const Screen& s) const {
  std::map<std::string, int> counts;
  for (const frog::SnapshotRow& row : frog::kSnapshotRows) {
    if (row.pair == frog::SnapshotPair::kJewel) continue;
    counts[frog::kind::kNames[row.kind]] = 0;
  }
  for (const Thing& t : s.things) {
    auto it = counts.find(t.kind);
    if (it != counts.end()) ++it->second;
  }
  return counts;
}

// Before the field goes away: what stands on it, and the record, one frame apart.
void Referee::NoteFieldBeforeLeaving() {
  state_before_previous_ = SavedValues(previous_);
  state_before_ = SavedValues(look_);
  counts_before_ = FieldCounts(look_.screen);
  // Every instance of the two frames: the last save may hold one that died since, or one just spawned.
  seen_before_.clear();
  std::set<long long> ids;
  for (const Screen* l : {&previous_.screen, &look_.screen}) {
    for (const Thing& t : l->things) {
      if (ids.insert(t.id).second) ++seen_before_[t.kind];
    }
  }
}

void Referee::FieldAway(const std::string& save_dir) { away_ = CheckSaveFolder(save_dir, false); }

// Back on the field: the loaders must have brought back exactly what the files held when it went away,
// and the files exactly what stood on the field.
std::optional<std::string> Referee::CheckFieldOnReturn(const std::string& after) {
  if (!away_) return std::nullopt;
  const double level = look_.StateValue("uplevel");
  const std::map<std::string, int> now = FieldCounts(look_.screen);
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
      throw Failure("after " + after + " the field holds " + std::to_string(n) + " " + kind + " but its file " +
                    std::to_string(in_file));
    }
    // The savers run in the middle of a frame: the last save holds every enemy of the last look, and may
    // hold one that died in its own step after the save, or one that a wave sent in the frame that left.
    // Frogs neither die nor spawn: their count is exact.
    const bool frog = IsFrog(kind);
    const int most = frog ? before : (seen_before_.count(kind) ? seen_before_.at(kind) : 0) + 2;
    if (in_file < before || in_file > most) {
      throw Failure("after " + after + " the file of " + kind + " holds " + std::to_string(in_file) + " where the field held " +
                    std::to_string(before));
    }
  }
  away_.reset();
  return "after " + after + " the field holds what its files held: " + std::to_string(frogs) + " frogs, " +
         std::to_string(enemies) + " monsters and bosses";
}

void Referee::GameEnded(const std::string& save_dir, bool killed) {
  FightEnded();
  timeline_->Restarted(frames_played());
  timeline_->Count(killed ? "game restarts after SIGKILL" : "game restarts after quitting");
  SaveFolder folder = CheckSaveFolder(save_dir, !killed);
  // The progress file holds the record as the last frame's saver wrote it: the values of that frame or the one before.
  for (const auto& [key, value] : folder.progress) {
    const double now = state_before_.at(key), before = state_before_previous_.at(key);
    if (value != now && value != before) {
      throw Failure("coin.ini holds " + key + "=" + std::to_string(value) + " after the quit, where the game had " +
                    std::to_string(now));
    }
  }
  file_ = folder.progress;
  away_ = std::move(folder);
}

void Referee::CheckRelaunched() {
  // Every kept value comes back as the file holds it; only the badge may light at once.
  for (const auto& [key, value] : file_) {
    const double now = look_.StateValue(key.c_str());
    if (now != value && !(key == "achivealarm" && now == 1)) {
      throw Failure("after the restart " + key + " is " + std::to_string(now) + ", the file held " + std::to_string(value));
    }
  }
}

}  // namespace bot
