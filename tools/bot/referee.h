// The referee: the one part of the bot that holds the game's state record. It receives every look,
// checks what must always hold, checks every payment the player saw on the screen against what the record
// did, and keeps the timeline for the report. It hands the player only the screen: nothing of its public
// face returns a value of the record, so the player's decisions cannot lean on one.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "bot/checks.h"
#include "bot/look.h"
#include "bot/timeline.h"

namespace bot {

class Referee {
 public:
  explicit Referee(Timeline* timeline) : timeline_(timeline) {}

  // A new run of the game starts: no look before it to compare with, and the last run's frames are behind.
  void NewRun();
  // Every look passes here: the invariants, the honour the field explains, the tallies of the report.
  void Observe(Look look);
  const Screen& screen() const { return look_.screen; }
  const Screen& previous_screen() const { return previous_.screen; }
  long long frames_played() const { return frames_before_ + look_.screen.frame; }

  // Payments, each comparing the last look with the one before it, across one touch: what the screen said
  // was paid or given against what the record shows was taken or gained.
  void Purchase(std::string_view what, double price_on_card, const char* level_value);
  void Refused(std::string_view what);
  void Promotion(double price_said, int rank_now);
  // `currency` is a value of the record: "frogmoney", "jew" or "danc".
  void Reward(std::string_view what, const char* currency, double amount_said);

  // Moments and counts for the report, stamped with the play time and leaderboard seconds of the last look.
  void Event(const std::string& what);
  void First(const std::string& what);
  void Promoted(int rank);
  void Count(const std::string& what, int n = 1) { timeline_->Count(what, n); }
  void Taps(int n) { timeline_->Taps(n); }
  void Wave() { timeline_->Wave(); }
  void FightStarted(bool boss, bool neglected);
  void FightEnded();
  void CheapestUpgrade(std::optional<double> price) { timeline_->CheapestUpgrade(frames_played(), price); }

  // The field across room changes and restarts.
  void NoteFieldBeforeLeaving();                      // after two looks one frame apart
  void FieldAway(const std::string& save_dir);        // the files, once the field is gone
  // Back on the field: what the files held is what stands there. Returns the line for the transcript, or
  // nothing when the field was not away.
  std::optional<std::string> CheckFieldOnReturn(const std::string& after);
  // The game has ended (quit, or killed): the folder whole and the progress file as the last frames held it.
  void GameEnded(const std::string& save_dir, bool killed);
  // The game runs again: every kept value came back as the file held it.
  void CheckRelaunched();

 private:
  void CheckHonour(const Look& before, const Look& now);
  void Tally(const Look& before, const Look& now);
  std::map<std::string, int> FieldCounts(const Screen& s) const;

  Timeline* timeline_;
  Look look_, previous_;
  bool has_previous_ = false;
  long long frames_before_ = 0;

  struct FightNow {
    bool on = false;
    Fight fight;
  } fight_;

  std::optional<SaveFolder> away_;
  std::map<std::string, int> counts_before_, seen_before_;
  std::map<std::string, double> state_before_, state_before_previous_, file_;
};

}  // namespace bot
