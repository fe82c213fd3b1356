// The bot on the main field: the tutorial's lessons, digging and frogs, leaves and jewels, waves and bosses.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "bot/amounts.h"
#include "bot/player.h"
#include "common/kinds.h"
#include "state/tutorial_stages.h"

namespace bot {

namespace {

namespace field = frog::tutorial::field;

constexpr const char* kFrogKinds[] = {"ob_frog", "ob_frog2", "ob_frog3", "ob_frog4", "ob_frog5", "ob_frog6", "ob_frog7"};
// A player with more frogs than this has stopped counting them; the bot stops buying there.
constexpr int kMostFrogs = 60;

}  // namespace

bool Player::WaveRunning() const { return look().ShowsText("남은시간"); }

int Player::EnemiesOnField() const {
  int n = 0;
  for (const Thing& t : look().things) n += !t.suspended && IsEnemy(t.kind);
  return n;
}

int Player::FrogsOnField() const {
  int n = 0;
  for (const char* k : kFrogKinds) n += look().Count(k);
  return n;
}

// The two lines under the mine's bar: "320/" over "300".
std::optional<double> Player::MineHealth() const {
  const Text* t = look().TextNear(240, 300, 1, "f_score");
  return t ? ParseAmount(t->text) : std::nullopt;
}

std::optional<double> Player::MineFullHealth() const {
  const Text* t = look().TextNear(220, 280, 1, "f_score");
  return t ? ParseAmount(t->text) : std::nullopt;
}

// The tutorial's overlay on the field asks for one thing a page; the bot does it.
bool Player::FieldLesson() {
  if (const Thing* last = look().First("ob_tutorialinap6")) {
    Log("tutorial: the last page, touched through");
    Tap(last->kind);
    Wait(2);
    return true;
  }
  const Thing* lesson = look().First("ob_tutorial1");
  if (!lesson) return false;
  if (lesson->id != lesson_id_) {
    lesson_id_ = lesson->id;
    lesson_buy_taps_ = 0;
  }
  switch (lesson->frame) {
    case field::kDig:  // 15000 minerals
      Economy(false);
      break;
    case field::kBuyFrogs:  // five presses on the frog button
      if (lesson_buy_taps_ < 5) {
        Log("tutorial: five presses on the frog button");
        referee_->First("tutorial: the frog button");
        for (; lesson_buy_taps_ < 5; ++lesson_buy_taps_) Tap("ob_buyfrog");
        Wait(2);
      } else {
        Economy(true);
      }
      break;
    case field::kGatherLeaves:  // 300 of them
      Economy(true);
      if (look().room == "r_korea") Sweep(true);
      break;
    case field::kDanceParty:  // a party with the ticket bought on the trade screen
      if (!Has("ob_bulbback")) {
        Log("tutorial: a dance party");
        Tap("ob_bulbcreate");
      }
      Economy(true);
      break;
    case field::kSkills:  // one tap on each
      Log("tutorial: the three skills");
      Tap("ob_skillgo");
      Tap("ob_skill2");
      Tap("ob_firego");
      Wait(2);
      break;
    case field::kWaveChoice:  // the adventure's choices opened
      Log("tutorial: the adventure button");
      OpenChoices("ob_manychoice");
      break;
    default:  // wait while the page shows, or while the party runs
      Economy(true);
      break;
  }
  return true;
}

// One stretch of peaceful play: jewels, leaves, frogs, a party, the mine's health, then digging.
void Player::Economy(bool buy_frogs) {
  // The tutorial may move the player off the field at any look: then the stretch ends there.
  const auto on_field = [&] { return look().room == "r_korea"; };
  for (int i = 0; i < 4 && Has("ob_jewjew"); ++i) {
    Tap("ob_jewjew");
    See();
    if (!on_field()) return;
  }
  int sleep = look().Count("ob_frogsleep"), landed = 0;
  for (const Thing* leaf : look().All("ob_leaf")) landed += leaf->speed == 0;
  if (!Has("ob_broom") && (sleep >= 2 || landed >= 6)) Sweep(false);
  if (!on_field()) return;

  const Text* label = look().TextNear(895, 55, 1, "f_score");
  const std::optional<double> price = label ? ParseAmount(label->text) : std::nullopt;
  if (buy_frogs && price && look().mine_money) {
    double money = *look().mine_money;
    int frogs = FrogsOnField(), bought = 0;
    if (frogs >= kMostFrogs) referee_->First("the bot's 60 frogs");
    while (money >= *price && frogs < kMostFrogs && bought < 8) {
      Tap("ob_buyfrog");
      money -= *price;
      ++frogs;
      ++bought;
    }
    if (bought) {
      referee_->Count("frogs bought", bought);
      See();
      if (!on_field()) return;
    }
  }
  for (int k = 0; k + 1 < 7; ++k) {
    if (look().Count(kFrogKinds[k]) >= 2) {
      Tap("ob_frogadd");
      See();
      if (!on_field()) return;
      break;
    }
  }
  const Text* tickets = look().TextNear(848, 47, 1, "f_score");
  if (tickets && ParseAmount(tickets->text).value_or(0) >= 1 && !Has("ob_bulbback") && Has("ob_bulbcreate")) {
    Log("a dance party");
    Tap("ob_bulbcreate");
    referee_->Count("dance parties");
  }
  const auto hp = MineHealth(), full = MineFullHealth();
  if (hp && full && look().jewels && style_.repairs && neglect_ != Neglect::kNow) {
    double jewels = *look().jewels, health = *hp;
    int repairs = 0;
    // A tidy player tops the mine up between fights while jewels last.
    while (health <= *full - 30 && jewels >= kJewelReserve / 2 && repairs < 10) {
      Tap("ob_minehpheal");
      health += 30;
      jewels -= 1;
      ++repairs;
    }
    if (repairs) {
      Log("repaired the mine " + std::to_string(repairs) + " times");
      referee_->Count("mine repairs", repairs);
    }
    if (jewels >= kJewelReserve + 25) {
      Tap("ob_minehpup");
      referee_->Count("mine health bought");
    }
  }
  if (Has("ob_mine")) {
    Send("press ob_mine\nframes 75\nrelease\nframes 1\n");
    referee_->Taps(1);
  }
}

// One finger drawn along the ground through the leaves and sleep items that lie there (all of them, or
// only those that have landed).
void Player::Sweep(bool every_leaf) {
  struct Spot {
    double x, y;
  };
  std::vector<Spot> spots;
  for (const Thing& t : look().things) {
    if (t.suspended || (t.kind != "ob_leaf" && t.kind != "ob_frogsleep")) continue;
    if (t.speed == 0 || (every_leaf && t.y > 380)) spots.push_back({t.x, t.y});
  }
  if (spots.empty()) return;
  std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.x < b.x; });
  std::ostringstream s;
  s << "press " << spots[0].x << " " << spots[0].y << "\nframes 1\n";
  for (std::size_t i = 1; i < spots.size(); ++i) s << "move " << spots[i].x << " " << spots[i].y << "\nframes 1\n";
  s << "release\nframes 1\n";
  Send(s.str());
  referee_->Taps(1);
  See();
}

// The adventure button shows its two choices every other touch; touch it until the wanted one shows.
bool Player::OpenChoices(std::string_view choice) {
  for (int tries = 0; tries < 3 && !Has(choice); ++tries) {
    Tap("ob_adventure");
    See();
  }
  return Has(choice);
}

void Player::StartWave() {
  if (!OpenChoices("ob_manychoice")) throw Failure("the adventure button shows no wave choice");
  Tap("ob_manychoice");
  See();
  if (!WaveRunning()) throw Failure("a touch on the wave choice started no wave");
  referee_->Count("waves");
  referee_->Wave();
  ++waves_started_;
  referee_->First("first wave");
  // Once in a full game, the first wave after the restarts' checks that begins with less honour than any
  // penalty of a ruined mine (or the next wave from rank 4 on) is left alone: the mine must explode, and
  // with honour that low its penalty meets the floor at 0.
  if (neglect_ == Neglect::kNotYet && options_.until_level == 9 && did_wave_restart_ && did_room_check_ && rank_ >= 1 &&
      look().honour && (*look().honour < 30 || rank_ >= 4)) {
    neglect_ = Neglect::kNow;
    Log("this fight is left alone until the mine explodes");
  }
  referee_->FightStarted(false, neglect_ == Neglect::kNow);
  Log("a wave at rank " + std::to_string(rank_));
}

void Player::SummonBoss() {
  if (!OpenChoices("ob_bosschoice")) throw Failure("the adventure button shows no boss choice");
  Tap("ob_bosschoice");
  See();
  referee_->Count("boss fights");
  boss_fight_start_ = frames_played();
  ++boss_fights_started_;
  referee_->FightStarted(true, neglect_ == Neglect::kNow);
  Log("summoned the bosses of rank " + std::to_string(rank_));
}

// A few frames of fighting: arrows at whatever comes, stones and fire when they are ready, repairs when
// the mine is low. Between spawns the finger goes back to the mine.
void Player::Fight() {
  if (Has("ob_manychoice") && !WaveRunning()) {
    Tap("ob_adventure");  // choices left open: close them
  }
  // Once a wave after the first promotion: quit in the middle of it and come back to it.
  if (!did_wave_restart_ && rank_ >= 1 && WaveRunning() && EnemiesOnField() >= 2) {
    bool far = true;
    for (const Thing& t : look().things) far = far && (!IsEnemy(t.kind) || t.x > 500);
    if (far && !look().ShowsText("00:59")) {
      did_wave_restart_ = true;
      Log("quit in the middle of a wave");
      Restart(false);
      Wait(31);
      See();
      if (!WaveRunning()) throw Failure("the wave did not resume after the restart");
      return;
    }
  }
  // Once a wave after the tutorial: a visit to the settings, which carry the monsters along.
  if (!did_room_check_ && did_tutorial_restart_ && WaveRunning() && EnemiesOnField() >= 3) {
    bool far = true;
    for (const Thing& t : look().things) far = far && (!IsEnemy(t.kind) || t.x > 480);
    if (far) {
      did_room_check_ = true;
      Log("a look at the settings in the middle of a wave");
      LeaveField("ob_set", "set");
      Tap("ob_storeexit");
      See();
      CheckFieldOnReturn("the settings");
      return;
    }
  }
  int used = 0;
  std::ostringstream s;
  const auto tap = [&](const char* kind) {
    s << "press " << kind << "\nframes 1\nrelease\nframes 1\n";
    used += 2;
    referee_->Taps(1);
  };
  if (neglect_ == Neglect::kNow) {
    Send("frames 12\n");
    return;
  }
  if (EnemiesOnField() == 0) {
    Send(Has("ob_mine") ? "press ob_mine\nframes 12\nrelease\nframes 1\n" : "frames 12\n");
    if (Has("ob_mine")) referee_->Taps(1);
    return;
  }
  bool stone_targets = false, fire_targets = false;
  for (const Thing& t : look().things) {
    if (!IsEnemy(t.kind)) continue;
    stone_targets = stone_targets || t.x >= 390;
    fire_targets = fire_targets || t.x >= 480;
  }
  // Its first two waves and its first boss the bot plays like a newcomer: half as many taps, and no
  // stones or fire yet.
  const bool newcomer = waves_started_ <= 2 || (boss_fight_start_ >= 0 && boss_fights_started_ == 1);
  const int tick = std::max(newcomer ? 12 : style_.tick_frames, style_.tick_frames);
  const bool stone = !newcomer && stone_targets && !Has("ob_cooltime");
  const bool fire = !newcomer && fire_targets && !Has("ob_cooltime2");
  if (style_.one_tap_a_tick) {
    tap(fire ? "ob_firego" : stone ? "ob_skill2" : "ob_skillgo");
  } else {
    tap("ob_skillgo");
    if (stone) tap("ob_skill2");
    if (fire) tap("ob_firego");
  }
  const auto hp = MineHealth(), full = MineFullHealth();
  if (style_.repairs && hp && full && look().jewels && *look().jewels >= 1 && *hp < 0.4 * *full) {
    tap("ob_minehpheal");
    referee_->Count("mine repairs");
  }
  if (used < tick) s << "frames " << tick - used << "\n";
  Send(s.str());
}

}  // namespace bot
