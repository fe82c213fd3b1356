// What the bot saw on its way, for the balance report: curves over play time and the moments that count.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bot/look.h"

namespace bot {

struct Sample {
  double minutes;  // the bot's own clock: frames played on every screen, in minutes
  double hero_seconds, mine_money, frog_money, honour, jewels, frogs, level;
  double frog_money_earned;  // all frog money gained so far, spent or not
};

// One fight, from its start to the last enemy gone.
struct Fight {
  double minutes = 0, seconds = 0;
  int level = 0;
  bool boss = false, neglected = false;
  double lowest = 0, full = 0;  // the mine's lowest health in the fight, and its full health then
  int reached = 0;              // monsters that reached the mine
  int explosions = 0;
  double honour = 0;            // from kills and boss tokens in the fight
};

// One ruined mine: when, at which rank, and the honour before and after its penalty.
struct Explosion {
  double minutes = 0;
  int level = 0;
  double honour_before = 0, honour_after = 0;
};

// What flowed in and out of one currency at one rank.
struct Flow {
  double earned = 0, spent = 0;
};

struct Moment {
  double minutes;
  double hero_seconds;
  std::string what;
};

class Timeline {
 public:
  // Every look passes here; samples are kept about once every game half-minute.
  void Observe(const Look& look, long long frames_played);
  void Event(long long frames_played, double hero_seconds, const std::string& what);
  void Promoted(int level, long long frames_played, double hero_seconds);
  void Count(const std::string& what, int n = 1) { counts_[what] += n; }
  void Wave() { ++waves_by_level_[static_cast<int>(level_)]; }
  void AddFight(const Fight& f) { fights_.push_back(f); }
  void Taps(int n) { taps_by_level_[static_cast<int>(level_)] += n; }
  void Flow(int level, const std::string& currency, double delta);
  void Leaves(int fallen, long long frames) { leaves_fallen_ += fallen, leaf_frames_ += frames; }
  void Checked(const std::string& what) { ++checked_[what]; }
  void CheapestUpgrade(long long frames_played, std::optional<double> price);
  void Restarted(long long frames_played);
  void Exploded(const Explosion& e) { explosion_list_.push_back(e); }
  const std::vector<Explosion>& explosion_list() const { return explosion_list_; }
  // The first time something happened ("tutorial finished"), kept once.
  void First(const std::string& what, long long frames_played, double hero_seconds);

  const std::vector<Sample>& samples() const { return samples_; }
  const std::vector<Moment>& events() const { return events_; }
  const std::map<int, Moment>& promotions() const { return promotions_; }
  // First moment each achievement tier could be claimed, by its name ("광물 1단계").
  const std::map<std::string, Moment>& claimable() const { return claimable_; }
  const std::map<std::string, int>& counts() const { return counts_; }
  const std::map<int, int>& waves_by_level() const { return waves_by_level_; }
  const std::vector<Fight>& fights() const { return fights_; }
  const std::map<int, long long>& taps_by_level() const { return taps_by_level_; }
  // Rank → currency → what flowed.
  const std::map<int, std::map<std::string, bot::Flow>>& flows() const { return flows_; }
  double leaves_per_second() const;
  const std::map<std::string, int>& checked() const { return checked_; }
  // (play minutes, the cheapest upgrade the store offered then; none once it is sold out)
  const std::vector<std::pair<double, std::optional<double>>>& cheapest_upgrades() const { return cheapest_; }
  const std::vector<double>& restarts() const { return restarts_; }
  double end_minutes() const { return end_minutes_; }
  // The currencies as the last look held them.
  const std::map<std::string, double>& last_values() const { return last_values_; }
  const std::map<std::string, Moment>& firsts() const { return firsts_; }
  // Seconds of frog song counted in the whole game (claims set the count back to 0; they are not undone).
  double song_seconds() const { return song_seconds_; }
  // Free text for the end of the report: what the figures mean, added by whoever runs the report.
  void AddNote(const std::string& text) { notes_ += text; }
  const std::string& notes() const { return notes_; }

 private:
  void FirstClaimable(const std::string& name, const Moment& m);

  std::vector<Sample> samples_;
  std::vector<Moment> events_;
  std::map<int, Moment> promotions_;
  std::map<std::string, Moment> claimable_;
  std::map<std::string, int> counts_;
  long long last_sample_ = -1000000;
  double level_ = 0;
  std::map<int, int> waves_by_level_;
  std::vector<Fight> fights_;
  std::map<int, long long> taps_by_level_;
  std::map<int, std::map<std::string, bot::Flow>> flows_;
  double frog_earned_ = 0;
  long long leaves_fallen_ = 0, leaf_frames_ = 0;
  std::map<std::string, int> checked_;
  std::vector<std::pair<double, std::optional<double>>> cheapest_;
  std::vector<double> restarts_;
  std::vector<Explosion> explosion_list_;
  double end_minutes_ = 0;
  std::map<std::string, double> last_values_;
  std::map<std::string, Moment> firsts_;
  double song_seconds_ = 0, last_song_ = -1;
  std::string notes_;
};

// Where a report came from: the way of playing, the seed, the source's commit and the playthrough's digest.
struct RunInfo {
  std::string style = "default";
  std::uint64_t seed = 1;
  std::string commit;  // empty: not known
  std::uint64_t digest = 0;
  int until_level = 9;
};

// Writes the report as Markdown and its chart as a PNG; returns the Markdown. The report holds a line
// kWaysOfPlaying where the table of several runs goes (see WriteWaysOfPlaying).
std::string WriteReport(const Timeline& timeline, const std::string& markdown_path, const std::string& chart_path,
                        const std::string& chart_link, const RunInfo& run);
inline constexpr const char* kWaysOfPlaying = "<!-- ways of playing -->";

// One run's figures for the table of ways of playing, as a small JSON file.
void WriteRunSummary(const Timeline& timeline, const RunInfo& run, const std::string& path, const std::string& failure = "");
// The table of ways of playing over the summaries: each style's rank times, min/median/max over its seeds.
// Puts it in place of kWaysOfPlaying in the report at `markdown_path`.
void WriteWaysOfPlaying(const std::vector<std::string>& summaries, const std::string& markdown_path);

}  // namespace bot
