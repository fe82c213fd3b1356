// The balance report: the curves the bot recorded, the moments that count, and what they mean for a player.
#include "bot/timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "bot/chart.h"
#include "bot/game_process.h"
#include "runtime/view.h"
#include "state/hero_levels.h"
#include "state/mine_health.h"
#include "state/tutorial_stages.h"

namespace bot {

namespace {

// Turns what the player bot saw and did into a Markdown balance report, a chart and a
// machine-readable run summary. During play the Timeline methods collect samples, firsts, events,
// money flows and promotions, with times turned from frames into minutes on entry. After play,
// WriteReport draws the chart, then builds tables and sentences from those records through small
// helpers that work on finished stretches between promotions. WriteRunSummary saves a few figures
// of one run as JSON, and WriteWaysOfPlaying reads several such files and puts a comparison table
// into a report that already exists.
constexpr double kFramesPerMinute = rt::kFramesPerSecond * 60;

double Minutes(long long frames) { return static_cast<double>(frames) / kFramesPerMinute; }

std::string Clock(double minutes) {
  char buf[32];
  const long long s = std::llround(minutes * 60);
  std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

// Big amounts the way the game's players read them.
std::string Words(double v) {
  // Infinity and NaN come from rates over a zero-length stretch or from a currency with no
  // recorded value, and they print as a question mark instead of as a number.
  if (!std::isfinite(v)) return "?";
  char buf[64];
  // The largest unit that fits is tried first, so the order of these tests matters. 123456 fails
  // the first two and prints as 12.3만; amounts under 10000, negative ones included, print as whole
  // numbers without a unit.
  if (v >= 1e12) std::snprintf(buf, sizeof buf, "%.1f조", v / 1e12);
  else if (v >= 1e8) std::snprintf(buf, sizeof buf, "%.1f억", v / 1e8);
  else if (v >= 1e4) std::snprintf(buf, sizeof buf, "%.1f만", v / 1e4);
  else std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

}  // namespace

// Takes one look at the game and updates everything that can be read from state: the current
// level, a spaced-out sample, the last values and the first time each goal was met. The sample is
// limited to the field, but the rest runs on every screen, so a goal met in the store is dated
// there.
void Timeline::Observe(const Look& look, long long frames_played) {
  const auto value = [&](const char* name) { return look.StateValue(name); };
  level_ = value("uplevel");
  const double hero = value("heroachive");
  // The field is where the curves live: other screens clear the frogs away for a moment.
  if (look.screen.room == "r_korea" && frames_played - last_sample_ >= 900) {
    // Samples lie at least 900 frames apart, counted from the last one taken and not on a fixed
    // grid. After a long visit to another screen the next look at the field is sampled at once.
    last_sample_ = frames_played;
    int frogs = 0;
    // The comparison yields 0 or 1, so this counts the frogs and leaves out the suspended ones.
    for (const Thing& t : look.screen.things) frogs += IsFrog(t.kind) && !t.suspended;
    samples_.push_back({Minutes(frames_played), hero, value("minemoney"), value("frogmoney"), value("honor"),
                        value("jew"), static_cast<double>(frogs), level_, frog_earned_});
  }
  // Uses the maximum so that the end of play never moves backwards, whatever order the looks come
  // in.
  end_minutes_ = std::max(end_minutes_, Minutes(frames_played));
  // Each look overwrites these values, so after the last one they are the amounts held at the end.
  // The earned-against-spent table uses the same keys and works back from them to the amounts held
  // at the start.
  for (const char* key : {"minemoney", "frogmoney", "honor", "jew", "leaf", "danc"}) last_values_[key] = value(key);
  // Which achievement could be claimed now, by the goals of its card.
  const Moment now{Minutes(frames_played), hero, ""};
  if (value("tutorial") == frog::tutorial::kFinished) First("tutorial finished", frames_played, hero);
  // All seven store values must have reached their limits in the same look. The name recorded
  // below is looked up again by the report and the chart, so the text must stay the same in all
  // three places.
  if (value("mineindex") >= 4 && value("upcoin") >= 16 && value("axeindex") >= 4 && value("uparrow") >= 19 &&
      value("firedamage") >= 4 && value("upstone") >= 19 && value("uparrownumber") >= 3) {
    First("every upgrade bought", frames_played, hero);
  }
  // Goals by tier, indexed by how many tiers were already claimed: with 0 claimed the mineral goal
  // is 2, with 4 claimed it is 16. The lengths of these tables must match the bounds tested below
  // and the "of 5" and "of 6" in the names.
  static constexpr double kMineral[] = {2, 6, 9, 12, 16};
  static constexpr double kSong[] = {60, 300, 600, 1200, 1800, 3600};
  static constexpr double kMineHealth[] = {500, 800, 1000, 1500, 2000};
  const int mineral = static_cast<int>(value("mineralupachive"));
  // Once the last tier is claimed the index equals the table's length. The range test comes first
  // so that the table is not read past its end.
  if (mineral >= 0 && mineral < 5 && value("upcoin") >= kMineral[mineral]) {
    FirstClaimable("mineral level " + std::to_string(mineral + 1) + " of 5", now);
  }
  // Repeatable cards can be claimable many times in a game, but only the first time is kept,
  // because FirstClaimable ignores a name it already has.
  if (value("killachive") >= 100) FirstClaimable("kills (100, repeatable)", now);
  if (value("partyachive") >= 5) FirstClaimable("dance parties (5, repeatable)", now);
  if (value("frogaddachive") >= 30) FirstClaimable("frog merges (30, repeatable)", now);
  if (value("sugarpotatoachive") >= 20) FirstClaimable("sleep items (20, repeatable)", now);
  const double sung = value("frogsing");
  // Adds up only the rises of the counter, so a drop does not take away seconds already sung.
  // Readings of 40, 55, 0 and 10 add 15, nothing and 10, which makes 25 s. A negative last_song_
  // means there is no earlier reading to compare with.
  if (last_song_ >= 0 && sung > last_song_) song_seconds_ += sung - last_song_;
  if (sung >= 0) last_song_ = sung;
  const int song = static_cast<int>(value("frogsinglevel"));
  if (song >= 0 && song < 6 && value("frogsing") >= kSong[song]) {
    FirstClaimable("frog song " + std::to_string(song + 1) + " of 6", now);
  }
  const int mine = static_cast<int>(value("minehpachive"));
  // The card's goal is in health points while the state holds a bar value, so it is converted to
  // the maximum health before the two are compared.
  if (mine >= 0 && mine < 5 && frog::MaxMineHealth(value("minehpbarvar")) >= kMineHealth[mine]) {
    FirstClaimable("mine health " + std::to_string(mine + 1) + " of 5", now);
  }
}

// Keeps the earliest moment for each name and drops later ones. The moment passed in carries an
// empty text, and the name is filled in here so that the report can print it from the moment
// alone.
void Timeline::FirstClaimable(const std::string& name, const Moment& m) {
  if (!claimable_.count(name)) claimable_[name] = {m.minutes, m.hero_seconds, name};
}

// Safe to call on every look while a condition holds: the first call sets the time and later calls
// with the same text change nothing.
void Timeline::First(const std::string& what, long long frames_played, double hero_seconds) {
  if (!firsts_.count(what)) firsts_[what] = {Minutes(frames_played), hero_seconds, what};
}

void Timeline::Event(long long frames_played, double hero_seconds, const std::string& what) {
  events_.push_back({Minutes(frames_played), hero_seconds, what});
}

// Books a change of a currency under the level it happened at. Gains and losses are added up
// separately as positive amounts, so +100 and -40 give 100 earned and 40 spent, not a net 60.
void Timeline::Flow(int level, const std::string& currency, double delta) {
  bot::Flow& f = flows_[level][currency];
  (delta > 0 ? f.earned : f.spent) += std::fabs(delta);
  // A running total of frog money gained over all levels, copied into each sample. Spending does
  // not lower it, which lets the report tell how much was earned after a given moment.
  if (currency == "frogmoney" && delta > 0) frog_earned_ += delta;
}

// A missing price means that the store had nothing left to sell, and the report prints it as sold
// out. Calls must come in order of time, because CheapestAt stops at the first entry later than
// the moment it is asked about.
void Timeline::CheapestUpgrade(long long frames_played, std::optional<double> price) {
  cheapest_.push_back({Minutes(frames_played), price});
}

void Timeline::Restarted(long long frames_played) { restarts_.push_back(Minutes(frames_played)); }

// The cast comes before the division, so the fraction is not lost to integer arithmetic. With no
// leaf frames counted the result is NaN, which the report shows as a dash.
double Timeline::leaves_per_second() const {
  return leaf_frames_ > 0 ? static_cast<double>(leaves_fallen_) / leaf_frames_ * rt::kFramesPerSecond : NAN;
}

// The level is the rank just reached and is used as an index into the hero level table, so it must
// lie within that table. A second call for the same level replaces the first.
void Timeline::Promoted(int level, long long frames_played, double hero_seconds) {
  promotions_[level] = {Minutes(frames_played), hero_seconds, frog::combat::kHeroLevels[level].rank_name};
}

namespace {

// Takes its own copy, so sorting leaves the caller's order alone; Feel still needs its waves in
// order of play. An even count averages the middle two: 1, 2, 10 and 20 give 6. An empty list
// gives NaN.
double Median(std::vector<double> v) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// A value that could not be computed prints as a dash, so callers can pass on a NaN median or rate
// without testing it first.
std::string Fixed(double v, int decimals = 1) {
  if (!std::isfinite(v)) return "—";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// Minutes as m:ss for short spans.
std::string Span(double minutes) {
  if (!std::isfinite(minutes)) return "—";
  const long long s = std::llround(minutes * 60);
  char buf[32];
  // Tested on the rounded seconds, so 59.999 minutes already go to Clock as a full hour and never
  // print as 60:00.
  if (s >= 3600) return Clock(minutes);
  std::snprintf(buf, sizeof buf, "%lld:%02lld", s / 60, s % 60);
  return buf;
}

// Null means that the moment never came in this run, for example when play ended early, so each
// caller has to test it. The pointer refers into the timeline's own map and is good only while
// that map keeps the entry.
const Moment* FirstOf(const Timeline& t, const char* what) {
  auto it = t.firsts().find(what);
  return it == t.firsts().end() ? nullptr : &it->second;
}

// One rank's stretch of play: from the promotion before it (or the start) to its own.
struct Stretch {
  int rank;          // the rank reached at its end
  double from, to;   // play minutes
  double minutes() const { return to - from; }
};

// Walks the promotions in order of rank and lets each stretch begin where the one before it ended.
// Promotions at minutes 12 and 30 give 0 to 12 and 12 to 30. Play after the last promotion belongs
// to no stretch.
std::vector<Stretch> Stretches(const Timeline& t) {
  std::vector<Stretch> out;
  double previous = 0;
  for (const auto& [level, m] : t.promotions()) {
    out.push_back({level, previous, m.minutes});
    previous = m.minutes;
  }
  return out;
}

// Uses find and not the index operator, since the timeline is constant here. A level or currency
// with no recorded change counts as nothing earned.
double Earned(const Timeline& t, int level, const char* currency) {
  auto l = t.flows().find(level);
  if (l == t.flows().end()) return 0;
  auto c = l->second.find(currency);
  return c == l->second.end() ? 0 : c->second.earned;
}

// The cheapest upgrade the store offered last, at or before `minutes`; none before the first visit.
std::optional<double> CheapestAt(const Timeline& t, double minutes, bool* known) {
  // An empty price has two meanings, so the known flag tells them apart: false when the store had
  // not been visited yet, true with an empty price when it was sold out.
  std::optional<double> price;
  *known = false;
  for (const auto& [at, p] : t.cheapest_upgrades()) {
    if (at > minutes) break;
    price = p;
    *known = true;
  }
  return price;
}

// The tests go by the exact text given to Timeline::Event. An event worded differently is left out
// of the search for the longest wait, so a change of wording there has to be repeated here.
bool IsGoal(const std::string& what) {
  if (what.starts_with("bought ") || what.starts_with("boss ") || what == "posted the play time") return true;
  // Only the tiered cards are new goals; the repeatable ones repeat.
  return what == "claimed ob_mineralachive" || what == "claimed ob_frogsing" || what == "claimed ob_minehpachive";
}

// The default, with both times at 0, stands for no wait at all; Feel tests for it before it writes
// the sentence.
struct Wait {
  double from = 0, to = 0;
  std::string ended_by;
};

// The longest stretch of play in which nothing new was reached: no upgrade bought, boss beaten, tier
// claimed or promotion.
Wait LongestWait(const Timeline& t) {
  std::vector<std::pair<double, std::string>> goals;
  for (const Moment& m : t.events()) {
    if (IsGoal(m.what)) goals.push_back({m.minutes, m.what});
  }
  for (const auto& [level, m] : t.promotions()) goals.push_back({m.minutes, "promotion to rank " + std::to_string(level)});
  // Events and promotions were gathered one after the other, so they have to be merged by time
  // before gaps are measured. Goals at the same minute are then ordered by their text.
  std::sort(goals.begin(), goals.end());
  Wait best;
  double last = 0;
  for (const auto& [at, what] : goals) {
    // The first gap is counted from the start of play. Goals at minutes 5, 20 and 28 leave gaps of
    // 5, 15 and 8, so the wait from 5 to 20 is kept. The comparison is strict, so of two equal
    // gaps the earlier one stays.
    if (at - last > best.to - best.from) best = {last, at, what};
    last = at;
  }
  return best;
}

// A whole of zero or less, or one that is NaN, gives a dash instead of a division by zero. 1 of 4
// gives 25 %.
std::string Percent(double part, double whole) { return whole > 0 ? Fixed(100 * part / whole, 0) + " %" : "—"; }

// What the figures mean for a player: every sentence is drawn from a figure of this run and names it.
std::string Feel(const Timeline& t, const std::vector<Stretch>& stretches) {
  std::ostringstream md;
  const Moment* presses = FirstOf(t, "tutorial: the frog button");
  const Moment* leaves = FirstOf(t, "tutorial: 300 leaves gathered");
  const Moment* done = FirstOf(t, "tutorial finished");
  const double per_second = t.leaves_per_second();
  // The lesson's length needs both of its ends and the share needs the end of the tutorial, so the
  // paragraph is left out when one of the three is missing.
  if (presses && leaves && done) {
    const double lesson = leaves->minutes - presses->minutes;
    // The shortest time in which 300 leaves can fall, in minutes. At 2.5 leaves a second that is
    // 300 / 2.5 = 120 s, so 2 minutes.
    const double least = std::isfinite(per_second) && per_second > 0 ? 300 / per_second / 60 : NAN;
    md << "- **The tutorial took " << Clock(done->minutes) << "**; " << Span(lesson) << " of it lay between the frog-button "
       << "lesson and the 300th leaf (" << Percent(lesson, done->minutes) << " of the tutorial). Leaves fell "
       << Fixed(per_second, 2) << " a second on the field in this run, so 300 of them take at least " << Span(least)
       << " however quickly the player swipes";
    // A quarter on top of the least time still counts as limited by the falling leaves: with a
    // least time of 2 minutes, lessons up to 2.5 minutes do.
    if (std::isfinite(least) && lesson <= 1.25 * least) {
      md << ": the fall of the leaves, not the player, sets the length of that lesson.\n";
    } else {
      md << "; the lesson took " << Fixed(lesson / least, 1) << " times that.\n";
    }
  }
  std::vector<double> lengths;
  for (const Stretch& s : stretches) lengths.push_back(s.minutes());
  const double median = Median(lengths);
  // With no promotion there are no lengths and the median is NaN, so the sentence is skipped. The
  // loop below then has nothing to go through either.
  if (std::isfinite(median)) md << "- **The typical rank took " << Span(median) << "** (the median of the " << lengths.size() << " ranks).\n";
  // A rank is called slow or fast only when it stands well apart from the typical one: at least half as
  // long again (or a third shorter) and five minutes apart, so a rank near the line is called neither.
  for (const Stretch& s : stretches) {
    const double ratio = s.minutes() / median, apart = std::fabs(s.minutes() - median);
    // With a median of 20 minutes, a rank of 30 is slow (ratio 1.5, 10 apart) and one of 13 is
    // fast (ratio 0.65, 7 apart). With a median of 8, a rank of 12.5 has a ratio of 1.56 but is
    // only 4.5 minutes apart, so it is neither.
    const bool slow = ratio >= 1.5 && apart >= 5, fast = ratio <= 2.0 / 3 && apart >= 5;
    if (!slow && !fast) continue;
    // The stretch is named after the rank it ends with, but it was played at the rank below.
    // Waves, fights, flows and the promotion price are all kept under that lower level.
    const int level = s.rank - 1;
    const int waves = t.waves_by_level().count(level) ? t.waves_by_level().at(level) : 0;
    const double price = frog::combat::kHeroLevels[level].promotion_honor;
    md << "- **" << (slow ? "Slow" : "Fast") << ": rank " << level << " to " << s.rank << " ("
       << frog::combat::kHeroLevels[s.rank].rank_name << ") took " << Span(s.minutes()) << "**, " << Fixed(ratio, 1)
       << " times the typical rank: " << waves << " waves for " << price << " honour.";
    if (slow) {
      std::vector<double> per_wave;
      int reached = 0, upgrades = 0;
      for (const Fight& f : t.fights()) {
        // Boss fights pay differently and the neglected fight was not really played, so only
        // ordinary waves of this level go into the honour figures.
        if (f.level != level || f.boss || f.neglected) continue;
        per_wave.push_back(f.honour);
        reached += f.reached;
      }
      // The interval includes its start but not its end, so a purchase made at the very minute of
      // a promotion is counted once, in the rank that begins there.
      for (const Moment& m : t.events()) upgrades += m.minutes >= s.from && m.minutes < s.to && m.what.starts_with("bought ");
      // Six waves put at least two in each third. Ten waves give thirds of three: the first three
      // are compared with the last three, and the middle four are left out.
      if (per_wave.size() >= 6) {
        const std::size_t third = per_wave.size() / 3;
        const double early = Median({per_wave.begin(), per_wave.begin() + third});
        const double late = Median({per_wave.end() - third, per_wave.end()});
        md << " A wave paid " << Fixed(early, 0) << " honour in its first third of waves and " << Fixed(late, 0)
           << " in its last (medians), with " << upgrades << " upgrades bought in between and " << reached
           << " monsters reaching the mine in all its waves";
        // The two medians count as equal within 5 % of the early one, so within 2 honour when it
        // is 40. The floor of 1 leaves a small tolerance when early waves paid nothing.
        if (std::fabs(late - early) <= 0.05 * std::max(early, 1.0) && reached == 0) {
          md << ": every monster already dies, so the upgrades bought in this stretch did not shorten it; only more "
                "honour a wave would.\n";
        } else {
          md << ".\n";
        }
      } else {
        md << "\n";
      }
    } else {
      md << "\n";
    }
  }
  const Moment* sold = FirstOf(t, "every upgrade bought");
  if (sold && !t.samples().empty()) {
    double earned_then = 0;
    for (const Sample& s : t.samples()) {
      // Samples are in order of time, so the last one to pass this test is the latest at or before
      // the sell-out. If 6000 was earned by then and 8000 in all, 2000 or 25 % came afterwards.
      if (s.minutes <= sold->minutes) earned_then = s.frog_money_earned;
    }
    const double total = t.samples().back().frog_money_earned;
    md << "- **Every upgrade was bought by " << Clock(sold->minutes) << "** (" << Percent(sold->minutes, t.end_minutes())
       << " of the play); " << Percent(total - earned_then, total) << " of all frog money earned (" << Words(total - earned_then)
       << " of " << Words(total) << ") came after that and had nothing left to buy in the store; "
       << Words(t.samples().back().frog_money) << " was held at the end.\n";
  }
  // The fights, played and left alone.
  std::vector<double> boss_seconds;
  const Fight* riskiest = nullptr;
  int played = 0;
  for (const Fight& f : t.fights()) {
    // Boss times are collected before the health test below, because a fight without a recorded
    // full health still has a valid length.
    if (f.boss && !f.neglected) boss_seconds.push_back(f.seconds);
    if (f.neglected || f.full <= 0) continue;
    ++played;
    // Compares shares and not health points, since the mine's full health can grow during the
    // game: 300 of 500 is a safer state than 400 of 1000. Fights with no full health were skipped
    // above, so the division is sound.
    if (!riskiest || f.lowest / f.full < riskiest->lowest / riskiest->full) riskiest = &f;
  }
  const int repairs = t.counts().count("mine repairs") ? t.counts().at("mine repairs") : 0;
  if (riskiest) {
    const double share = riskiest->lowest / riskiest->full;
    md << "- **Danger:** of the " << played << " fights played, the one that brought the mine lowest left it at "
       << Fixed(riskiest->lowest, 0) << " of " << Fixed(riskiest->full, 0) << " (" << Percent(riskiest->lowest, riskiest->full)
       << ", a " << (riskiest->boss ? "boss fight" : "wave") << " at rank " << riskiest->level << ", " << Clock(riskiest->minutes)
       << "), with " << repairs << " jewel repairs in the whole game";
    if (!boss_seconds.empty()) md << "; a pair of bosses fell in " << Fixed(Median(boss_seconds), 0) << " s (median)";
    md << (share >= 0.5 ? ". No fight that was played took the mine below half its health: the fights did not put the mine "
                          "at risk for this player.\n"
                        : ".\n");
  }
  if (t.explosion_list().empty()) {
    md << "- **The mine never exploded** in this game.\n";
  } else {
    md << "- **The mine exploded " << (t.explosion_list().size() == 1 ? std::string("once") : std::to_string(t.explosion_list().size()) + " times") << "**:";
    for (std::size_t i = 0; i < t.explosion_list().size(); ++i) {
      const Explosion& e = t.explosion_list()[i];
      const double penalty = std::max(0.0, e.honour_before - e.honour_after);
      md << (i ? ";" : "") << " at " << Clock(e.minutes) << " at rank " << e.level << ", honour " << Fixed(e.honour_before, 0)
         << " → " << Fixed(e.honour_after, 0);
      if (e.honour_after == 0 && penalty >= 0) md << " (the penalty met the floor at 0)";
    }
    bool neglected = false;
    for (const Fight& f : t.fights()) neglected = neglected || (f.neglected && f.explosions > 0);
    md << (neglected ? ". The bot leaves one fight alone on purpose in every full game, so that this path runs and its "
                       "honour is checked.\n"
                     : ".\n");
  }
  const Wait wait = LongestWait(t);
  // Fails for the default wait, which is what comes back when no goal was reached.
  if (wait.to > wait.from) {
    md << "- **The longest wait for something new** was " << Span(wait.to - wait.from) << ", from " << Clock(wait.from) << " to "
       << Clock(wait.to) << ", ended by " << wait.ended_by << ".\n";
  }
  const int mine_claims = t.counts().count("claims: ob_minehpachive") ? t.counts().at("claims: ob_minehpachive") : 0;
  // The card has five tiers, so more than five claims show that tiers were claimed again after a
  // restart.
  if (mine_claims > 5) {
    md << "- **Jewels jump after restarts** (the spikes of the chart): the mine-health card's 5 tiers were claimed " << mine_claims
       << " times in this game with " << t.restarts().size() << " restarts, as its tier starts again at every launch while the "
       << "mine's health stays. A player who notices can farm jewels by restarting.\n";
  }
  std::vector<std::string> never;
  const auto tiers = [&](const char* name, int count) {
    for (int i = 1; i <= count; ++i) {
      // Builds the same text that Observe passes to FirstClaimable, such as "frog song 2 of 6". If
      // the two wordings drift apart, every tier of that card is reported as never claimable.
      const std::string tier = std::string(name) + " " + std::to_string(i) + " of " + std::to_string(count);
      if (!t.claimable().count(tier)) never.push_back(tier);
    }
  };
  tiers("mineral level", 5);
  tiers("frog song", 6);
  tiers("mine health", 5);
  if (!never.empty()) {
    md << "- **Never claimable in this game:** ";
    for (std::size_t i = 0; i < never.size(); ++i) md << (i ? ", " : "") << never[i];
    md << ".";
    // The explanation belongs to the second song tier only, as it compares the seconds sung with
    // that tier's goal of 300.
    if (std::find(never.begin(), never.end(), "frog song 2 of 6") != never.end()) {
      md << " The frogs sang for " << std::llround(t.song_seconds()) << " s in the whole game, against the 300 s of the second "
         << "tier: they sing while five or more sleep items lie on the field, and this player gathers them.";
    }
    md << "\n";
  }
  return md.str();
}

constexpr std::array<std::uint8_t, 3> kExplosionRed{214, 40, 40}, kRestartBlue{30, 100, 220}, kSoldGreen{40, 150, 60},
    kBossBand{255, 170, 60};

// Copies the samples into the curves of three panels that share one time axis, then lays
// promotions, explosions, restarts, the sell-out and boss fights over them. Nothing is smoothed or
// computed anew, so the chart and the tables rest on the same records.
Chart MakeChart(const Timeline& t) {
  Chart chart;
  chart.title = "개구리 광산: a bot's game from a new save to the top rank";
  chart.note = "dashed grey: promotions (rank) · red: the mine exploded · blue ticks: the game restarted · "
               "green: the store sold out · orange bands: boss fights";
  chart.x_label = "play time (minutes, every screen)";
  chart.x_end = t.end_minutes();
  Panel money{"Money (log scale)", "amount", true, {}};
  Series mine{"mineral money held 광물", {40, 110, 200}, {}}, frog{"frog money held 원", {40, 160, 60}, {}};
  Series earned{"frog money earned in all", {150, 200, 150}, {}, true};
  Panel honour{"Honour and the price of the next rank", "honour", false, {}};
  Series hon{"honour held 킬", {200, 60, 40}, {}}, price{"promotion price", {90, 90, 90}, {}, true};
  Panel frogs{"Frogs on the field and jewels held", "count", false, {}};
  Series fr{"frogs", {30, 140, 120}, {}}, jew{"jewels 보석", {150, 80, 190}, {}};
  // A value no real price takes, so the first sample always counts as a change. The test for an
  // empty list then keeps this -1 from being drawn.
  double last_price = -1;
  for (const Sample& s : t.samples()) {
    mine.points.push_back({s.minutes, s.mine_money});
    frog.points.push_back({s.minutes, s.frog_money});
    earned.points.push_back({s.minutes, s.frog_money_earned});
    hon.points.push_back({s.minutes, s.honour});
    jew.points.push_back({s.minutes, s.jewels});
    fr.points.push_back({s.minutes, s.frogs});
    // Keeps the level within the table. Level 9 is the top rank and has no next price.
    const int level = std::clamp(static_cast<int>(s.level), 0, 9);
    const double p = level < 9 ? frog::combat::kHeroLevels[level].promotion_honor : NAN;
    // If the price goes from 30 to 60 at minute 12, the points (12, 30) and (12, 60) are both
    // added, which draws an upright edge.
    if (p != last_price && !price.points.empty()) price.points.push_back({s.minutes, last_price});  // a step, not a slope
    if (std::isfinite(p)) price.points.push_back({s.minutes, p});
    else if (!price.points.empty()) break;
    last_price = p;
  }
  money.series = {earned, mine, frog};
  honour.series = {price, hon};
  frogs.series = {fr, jew};
  chart.panels = {money, honour, frogs};
  for (const auto& [level, m] : t.promotions()) chart.marks.push_back({m.minutes, std::to_string(level)});
  for (const Explosion& e : t.explosion_list()) chart.marks.push_back({e.minutes, "", kExplosionRed, MarkStyle::kSolid});
  for (double r : t.restarts()) chart.marks.push_back({r, "", kRestartBlue, MarkStyle::kTick});
  if (const Moment* sold = FirstOf(t, "every upgrade bought")) {
    chart.marks.push_back({sold->minutes, "sold out", kSoldGreen, MarkStyle::kDashed});
  }
  for (const Fight& f : t.fights()) {
    // A fight's length is in seconds while the axis is in minutes, hence the division.
    if (f.boss) chart.bands.push_back({f.minutes, f.minutes + f.seconds / 60, kBossBand});
  }
  return chart;
}

}  // namespace

// Needs a finished timeline. The chart is drawn first, so if that fails nothing has been written
// to the Markdown file; the text is then built in memory, written in one go and also returned to
// the caller. Both failures are thrown as Failure.
std::string WriteReport(const Timeline& t, const std::string& markdown_path, const std::string& chart_path,
                        const std::string& chart_link, const RunInfo& run) {
  std::string why;
  if (!WriteChartPng(MakeChart(t), chart_path, &why)) throw Failure("cannot draw the chart: " + why);
  char digest[32];
  // The digest is padded to 16 hexadecimal digits, so leading zeros stay and digests of two runs
  // can be compared as text. WriteRunSummary uses the same form.
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(run.digest));
  std::ostringstream md;
  md << "# Balance: one player's game, start to top rank\n\n"
     << "Written by `tools/balance_report.sh` from the source at commit `" << (run.commit.empty() ? "unknown" : run.commit)
     << "`: one run of the player bot (`frogmine_bot --style " << run.style << " --seed " << run.seed
     << "`, playthrough digest `" << digest << "`). The bot plays the headless game from an empty save folder the way a "
        "diligent player would, with one finger; its decisions get only what the screen shows (the state record goes "
        "only to its checks and to this report). The same seed and build play the same game byte for byte, and give the "
        "same digest; regenerate after any change to the game.\n\n"
     << "The bot's way of playing: it follows the tutorial; digs whenever nothing else calls; buys a frog whenever "
        "the mineral money covers the price on the label (up to 60 frogs) and merges twins; gathers leaves and "
        "sleep items with a swipe, taps every jewel; buys the cheapest upgrade the frog money covers on each store "
        "visit; holds a dance party whenever it has a ticket; tops the mine up with jewels between fights; fights a "
        "wave after every half-minute of peace, its first two (and its first boss) like a newcomer (an arrow tap every "
        "0.4 s, nothing else), then tapping the arrow button five times a second and throwing stones and fire whenever "
        "they are ready; summons the boss once it holds 60 % of the next rank's honour; promotes as soon as the trade "
        "button lights; checks the book when its badge lights (and every few minutes for the kill card); watches a "
        "rewarded video when it runs short of jewels. It quits and restarts the game after the tutorial, in a wave and "
        "after every promotion, and is killed with SIGKILL once. One wave, the first after the restarts' checks that "
        "begins with under 30 honour, it leaves alone (no taps, no repairs) until the mine explodes, so that the ruined "
        "mine's penalty and its checks run in every full game.\n\n"
     << "On every payment the bot compares what the screen said with what the record did: the price on a store card "
        "with the frog money taken, the ghost's price with the honour taken, a card's reward text and a video's "
        "reward with the currency gained, and between any two looks at the field the honour gained with the kills' "
        "\"+N\", the boss tokens that reached the icon and the ruined mine's penalty (never below 0).\n\n"
     << "Play time is the bot's clock (every frame on every screen); the leaderboard's count (`heroachive`) counts "
        "only seconds on the main field.\n\n"
     << "![The main curves](" << chart_link << ")\n\n";

  const std::vector<Stretch> stretches = Stretches(t);
  md << "## Time to each rank\n\n| rank | name | reached at (h:mm:ss) | leaderboard seconds | this rank took | waves fought for it | "
        "taps a minute |\n|---|---|---|---|---|---|---|\n";
  for (const Stretch& s : stretches) {
    // Cannot miss, since the stretches were made from this same map.
    const auto& m = t.promotions().at(s.rank);
    // Taps and waves are kept under the level they were made at, one below the rank reached. A
    // level without an entry counts as 0.
    const long long taps = t.taps_by_level().count(s.rank - 1) ? t.taps_by_level().at(s.rank - 1) : 0;
    md << "| " << s.rank << " | " << m.what << " | " << Clock(m.minutes) << " | " << static_cast<long long>(m.hero_seconds)
       << " | " << Clock(s.minutes()) << " | " << (t.waves_by_level().count(s.rank - 1) ? t.waves_by_level().at(s.rank - 1) : 0)
       << " | " << Fixed(s.minutes() > 0 ? taps / s.minutes() : NAN, 0) << " |\n";
  }
  md << "\nThe play ended at " << Clock(t.end_minutes()) << " of play time";
  if (!t.promotions().empty()) md << ", " << Span(t.end_minutes() - t.promotions().rbegin()->second.minutes) << " after the last promotion";
  // Leaves a marker in the text. WriteWaysOfPlaying later searches the finished file for exactly
  // this marker and puts its section there.
  md << ".\n\n" << kWaysOfPlaying << "\n\n";

  md << "## Income against what it buys\n\nIncome a minute of play at each rank (what was gained, before anything was spent), "
        "and the minutes that income needs for the next rank's honour and for the cheapest upgrade the store offered when the "
        "rank began.\n\n| rank | mineral money a minute | frog money a minute | honour a minute | jewels a minute | next rank's "
        "price | minutes to afford it | this rank took | cheapest upgrade | minutes to afford it |\n"
        "|---|---|---|---|---|---|---|---|---|---|\n";
  for (const Stretch& s : stretches) {
    const int level = s.rank - 1;
    const double m = s.minutes();
    // Income is what was gained during the rank divided by the minutes it lasted, with spending
    // left out. 1200 honour over 30 minutes gives 40 a minute, and a price of 600 then takes 15:00
    // to afford.
    const double honour = Earned(t, level, "honor") / m, frog = Earned(t, level, "frogmoney") / m;
    const double price = frog::combat::kHeroLevels[level].promotion_honor;
    bool known = false;
    // The tiny addition makes sure that a price recorded at the very moment the rank began still
    // counts as seen, even if the two times differ by a rounding error.
    const std::optional<double> cheapest = CheapestAt(t, s.from + 1e-9, &known);
    md << "| " << level << " → " << s.rank << " | " << Words(Earned(t, level, "minemoney") / m) << " | " << Words(frog) << " | "
       << Fixed(honour, 0) << " | " << Fixed(Earned(t, level, "jew") / m, 1) << " | " << price << " | "
       << Span(honour > 0 ? price / honour : NAN) << " | " << Span(m) << " | "
       << (!known ? "not seen yet" : cheapest ? Words(*cheapest) : "sold out") << " | "
       << (known && cheapest && frog > 0 ? Span(*cheapest / frog) : "—") << " |\n";
  }

  md << "\n## Earned against spent\n\n| currency | held at the start | earned | spent | held at the end |\n|---|---|---|---|---|\n";
  const struct {
    const char* key;
    const char* name;
  } kNames[] = {{"minemoney", "mineral money 광물"}, {"frogmoney", "frog money 원"}, {"honor", "honour 킬"},
                {"jew", "jewels 보석"}, {"leaf", "leaves"}, {"danc", "dance tickets"}};
  for (const auto& c : kNames) {
    double earned = 0, spent = 0;
    for (const auto& [level, flows] : t.flows()) {
      if (auto it = flows.find(c.key); it != flows.end()) earned += it->second.earned, spent += it->second.spent;
    }
    // A currency that was never observed gives NaN, and both of its held columns then show a
    // question mark.
    const double end = t.last_values().count(c.key) ? t.last_values().at(c.key) : NAN;
    // The amount at the start is not recorded but worked out: 70 at the end with 100 earned and 40
    // spent means 10 at the start. A change that was not booked through Flow would therefore show
    // up in this column.
    md << "| " << c.name << " | " << Words(end - earned + spent) << " | " << Words(earned) << " | " << Words(spent) << " | "
       << Words(end) << " |\n";
  }

  md << "\n## The fights\n\nThe mine's lowest health in each fight, as a share of its full health then, and the monsters that "
        "reached it (every monster that left the field without a kill's \"+N\").\n\n"
        "| rank | waves | boss fights | lowest health, median fight | lowest health, worst fight | fights a monster reached the mine "
        "in | monsters that reached it | explosions |\n|---|---|---|---|---|---|---|---|\n";
  // Groups the fights by rank in rising order and keeps their order of play within each. Only
  // pointers are stored, so the timeline must not change while the table is written.
  std::map<int, std::vector<const Fight*>> by_level;
  for (const Fight& f : t.fights()) by_level[f.level].push_back(&f);
  for (const auto& [level, fights] : by_level) {
    int waves = 0, bosses = 0, touched = 0, reached = 0, explosions = 0;
    std::vector<double> shares;
    const Fight* worst = nullptr;
    for (const Fight* f : fights) {
      (f->boss ? bosses : waves) += 1;
      // Counts fights in which at least one monster got through, while the next line counts the
      // monsters: fights with 0, 3 and 2 give 2 fights and 5 monsters.
      touched += f->reached > 0;
      reached += f->reached;
      explosions += f->explosions;
      if (f->full > 0) shares.push_back(f->lowest / f->full);
      // Unlike the danger sentence in Feel, this takes in the fight left alone, so the worst
      // health here can be lower than the one named there. Such a row is marked "left alone".
      if (f->full > 0 && (!worst || f->lowest / f->full < worst->lowest / worst->full)) worst = f;
    }
    md << "| " << level << " | " << waves << " | " << bosses << " | " << Fixed(100 * Median(shares), 0) << " % | ";
    // Stays null when no fight of the rank has a full health on record, and the cell is then left
    // empty.
    if (worst) {
      md << Fixed(worst->lowest, 0) << " of " << Fixed(worst->full, 0) << " (" << (worst->boss ? "boss, " : "wave, ")
         << Clock(worst->minutes) << (worst->neglected ? ", left alone" : "") << ")";
    }
    md << " | " << touched << " | " << reached << " | " << explosions << " |\n";
  }

  md << "\n## When each achievement could first be claimed\n\n| achievement | first claimable at | leaderboard seconds |\n|---|---|---|\n";
  std::vector<Moment> firsts;
  for (const auto& [name, m] : t.claimable()) firsts.push_back(m);
  // The map is ordered by name, so the moments are copied out and sorted by time to read as a
  // course of play.
  std::sort(firsts.begin(), firsts.end(), [](const Moment& a, const Moment& b) { return a.minutes < b.minutes; });
  for (const Moment& m : firsts) md << "| " << m.what << " | " << Clock(m.minutes) << " | " << static_cast<long long>(m.hero_seconds) << " |\n";

  md << "\n## What the bot did\n\n| | count |\n|---|---|\n";
  for (const auto& [what, count] : t.counts()) md << "| " << what << " | " << count << " |\n";
  md << "\nPayments checked against the record:";
  bool any = false;
  for (const auto& [what, count] : t.checked()) md << (any ? ", " : " ") << count << " " << what, any = true;
  md << (any ? "" : " none") << "; the honour between every two looks at the field.\n";

  md << "\n## Money and honour over time\n\n| play time | rank | mineral money | frog money held | frog money earned | honour | jewels | frogs |\n"
        "|---|---|---|---|---|---|---|---|\n";
  const std::size_t rows = 16, n = t.samples().size();
  for (std::size_t i = 0; i < rows && n > 0; ++i) {
    // Spreads the rows evenly over the samples. With 31 samples the step is 30 / 15 = 2, so rows
    // 0, 1 and 15 show samples 0, 2 and 30. Multiplying before dividing keeps the integer division
    // from dropping the fraction too early.
    const Sample& s = t.samples()[std::min(n - 1, i * (n - 1) / (rows - 1))];
    md << "| " << Clock(s.minutes) << " | " << s.level << " | " << Words(s.mine_money) << " | " << Words(s.frog_money) << " | "
       << Words(s.frog_money_earned) << " | " << static_cast<long long>(s.honour) << " | " << static_cast<long long>(s.jewels)
       << " | " << s.frogs << " |\n";
    if (n < rows) break;
  }

  md << "\n## How it feels\n\n" << Feel(t, stretches);
  md << "\n" << t.notes();
  std::ofstream out(markdown_path);
  out << md.str();
  if (!out) throw Failure("cannot write " + markdown_path);
  return md.str();
}

// Writes the figures of one run under the field names that WriteWaysOfPlaying reads back, so a
// name changed here must be changed there too. An empty failure text means that the run went
// through.
void WriteRunSummary(const Timeline& t, const RunInfo& run, const std::string& path, const std::string& failure) {
  Json j;
  j["style"] = run.style;
  j["seed"] = run.seed;
  char digest[32];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(run.digest));
  j["digest"] = digest;
  j["end_minutes"] = t.end_minutes();
  j["failure"] = failure;
  Json ranks = Json::object();
  // Only ranks that were reached get an entry. The reader takes a missing key as not reached, so
  // no placeholder may be written for the others.
  for (const auto& [level, m] : t.promotions()) ranks[std::to_string(level)] = m.minutes;
  j["ranks"] = ranks;
  j["explosions"] = t.explosion_list().size();
  int reached = 0;
  // Starts at the full share of 1, which is also what is written when no played fight has a full
  // health on record.
  double lowest = 1;
  for (const Fight& f : t.fights()) {
    // Monsters are counted over all fights, the neglected one included, while the lowest share
    // leaves that one out. The row titles of the comparison table state both choices.
    reached += f.reached;
    if (!f.neglected && f.full > 0) lowest = std::min(lowest, f.lowest / f.full);
  }
  j["monsters_reached"] = reached;
  j["lowest_mine_share"] = lowest;
  std::ofstream out(path);
  out << j.dump() << "\n";
  if (!out) throw Failure("cannot write " + path);
}

namespace {

// Sorting puts the lowest value in front and the highest at the back. 10, 30 and 20 give "20
// (10–30)"; an empty list, as for a style without runs, gives a dash.
std::string MinMedMax(std::vector<double> v, bool clock) {
  if (v.empty()) return "—";
  std::sort(v.begin(), v.end());
  const auto show = [&](double x) { return clock ? Clock(x) : Fixed(x, 0); };
  return show(Median(v)) + " (" + show(v.front()) + "–" + show(v.back()) + ")";
}

}  // namespace

// Run this after WriteReport, on the file it wrote. It groups the run summaries by style, builds
// one column per known style and puts the section in place of the marker.
void WriteWaysOfPlaying(const std::vector<std::string>& summaries, const std::string& markdown_path) {
  // The first text is the key found in the summaries, the second the column heading, and the order
  // here is the order of the columns. A summary with another style is read but gets no column.
  static const std::pair<const char*, const char*> kStyles[] = {
      {"default", "default"}, {"waves", "waves back to back"}, {"boss", "boss farming"}, {"casual", "casual, 2 taps/s, no repairs"}};
  std::map<std::string, std::vector<Json>> runs;
  for (const std::string& path : summaries) {
    std::ifstream in(path);
    // The last argument turns parse exceptions off, so a missing or broken file comes back as a
    // discarded value and is reported below with its path.
    Json j = Json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("style")) throw Failure("no run summary in " + path);
    runs[j["style"].get<std::string>()].push_back(j);
  }
  std::ostringstream md;
  md << "## Ways of playing\n\nThe same game played four ways, each from several seeds: the play time at which each rank was "
        "reached, as the median (lowest–highest) over the seeds. Waves back to back leave one stretch of digging between "
        "fights instead of half a minute; boss farming summons the bosses after every ten seconds of peace; the casual "
        "player taps twice a second in a fight and never repairs the mine.\n\n| | ";
  for (const auto& [key, name] : kStyles) md << name << " | ";
  md << "\n|---|";
  for (std::size_t i = 0; i < std::size(kStyles); ++i) md << "---|";
  md << "\n| seeds | ";
  for (const auto& [key, name] : kStyles) {
    std::string seeds;
    // Looking up a style without summaries creates an empty list, so its column is filled with
    // dashes and the table keeps its shape.
    for (const Json& j : runs[key]) seeds += (seeds.empty() ? "" : ", ") + std::to_string(j["seed"].get<long long>());
    md << (seeds.empty() ? "—" : seeds) << " | ";
  }
  for (int rank = 1; rank <= 9; ++rank) {
    md << "\n| rank " << rank << " | ";
    for (const auto& [key, name] : kStyles) {
      std::vector<double> v;
      for (const Json& j : runs[key]) {
        // Only the seeds that reached the rank enter the median. If 2 of 3 did, the cell shows the
        // figures of those two together with the note about seeds that fell short.
        if (j["ranks"].contains(std::to_string(rank))) v.push_back(j["ranks"][std::to_string(rank)].get<double>());
      }
      md << MinMedMax(v, true) << (v.size() < runs[key].size() ? " (not reached by every seed)" : "") << " | ";
    }
  }
  // Shared by the rows that take one plain number from each run. The scale turns the stored share
  // into a percentage, so 0.42 is shown as 42.
  const auto row = [&](const char* title, const char* field, double scale) {
    md << "\n| " << title << " | ";
    for (const auto& [key, name] : kStyles) {
      std::vector<double> v;
      for (const Json& j : runs[key]) v.push_back(j[field].get<double>() * scale);
      md << MinMedMax(v, false) << " | ";
    }
  };
  row("mine explosions", "explosions", 1);
  row("monsters that reached the mine (the wave left alone included)", "monsters_reached", 1);
  row("lowest mine health in a fight played (%)", "lowest_mine_share", 100);
  md << "\n\nDigests of the runs:";
  for (const auto& [key, name] : kStyles) {
    for (const Json& j : runs[key]) {
      md << " " << key << "/" << j["seed"].get<long long>() << " `" << j["digest"].get<std::string>() << "`";
      if (!j["failure"].get<std::string>().empty()) md << " (failed: " << j["failure"].get<std::string>() << ")";
      md << ";";
    }
  }
  md << "\n";
  std::ifstream in(markdown_path);
  // The whole file is read into memory before it is opened for writing below, because opening it
  // for output empties it.
  std::string text((std::istreambuf_iterator<char>(in)), {});
  const std::size_t at = text.find(kWaysOfPlaying);
  // Without the marker the section is added at the end, so a report that never had one still gets
  // the table.
  if (at == std::string::npos) {
    text += "\n" + md.str();
  } else {
    text.replace(at, std::string(kWaysOfPlaying).size(), md.str());
  }
  std::ofstream out(markdown_path);
  out << text;
  if (!out) throw Failure("cannot write " + markdown_path);
}

}  // namespace bot
