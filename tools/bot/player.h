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

#include "bot/game_process.h"
#include "bot/look.h"
#include "bot/referee.h"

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
  std::string style = "default";  // the way of playing: default, waves, boss, casual
};

// How a way of playing differs from the default: the peace between fights, what a fight is, how fast the
// finger taps in it, and whether the mine is topped up with jewels.
struct Style {
  std::string name;
  int peace_frames;     // of digging and shopping between two fights; 0: one stretch of it, then the next fight
  bool boss_farming;    // every fight a boss fight once the tutorial is over
  int tick_frames;      // frames between two rounds of taps in a fight
  bool one_tap_a_tick;  // a single tap a round (arrow, or a stone or fire when ready) instead of all three
  bool repairs;         // tops the mine up with jewels
};
// The style of that name; null for a name that is none.
const Style* FindStyle(std::string_view name);

class Player {
 public:
  // The player sees the game only through the referee's screen; the referee alone holds the record.
  Player(Options options, Referee* referee);
  // Plays to the goal; a broken invariant, a stuck game or a game that ends early throws a Failure.
  void Play();

  long long frames_played() const { return referee_->frames_played(); }
  std::uint64_t digest() const { return digest_ ^ game_.digest(); }
  int restarts() const { return restarts_; }

 private:
  // The game process and looking at it.
  void Launch();
  void PassTitle();
  // Commands that play; a dump asked for here would bypass the referee, so there is none.
  void Send(std::string_view commands);
  const Screen& See();
  const Screen& look() const { return referee_->screen(); }
  void Log(const std::string& what);
  bool Has(std::string_view kind) const { return look().First(kind) != nullptr; }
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
  // The reward a card names (the record's currency and the amount), as its texts read.
  std::optional<std::pair<std::string, double>> CardRewardText(std::string_view card) const;
  void ReadPromotionPrice();

  // Restarts and the checks around room changes.
  void Restart(bool kill);
  void NoteFieldBeforeLeaving();
  void CheckFieldOnReturn(const std::string& after);

  Options options_;
  const Style& style_;
  Referee* referee_;
  GameProcess game_;
  std::ofstream transcript_, commands_;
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
  // Once a full game: a fight left alone, no taps and no repairs, until the mine explodes.
  enum class Neglect { kNotYet, kNow, kDone } neglect_ = Neglect::kNotYet;
};

}  // namespace bot
