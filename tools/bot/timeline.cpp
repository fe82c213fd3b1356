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
  if (!std::isfinite(v)) return "?";
  char buf[64];
  if (v >= 1e12) std::snprintf(buf, sizeof buf, "%.1f조", v / 1e12);
  else if (v >= 1e8) std::snprintf(buf, sizeof buf, "%.1f억", v / 1e8);
  else if (v >= 1e4) std::snprintf(buf, sizeof buf, "%.1f만", v / 1e4);
  else std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

}  // namespace

void Timeline::Observe(const Look& look, long long frames_played) {
  const auto value = [&](const char* name) { return look.StateValue(name); };
  level_ = value("uplevel");
  const double hero = value("heroachive");
  // The field is where the curves live: other screens clear the frogs away for a moment.
  if (look.room == "r_korea" && frames_played - last_sample_ >= 900) {
    last_sample_ = frames_played;
    int frogs = 0;
    for (const Thing& t : look.things) frogs += IsFrog(t.kind) && !t.suspended;
    samples_.push_back({Minutes(frames_played), hero, value("minemoney"), value("frogmoney"), value("honor"),
                        value("jew"), static_cast<double>(frogs), level_});
  }
  // Which achievement could be claimed now, by the goals of its card.
  const Moment now{Minutes(frames_played), hero, ""};
  if (value("tutorial") == frog::tutorial::kFinished) First("tutorial finished", frames_played, hero);
  if (value("mineindex") >= 4 && value("upcoin") >= 16 && value("axeindex") >= 4 && value("uparrow") >= 19 &&
      value("firedamage") >= 4 && value("upstone") >= 19 && value("uparrownumber") >= 3) {
    First("every upgrade bought", frames_played, hero);
  }
  static constexpr double kMineral[] = {2, 6, 9, 12, 16};
  static constexpr double kSong[] = {60, 300, 600, 1200, 1800, 3600};
  static constexpr double kMineHealth[] = {500, 800, 1000, 1500, 2000};
  const int mineral = static_cast<int>(value("mineralupachive"));
  if (mineral >= 0 && mineral < 5 && value("upcoin") >= kMineral[mineral]) {
    FirstClaimable("mineral level " + std::to_string(mineral + 1) + " of 5", now);
  }
  if (value("killachive") >= 100) FirstClaimable("kills (100, repeatable)", now);
  if (value("partyachive") >= 5) FirstClaimable("dance parties (5, repeatable)", now);
  if (value("frogaddachive") >= 30) FirstClaimable("frog merges (30, repeatable)", now);
  if (value("sugarpotatoachive") >= 20) FirstClaimable("sleep items (20, repeatable)", now);
  const double sung = value("frogsing");
  if (last_song_ >= 0 && sung > last_song_) song_seconds_ += sung - last_song_;
  if (sung >= 0) last_song_ = sung;
  const int song = static_cast<int>(value("frogsinglevel"));
  if (song >= 0 && song < 6 && value("frogsing") >= kSong[song]) {
    FirstClaimable("frog song " + std::to_string(song + 1) + " of 6", now);
  }
  const int mine = static_cast<int>(value("minehpachive"));
  if (mine >= 0 && mine < 5 && frog::MaxMineHealth(value("minehpbarvar")) >= kMineHealth[mine]) {
    FirstClaimable("mine health " + std::to_string(mine + 1) + " of 5", now);
  }
}

void Timeline::FirstClaimable(const std::string& name, const Moment& m) {
  if (!claimable_.count(name)) claimable_[name] = {m.minutes, m.hero_seconds, name};
}

void Timeline::First(const std::string& what, long long frames_played, double hero_seconds) {
  if (!firsts_.count(what)) firsts_[what] = {Minutes(frames_played), hero_seconds, what};
}

void Timeline::Event(long long frames_played, double hero_seconds, const std::string& what) {
  events_.push_back({Minutes(frames_played), hero_seconds, what});
  if (what == "mine exploded") ++explosions_by_level_[static_cast<int>(level_)];
}

void Timeline::Promoted(int level, long long frames_played, double hero_seconds) {
  promotions_[level] = {Minutes(frames_played), hero_seconds, frog::combat::kHeroLevels[level].rank_name};
}

namespace {

// What the figures mean for a player, in a few sentences drawn from this run's own numbers.
std::string Feel(const Timeline& t, const std::vector<std::pair<int, double>>& stretches) {
  std::ostringstream md;
  const auto first = [&](const char* what) -> const Moment* {
    auto it = t.firsts().find(what);
    return it == t.firsts().end() ? nullptr : &it->second;
  };
  const Moment* presses = first("tutorial: the frog button");
  const Moment* leaves = first("tutorial: 300 leaves gathered");
  const Moment* done = first("tutorial finished");
  if (presses && leaves && done) {
    md << "- **The tutorial takes " << Clock(done->minutes) << "**, and " << Clock(leaves->minutes - presses->minutes)
       << " of it is the lesson of 300 leaves: they fall two a second, so the new player swipes the ground for minutes "
          "while the lesson's page stays the same. It is the one slow lesson; the dance, the skills and the wave "
          "choice after it pass in about a minute.\n";
  }
  const Moment* sold = first("every upgrade bought");
  const auto sold_out_by = [&](double minutes) { return sold && sold->minutes <= minutes; };
  std::map<int, double> end_at;
  for (const auto& [level, m] : t.promotions()) end_at[level] = m.minutes;
  std::vector<double> lengths;
  for (const auto& s : stretches) lengths.push_back(s.second);
  std::sort(lengths.begin(), lengths.end());
  const double median = lengths.empty() ? 0 : lengths[lengths.size() / 2];
  for (const auto& [level, minutes] : stretches) {
    const char* name = frog::combat::kHeroLevels[level].rank_name;
    const int waves = t.waves_by_level().count(level - 1) ? t.waves_by_level().at(level - 1) : 0;
    const double price = frog::combat::kHeroLevels[level - 1].promotion_honor;
    if (minutes > 1.6 * median) {
      md << "- **Slow: rank " << level - 1 << " to " << level << " (" << name << ") takes " << Clock(minutes) << "**, "
         << std::llround(minutes / median * 10) / 10.0 << " times the typical rank: " << waves << " waves of the same "
         << "monsters for " << price << " honour, about " << std::llround(waves ? price / waves : 0)
         << " a wave. Once the arrows kill everything a wave sends, that figure is set by the wave's spawns, not by "
            "the player's strength, so no upgrade shortens this stretch"
         << (sold_out_by(level > 1 ? end_at[level - 1] : 0) ? " (and the store has nothing left to sell anyway)" : "")
         << ": a player feels the game stall into a routine here.\n";
    } else if (minutes < 0.6 * median) {
      md << "- **Fast: rank " << level - 1 << " to " << level << " (" << name << ") takes only " << Clock(minutes) << "** ("
         << waves << " waves for " << price << " honour): the new rank name arrives before the player has got to know "
            "the level's monsters; pleasant, but it passes in a blink.\n";
    }
  }
  if (median > 0) md << "- The typical rank takes " << Clock(median) << ".\n";
  if (sold) {
    const double left = t.samples().empty() ? 0 : t.samples().back().frog_money;
    md << "- **Every upgrade is bought by " << Clock(sold->minutes) << "**; from then on frog money has nothing to buy "
       << "and piles up (" << Words(left) << " at the end), and the frogs, the leaves and the dance parties stop "
          "mattering: only the waves' honour moves the game on.\n";
  }
  double boss_seconds = 0;
  int bosses = 0;
  for (const auto& [level, fights] : t.boss_fights()) {
    for (double s : fights) {
      boss_seconds += s;
      ++bosses;
    }
  }
  if (bosses > 0) {
    const int repairs = t.counts().count("mine repairs") ? t.counts().at("mine repairs") : 0;
    md << "- **Danger:** a pair of bosses falls in " << std::llround(boss_seconds / bosses) << " s on average; the mine "
       << "needed " << repairs << " jewel repairs and exploded " << t.explosions() << " times in the whole game. Once "
       << "the arrows are tapped five times a second and the upgrades kept up, the fights never put the mine at risk: "
          "after the first boss they feel like a formality rather than a gate.\n";
  }
  const int mine_claims = t.counts().count("claims: ob_minehpachive") ? t.counts().at("claims: ob_minehpachive") : 0;
  if (mine_claims > 5) {
    md << "- **Jewels jump after every restart** (the spikes of the chart): the save does not keep the mine-health "
          "achievement's tier, so every start of the game pays the tiers the mine's health already meets once more ("
       << mine_claims << " claims of its 5 tiers in this game). A player who notices can farm jewels by restarting.\n";
  }
  std::vector<std::string> never;
  const auto tiers = [&](const char* name, int count) {
    for (int i = 1; i <= count; ++i) {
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
    if (std::find(never.begin(), never.end(), "frog song 2 of 6") != never.end()) {
      md << " The frog-song count grows a second for every second the frogs croak, and they croak only while five "
            "or more sleep items lie on the field, that is while the frogs are asleep and earn nothing: this player, "
            "who gathers the sleep items to keep the frogs earning, heard them for "
         << std::llround(t.song_seconds()) << " s in the whole game, against the 300 s of the second tier.";
    }
    md << "\n";
  }
  md << "- **Why the frog-song card used to be stuck in every game:** the count was taken only at the clock's "
        "tick, and the croak, under half a second at each leaf drop and begun after the tick in the same frame, had "
        "always ended by the next one, so the count never grew, not even for a player who let the frogs sleep. The "
        "clock now counts the frogs as croaking from a croak until the next leaf is due, and the count grows once a "
        "second while they sleep"
     << (t.song_seconds() < 300 ? "; in this game it is the player's gathering that keeps the card at its first tier"
                                : "")
     << ".\n";
  return md.str();
}

Chart MakeChart(const Timeline& t) {
  Chart chart;
  chart.title = "개구리 광산: a bot's game from a new save to the top rank";
  chart.x_label = "play time (minutes, every screen)";
  Panel money{"Money (log scale)", "amount", true, {}};
  Series mine{"mineral money 광물", {40, 110, 200}, {}}, frog{"frog money 원", {40, 160, 60}, {}};
  Panel honour{"Honour", "honour", false, {}};
  Series hon{"honour 킬", {200, 60, 40}, {}}, jew{"jewels 보석", {150, 80, 190}, {}};
  Panel frogs{"Frogs on the field and jewels held", "count", false, {}};
  Series fr{"frogs", {30, 140, 120}, {}};
  for (const Sample& s : t.samples()) {
    mine.points.push_back({s.minutes, s.mine_money});
    frog.points.push_back({s.minutes, s.frog_money});
    hon.points.push_back({s.minutes, s.honour});
    jew.points.push_back({s.minutes, s.jewels});
    fr.points.push_back({s.minutes, s.frogs});
  }
  money.series = {mine, frog};
  honour.series = {hon};
  frogs.series = {fr, jew};
  chart.panels = {money, honour, frogs};
  for (const auto& [level, m] : t.promotions()) chart.marks.push_back({m.minutes, std::to_string(level)});
  return chart;
}

}  // namespace

std::string WriteReport(const Timeline& t, const std::string& markdown_path, const std::string& chart_path,
                 const std::string& chart_link, std::uint64_t seed) {
  std::string why;
  if (!WriteChartPng(MakeChart(t), chart_path, &why)) throw Failure("cannot draw the chart: " + why);
  std::ostringstream md;
  const double end = t.samples().empty() ? 0 : t.samples().back().minutes;
  md << "# Balance: one player's game, start to top rank\n\n"
     << "Written by `tools/balance_report.sh` from one run of the player bot (`frogmine_bot`, seed " << seed
     << "): it plays the headless game from an empty save folder the way a diligent player would, with one finger "
        "and only what the screen shows, and checks on the way what must always hold. Regenerate it after any "
        "change to the game's numbers; the run is the same byte for byte for the same seed and build.\n\n"
     << "The bot's way of playing: it follows the tutorial; digs whenever nothing else calls; buys a frog whenever "
        "the mineral money covers the price on the label (up to 60 frogs) and merges twins; gathers leaves and "
        "sleep items with a swipe, taps every jewel; buys the cheapest upgrade the frog money covers on each store "
        "visit; holds a dance party whenever it has a ticket; tops the mine up with jewels between fights; fights a "
        "wave after every half-minute of peace, its first two (and its first boss) like a newcomer (an arrow tap every "
        "0.4 s, nothing else), then tapping the arrow button five times a second and throwing stones and fire whenever they are "
        "ready; summons the "
        "boss once it holds 60 % of the next rank's honour; promotes as soon as the trade button lights; checks the "
        "book when its badge lights (and every few minutes for the kill card); watches a rewarded video when it "
        "runs short of jewels. It quits and restarts the game after the tutorial, in a wave and after every "
        "promotion, and is killed with SIGKILL once.\n\n"
     << "Play time is the bot's clock (every frame on every screen); the leaderboard's count (`heroachive`) counts "
        "only seconds on the main field.\n\n"
     << "![The main curves](" << chart_link << ")\n\n";

  md << "## Time to each rank\n\n| rank | name | reached at (h:mm:ss) | leaderboard seconds | this rank took | waves fought for it |\n"
        "|---|---|---|---|---|---|\n";
  double previous = 0;
  std::vector<std::pair<int, double>> stretches;
  for (const auto& [level, m] : t.promotions()) {
    md << "| " << level << " | " << m.what << " | " << Clock(m.minutes) << " | " << static_cast<long long>(m.hero_seconds)
       << " | " << Clock(m.minutes - previous) << " | "
       << (t.waves_by_level().count(level - 1) ? t.waves_by_level().at(level - 1) : 0) << " |\n";
    stretches.push_back({level, m.minutes - previous});
    previous = m.minutes;
  }
  md << "\nThe whole game took " << Clock(end) << " of play.\n\n";

  md << "## Money and honour over time\n\n| play time | rank | mineral money | frog money | honour | jewels | frogs |\n"
        "|---|---|---|---|---|---|---|\n";
  const std::size_t rows = 16, n = t.samples().size();
  for (std::size_t i = 0; i < rows && n > 0; ++i) {
    const Sample& s = t.samples()[std::min(n - 1, i * (n - 1) / (rows - 1))];
    md << "| " << Clock(s.minutes) << " | " << s.level << " | " << Words(s.mine_money) << " | " << Words(s.frog_money)
       << " | " << static_cast<long long>(s.honour) << " | " << static_cast<long long>(s.jewels) << " | " << s.frogs << " |\n";
    if (n < rows) break;
  }

  md << "\n## The mine exploded " << t.explosions() << (t.explosions() == 1 ? " time" : " times") << "\n\n";
  if (!t.explosions_by_level().empty()) {
    md << "| rank | explosions |\n|---|---|\n";
    for (const auto& [level, count] : t.explosions_by_level()) md << "| " << level << " | " << count << " |\n";
  }

  md << "\n## When each achievement could first be claimed\n\n| achievement | first claimable at | leaderboard seconds |\n|---|---|---|\n";
  std::vector<Moment> firsts;
  for (const auto& [name, m] : t.claimable()) firsts.push_back(m);
  std::sort(firsts.begin(), firsts.end(), [](const Moment& a, const Moment& b) { return a.minutes < b.minutes; });
  for (const Moment& m : firsts) md << "| " << m.what << " | " << Clock(m.minutes) << " | " << static_cast<long long>(m.hero_seconds) << " |\n";

  md << "\n## What the bot did\n\n| | count |\n|---|---|\n";
  for (const auto& [what, count] : t.counts()) md << "| " << what << " | " << count << " |\n";

  // The stretches a player feels: the slowest and the quickest ranks against the typical one.
  md << "\n## How it feels\n\n" << Feel(t, stretches);
  md << "\n" << t.notes();
  std::ofstream out(markdown_path);
  out << md.str();
  if (!out) throw Failure("cannot write " + markdown_path);
  return md.str();
}

}  // namespace bot
