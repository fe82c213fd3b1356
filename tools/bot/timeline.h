// What the bot saw on its way, for the balance report: curves over play time and the moments that count.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bot/look.h"

namespace bot {

struct Sample {
  double minutes;  // the bot's own clock: frames played on every screen, in minutes
  double hero_seconds, mine_money, frog_money, honour, jewels, frogs, level;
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
  void BossFight(int level, double seconds) { boss_fights_[level].push_back(seconds); }
  // The first time something happened ("tutorial finished"), kept once.
  void First(const std::string& what, long long frames_played, double hero_seconds);

  const std::vector<Sample>& samples() const { return samples_; }
  const std::vector<Moment>& events() const { return events_; }
  const std::map<int, Moment>& promotions() const { return promotions_; }
  // First moment each achievement tier could be claimed, by its name ("광물 1단계").
  const std::map<std::string, Moment>& claimable() const { return claimable_; }
  const std::map<std::string, int>& counts() const { return counts_; }
  int explosions() const { return counts_.count("mine explosions") ? counts_.at("mine explosions") : 0; }
  const std::map<int, int>& explosions_by_level() const { return explosions_by_level_; }
  const std::map<int, int>& waves_by_level() const { return waves_by_level_; }
  const std::map<int, std::vector<double>>& boss_fights() const { return boss_fights_; }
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
  std::map<int, int> explosions_by_level_, waves_by_level_;
  std::map<int, std::vector<double>> boss_fights_;
  std::map<std::string, Moment> firsts_;
  double song_seconds_ = 0, last_song_ = -1;
  std::string notes_;
};

// Writes the report as Markdown and its chart as a PNG; returns the Markdown.
std::string WriteReport(const Timeline& timeline, const std::string& markdown_path, const std::string& chart_path,
                 const std::string& chart_link, std::uint64_t seed);

}  // namespace bot
