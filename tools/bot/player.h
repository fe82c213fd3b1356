// The player bot: plays the headless game from a new save to the top rank as a player would, with one
// finger, reading the screen; restarts the game on the way and checks what must always hold.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "bot/checks.h"
#include "bot/game_process.h"
#include "bot/look.h"
#include "bot/timeline.h"

namespace bot {

// Jewels a player keeps back for repairs and the broom before spending them on anything else.
inline constexpr double kJewelReserve = 20;

struct Options {
  std::string game;            // the frogmine binary
  std::string save_dir;        // an empty folder to play in
  std::uint64_t seed = 1;
  int until_level = 9;         // the rank to reach; at 9 the play time is posted too
  long long max_minutes = 0;   // of game time; 0: no limit
  std::string transcript;      // where the bot writes what it did, one line an action
  std::string commands;        // where it copies every command it sends, each run of the game after a comment
};

class Player {
 public:
  Player(Options options, Timeline* timeline);
  // Plays to the goal; a broken invariant, a stuck game or a game that ends early throws a Failure.
  void Play();

  long long frames_played() const { return frames_before_ + look_.frame; }
  std::uint64_t digest() const { return digest_ ^ game_.digest(); }
  int restarts() const { return restarts_; }

 private:
  // The game process and looking at it.
  void Launch();
  void PassTitle();
  void Send(std::string_view commands) { game_.Send(commands); }
  const Look& See();
  void Log(const std::string& what);
  bool Has(std::string_view kind) const { return look_.First(kind) != nullptr; }
  void Tap(std::string_view kind);
  void TapAt(double x, double y);
  void Wait(int frames);

  // The field.
  bool FieldLesson();
  void Economy(bool buy_frogs);
  void Sweep(bool every_leaf);
  void Fight();
  bool WaveRunning() const;
  int EnemiesOnField() const;
  void StartWave();
  void SummonBoss();
  bool OpenChoices(std::string_view choice);
  std::optional<double> MineHealth() const;
  std::optional<double> MineFullHealth() const;
  int FrogsOnField() const;

  // The other rooms.
  void LeaveField(std::string_view button, std::string_view room);
  void BackToField();
  void Promote();
  void VisitTrade();
  void TradeShopping();
  void VisitStore();
  void Shop();
  void VisitBook();
  void WatchAd();
  void PostScore();
  bool BringIntoView(std::string_view kind);
  std::optional<std::optional<double>> StorePrice(std::string_view card) const;
  bool CardClaimable(std::string_view card) const;
  void ReadPromotionPrice();

  // Restarts and the checks around room changes.
  void Restart(bool kill);
  void NoteFieldBeforeLeaving();
  void CheckFieldOnReturn(const char* after);
  std::map<std::string, int> FieldCounts() const;

  Options options_;
  Timeline* timeline_;
  GameProcess game_;
  std::ofstream transcript_, commands_;
  Look look_, previous_;
  long long frames_before_ = 0;  // frames of the game runs before this one
  std::uint64_t digest_ = 0;
  int restarts_ = 0;

  // What the bot remembers, as a player would.
  int rank_ = 0;
  bool boss_beaten_ = false;
  double promotion_price_ = -1;  // as the ghost said it; unknown at first
  bool posted_ = false;
  std::map<std::string, std::optional<double>> store_prices_;  // buy button → price, none once sold out
  bool store_seen_ = false;
  double mineral_blocked_at_mine_level_ = -1;
  long long next_book_ = 0, next_ad_ = 0, next_trade_ = 0, economy_until_ = 0;
  long long last_boss_banner_ = 0, last_blast_ = 0;
  int lesson_buy_taps_ = 0;
  long long lesson_id_ = 0;
  bool broom_bought_ = false;
  bool fighting_ = false;
  int waves_started_ = 0, boss_fights_started_ = 0;
  long long boss_fight_start_ = -1;
  bool did_tutorial_restart_ = false, did_wave_restart_ = false, did_kill_ = false, did_room_check_ = false;

  // Around a room change: the snapshot counts the files held while the field was away.
  std::optional<SaveFolder> away_;
  std::map<std::string, int> counts_before_, seen_before_;
  std::map<std::string, double> state_before_, state_before_previous_;
};

}  // namespace bot
