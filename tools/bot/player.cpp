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

// Drives the game through a look, decide, act loop: See fetches a fresh screen through the
// referee, Play picks the first thing that is due, and the chosen action sends commands. Decisions
// read the last screen looked at, which stays as it was until the next See, so code that acts and
// then needs the result must look again. Restart ends the process and launches it anew on the same
// save folder, with the referee called before and after to compare. Trouble of any kind found here
// is thrown as a Failure, which ends the playthrough.
constexpr long long kFramesPerMinute = rt::kFramesPerSecond * 60;
// A look reads everything the screen shows, what stands on it, and what was heard and called.
constexpr std::string_view kLook = "dump state\ndump texts\ndump instances\ndump sounds\ndump calls\n";

}  // namespace

namespace {

// The first row is also the fallback for a style name that is not in the table. Peace and tick are
// counted in frames.
constexpr Style kStyles[] = {
    // name       peace  boss   tick one   repairs
    {"default", 30 * rt::kFramesPerSecond, false, 6, false, true},
    {"waves", 0, false, 6, false, true},
    {"boss", 10 * rt::kFramesPerSecond, true, 6, false, true},
    {"casual", 30 * rt::kFramesPerSecond, false, 15, true, false},
};

}  // namespace

const Style* FindStyle(std::string_view name) {
  for (const Style& s : kStyles) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// style_ is a reference into the static table, not a copy, and it reads options_, which the class
// declares first and so sets up first.
Player::Player(Options options, Referee* referee)
    : options_(std::move(options)),
      style_(FindStyle(options_.style) ? *FindStyle(options_.style) : kStyles[0]),
      referee_(referee) {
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
  // The digest takes in the line whether or not a transcript is asked for, so it does not depend
  // on that option, but rewording a log line changes it. The bytes are read as unsigned so that
  // Korean or other non-ASCII text would not be sign-extended into the high bits.
  for (unsigned char c : line) {  // the bot's own decisions belong to the playthrough as much as the game's answers
    digest_ ^= c;
    digest_ *= 1099511628211ull;
  }
}

void Player::Send(std::string_view commands) {
  if (commands.starts_with("dump") || commands.find("\ndump") != std::string_view::npos) {
    throw Failure("the player asked for a dump of its own; it sees only through See()");
  }
  game_.Send(commands);
}

// The five answers are read in the order in which kLook asks for them; a dump added or moved there
// must be matched here and in the ReadLook call.
const Screen& Player::See() {
  game_.Send(kLook);
  std::string lines[5];
  for (std::string& line : lines) line = game_.ReadLine();
  referee_->Observe(ReadLook(lines[0], lines[1], lines[2], lines[3], lines[4]));
  // Moments the screen shows: a boss defeated, a mine blown up.
  for (const Thing* banner : look().All("ob_bosskillend")) {
    // A banner stays up over several looks, so only an id above the last one counts: if id 812
    // shows in three looks, the boss is counted once. This relies on later banners having higher
    // ids within a run, and Launch sets the mark back to 0 for a new process.
    if (banner->id > last_boss_banner_) {
      last_boss_banner_ = banner->id;
      boss_beaten_ = true;
      referee_->Event("boss " + std::to_string(rank_) + " defeated");
      Log("boss defeated");
    }
  }
  for (const Thing* blast : look().All("ob_mineexplodeend")) {
    if (blast->id > last_blast_) {
      last_blast_ = blast->id;
      referee_->Count("mine explosions");
      referee_->Event("mine exploded");
      // The log line reads neglect_ before the next line ends the neglect, after which taps and
      // repairs start again.
      Log(neglect_ == Neglect::kNow ? "the mine exploded in the fight left alone" : "the mine exploded");
      if (neglect_ == Neglect::kNow) neglect_ = Neglect::kDone;
    }
  }
  // Checked after the moments above, so a last explosion or victory is still recorded before the
  // run fails. With a limit of 10 minutes the first look past 18000 frames throws.
  if (options_.max_minutes > 0 && frames_played() > options_.max_minutes * kFramesPerMinute) {
    throw Failure("rank " + std::to_string(options_.until_level) + " not reached in " +
                  std::to_string(options_.max_minutes) + " minutes of play (rank " + std::to_string(rank_) + ")");
  }
  return look();
}

void Player::Wait(int frames) {
  if (frames > 0) Send("frames " + std::to_string(frames) + "\n");
}

// The check is against the last look, not the live game, so a button that has just appeared needs
// a See first. A tap takes two frames, one pressed and one released.
void Player::Tap(std::string_view kind) {
  if (!Has(kind)) throw Failure("the bot looked for " + std::string(kind) + " in " + look().room + " and it is not there");
  Send("press " + std::string(kind) + "\nframes 1\nrelease\nframes 1\n");
  referee_->Taps(1);
}

void Player::TapAt(double x, double y) {
  std::ostringstream s;
  s << "press " << x << " " << y << "\nframes 1\nrelease\nframes 1\n";
  Send(s.str());
  referee_->Taps(1);
}

void Player::Launch() {
  // Each run has its own seed, yet the whole playthrough can be repeated: with --seed 1 the third
  // run gets 3. Restart must therefore raise restarts_ before it calls Launch.
  const std::uint64_t seed = options_.seed + static_cast<std::uint64_t>(restarts_);
  if (commands_) commands_ << "# run " << restarts_ + 1 << ": --seed " << seed << "\n";
  game_.Start(options_.game, options_.save_dir, seed);
  referee_->NewRun();
  last_boss_banner_ = last_blast_ = 0;
  PassTitle();
}

// The title: the logo fades, the prompt pulses, one touch and the cover leads to the field.
void Player::PassTitle() {
  See();
  if (look().room != "r_title") throw Failure("the game did not start on its title but in " + look().room);
  for (int tries = 0; !Has("ob_startalarmback"); ++tries) {
    if (tries > 40) throw Failure("the title never took the start touch");
    Wait(10);
    See();
    if (Has("ob_startalarm")) {
      TapAt(480, 300);
      See();
    }
  }
  // Single frames here, so that the field is looked at as soon as it appears and little has moved
  // before Restart compares it with what was noted.
  for (int frames = 0; look().room == "r_title"; ++frames) {
    if (frames > 120) throw Failure("the title never led to the field");
    Wait(1);
    See();
  }
  if (look().room != "r_korea") throw Failure("the title led to " + look().room + ", not to the field");
}

void Player::Play() {
  Launch();
  Log("a new game on an empty save folder (" + style_.name + " play)");
  economy_until_ = frames_played() + style_.peace_frames;
  // The order of the tests is the order of importance: lessons, then fights, then promotion,
  // visits and shopping, and digging when nothing else is due. After an action the loop starts
  // over with a new look, because the old screen may no longer hold.
  for (;;) {
    if (rank_ >= options_.until_level && (options_.until_level < 9 || posted_)) break;
    See();
    if (look().room != "r_korea") {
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
      // No peace at all still leaves one stretch of digging and frogs before the next fight.
      economy_until_ = frames_played() + std::max(style_.peace_frames, 1);
      // Fight reads a start of 0 or more as a boss fight. Left set after the first boss, it would
      // keep the bot at the slow newcomer pace in the waves that follow.
      boss_fight_start_ = -1;
      referee_->FightEnded();
    }
    // The first pass with neither a lesson nor a fight on the field counts as the end of the
    // tutorial.
    if (!did_tutorial_restart_) {
      did_tutorial_restart_ = true;
      Log("the tutorial is over: quit and start the game again");
      Restart(false);
      continue;
    }
    const Thing* trade = look().First("ob_trade");
    if (trade && trade->frame == 1 && rank_ < 9) {
      Promote();
      continue;
    }
    if (rank_ >= 9 && !posted_) {
      PostScore();
      continue;
    }
    const Thing* badge = look().First("ob_achivement");
    // A badge on frame 1 is followed as soon as next_book_ comes; otherwise the bot goes three
    // minutes later anyway. With next_book_ at 9000 that means frame 9000 or frame 14400.
    if (frames_played() >= next_book_ && badge && (badge->frame == 1 || frames_played() >= next_book_ + 3 * kFramesPerMinute)) {
      VisitBook();
      continue;
    }
    if (!store_seen_) {
      VisitStore();
      continue;
    }
    // Stays at 1e300, more than any purse, when all is sold out or blocked, so the visit below is
    // not made for nothing.
    double cheapest = 1e300;
    for (const auto& [button, price] : store_prices_) {
      const bool blocked = button == "ob_upcoin" && mineral_blocked_at_mine_level_ >= 0;
      if (price && !blocked) cheapest = std::min(cheapest, *price);
    }
    if (look().frog_money && *look().frog_money >= cheapest) {
      VisitStore();
      continue;
    }
    if (look().jewels && *look().jewels < 12 && frames_played() >= next_ad_) {
      WatchAd();
      continue;
    }
    // A negative price means the ghost has not been asked yet, so that visit does not wait for
    // jewels. Later, 30 jewels are enough while the broom is still to be bought, but afterwards it
    // takes 45.
    if (promotion_price_ < 0 || (frames_played() >= next_trade_ && look().jewels &&
                                 ((!broom_bought_ && *look().jewels >= 25) || *look().jewels >= 45))) {
      VisitTrade();
      continue;
    }
    if (frames_played() >= economy_until_) {
      // Outside boss farming a boss waits until honour reaches 60 percent of the promotion price:
      // at a price of 100, honour 59 brings another wave and 60 the boss. Farming drops that
      // threshold but still needs a known price.
      const bool boss_due = (!boss_beaten_ || style_.boss_farming) && rank_ < 9 && promotion_price_ > 0 && look().honour &&
                            (style_.boss_farming || *look().honour >= 0.6 * promotion_price_);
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

// Before the field goes away: the referee notes what stands on it, and the record, one frame apart.
void Player::NoteFieldBeforeLeaving() {
  Wait(1);
  See();
  referee_->NoteFieldBeforeLeaving();
}

void Player::CheckFieldOnReturn(const std::string& after) {
  if (const auto line = referee_->CheckFieldOnReturn(after)) Log(*line);
}

void Player::Restart(bool kill) {
  NoteFieldBeforeLeaving();
  // The look after the sync waits for answers to commands sent behind it, so the game has got past
  // the sync before it is ended, which matters most for a kill.
  Send("sync\n");
  See();
  if (kill) {
    if (!game_.Kill()) throw Failure("SIGKILL did not end the game");
    Log("killed the game with SIGKILL");
  } else {
    const int status = game_.Quit();
    if (status != 0) throw Failure("the game quit with status " + std::to_string(status));
  }
  ++restarts_;
  // The referee gets the save folder while no game is running on it; after Launch the new process
  // may already have changed it.
  referee_->GameEnded(options_.save_dir, kill);
  Launch();
  Log(std::string(kill ? "started again after the kill" : "started again") + " (run " + std::to_string(restarts_ + 1) + ")");
  referee_->CheckRelaunched();
  CheckFieldOnReturn(kill ? "the kill" : "the restart");
}

}  // namespace bot
