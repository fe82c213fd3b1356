// The bot away from the field: the trade screen, the store, the book and the ranking page.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "bot/amounts.h"
#include "bot/player.h"
#include "runtime/view.h"

namespace bot {

namespace {

constexpr long long kMinute = rt::kFramesPerSecond * 60;

struct Card {
  const char* background;
  const char* button;
  const char* name;
  const char* level;  // the record's value the card raises: for the referee's check, never read here
};
// The store's strip, left to right.
constexpr Card kStoreCards[] = {
    {"ob_storesitem", "ob_buym", "mine", "mineindex"},
    {"ob_storesiteco", "ob_upcoin", "mineral", "upcoin"},
    {"ob_storesiteax", "ob_buyax", "axe", "axeindex"},
    {"ob_arrowback", "ob_uparrow", "arrow", "uparrow"},
    {"ob_fireback", "ob_upfire", "fire", "firedamage"},
    {"ob_stoneback", "ob_upstone", "stone", "upstone"},
    {"ob_uparrownumberback", "ob_uparrownumber", "arrow count", "uparrownumber"},
};

// The newest instance of any of the kinds; a notice newer than it came from the touch after.
long long Newest(const Screen& s, std::initializer_list<std::string_view> kinds) {
  long long id = 0;
  for (const Thing& t : s.things) {
    for (std::string_view k : kinds) {
      if (t.kind == k) id = std::max(id, t.id);
    }
  }
  return id;
}
constexpr const char* kAchievementCards[] = {"ob_mineralachive", "ob_killer",          "ob_partytimeachive",
                                             "ob_frogaddachive", "ob_frogsing",        "ob_sugarpotatoachive",
                                             "ob_minehpachive"};

bool Red(const Text& t) { return t.color[0] == 255 && t.color[1] == 0 && t.color[2] == 0; }

std::string Money(double v) {
  std::ostringstream s;
  s.precision(15);
  s << v;
  return s.str();
}

}  // namespace

void Player::LeaveField(std::string_view button, std::string_view room) {
  NoteFieldBeforeLeaving();
  Tap(button);
  See();
  if (look().room != room) throw Failure("the " + std::string(button) + " button led to " + look().room + ", not " + std::string(room));
  // Away from the field its files hold what stood there in its last frame.
  Send("sync\n");
  See();
  referee_->FieldAway(options_.save_dir);
}

void Player::BackToField() {
  if (look().room == "trade" && Has("ob_tutorial1")) {
    // The tutorial brought the player here for a dance ticket; it leads back by itself.
    Log("tutorial: a dance ticket on the trade screen");
    referee_->First("tutorial: 300 leaves gathered");
    Tap("ob_danceprice");
    Wait(3);
    return;
  }
  if (look().room == "r_store" && Has("ob_tutorialstore5")) {
    Tap("ob_tutorialstore5");
    return;
  }
  Log("back to the field from " + look().room);
  Tap(look().room == "book" ? "ob_back4" : "ob_storeexit");
  See();
  if (look().room == "r_store") Tap("ob_storeexit");
  See();
  CheckFieldOnReturn("a visit to " + referee_->previous_screen().room);
}

// Drags the strip until the kind stands on the left of the screen, as a finger would: at most 700 px a drag,
// along the top, above the cards.
bool Player::BringIntoView(std::string_view kind) {
  for (int tries = 0; tries < 8; ++tries) {
    const Thing* t = look().First(kind);
    if (!t) return false;
    if (t->x >= -60 && t->x <= 600) return true;  // the first card stands at -26 at the left end
    const double delta = std::clamp(300 - t->x, -700.0, 700.0);
    const double start = delta < 0 ? 860 : 100, y = 84;
    std::ostringstream s;
    s << "press " << start << " " << y << "\nframes 1\n";
    const int steps = static_cast<int>(std::ceil(std::fabs(delta) / 50));
    for (int i = 1; i <= steps; ++i) s << "move " << start + delta * i / steps << " " << y << "\nframes 1\n";
    s << "release\nframes 12\n";
    Send(s.str());
    See();
  }
  return false;
}

// The price under a store card: a price, or none for a card sold out; nothing when the card cannot be read.
std::optional<std::optional<double>> Player::StorePrice(std::string_view card) const {
  const Thing* bg = look().First(card);
  const Thing* anchor = look().First("ob_buysys");
  if (!bg || !anchor) return std::nullopt;
  for (const Text& t : look().texts) {
    if (t.font != "f_price" || std::fabs(t.y - (anchor->y + 260)) > 3 || t.x < bg->x + 100 || t.x > bg->x + 190) continue;
    const std::optional<double> amount = ParseAmount(t.text);
    return amount;  // "매진" reads as no amount: sold out
  }
  return std::optional<double>{};  // no price shown: sold out
}

void Player::VisitStore() {
  LeaveField("ob_store", "r_store");
  Log("the store");
  Shop();
  Tap("ob_storeexit");
  See();
  CheckFieldOnReturn("the store");
}

// Reads every card's price, then buys the cheapest upgrade the frog money covers, again and again.
void Player::Shop() {
  for (int i = 0; i < 4 && Has("ob_tutorialstore5"); ++i) {
    Log("tutorial: the store's page");
    Tap("ob_tutorialstore5");
    Wait(2);
    See();
  }
  for (const Card& c : kStoreCards) {
    if (!BringIntoView(c.background)) throw Failure(std::string("the store shows no ") + c.background);
    if (auto price = StorePrice(c.background)) store_prices_[c.button] = *price;
  }
  store_seen_ = true;
  std::set<std::string> refused;
  for (int bought = 0; bought < 60; ++bought) {
    const Card* best = nullptr;
    double best_price = 0;
    for (const Card& c : kStoreCards) {
      const auto& price = store_prices_[c.button];
      const bool blocked = std::string_view(c.button) == "ob_upcoin" && mineral_blocked_at_mine_level_ >= 0;
      if (!price || blocked || refused.count(c.button) || !look().frog_money || *price > *look().frog_money) continue;
      if (!best || *price < best_price) {
        best = &c;
        best_price = *price;
      }
    }
    if (!best) break;
    if (!BringIntoView(best->background) || !Has(best->button)) {
      store_prices_[best->button] = std::nullopt;
      continue;
    }
    const long long last_notice = Newest(look(), {"ob_moneyneedalarm", "ob_mineupcoinupalarm", "ob_buyend"});
    Tap(best->button);
    See();
    bool refused_now = false, bought_now = false;
    for (const Thing& t : look().things) {
      if (t.id <= last_notice) continue;
      bought_now = bought_now || t.kind == "ob_buyend";
      if (t.kind == "ob_mineupcoinupalarm") {
        mineral_blocked_at_mine_level_ = 1;
        refused_now = true;
        Log("the mineral upgrade waits for a better mine");
      } else if (t.kind == "ob_moneyneedalarm") {
        refused_now = true;
      }
    }
    if (refused_now || !bought_now) {
      // Refused, or a button of a sold-out card that went away silently: nothing may have been taken.
      referee_->Refused(best->name);
      refused.insert(best->button);
      continue;
    }
    referee_->Purchase(best->name, best_price, best->level);
    Log(std::string("bought the ") + best->name + " upgrade for " + Money(best_price));
    referee_->Event(std::string("bought ") + best->name);
    referee_->Count(std::string("upgrades: ") + best->name);
    if (std::string_view(best->button) == "ob_buym") mineral_blocked_at_mine_level_ = -1;
    if (auto price = StorePrice(best->background)) store_prices_[best->button] = *price;
  }
  std::optional<double> cheapest;
  for (const auto& [button, price] : store_prices_) {
    if (price && (!cheapest || *price < *cheapest)) cheapest = *price;
  }
  referee_->CheapestUpgrade(cheapest);
}

namespace {

// The reward a card's texts name: frog money ("1만원"), jewels ("보석10개") or dance tickets ("1개 보너스!").
struct CardReward {
  const char* currency;
  double amount;
};

std::optional<CardReward> RewardOf(const std::string& text) {
  const auto amount = ParseAmount(text);
  if (!amount) return std::nullopt;
  if (text.find("보석") != std::string::npos) return CardReward{"jew", *amount};
  if (text.find("보너스") != std::string::npos) return CardReward{"danc", *amount};
  if (text.ends_with("원")) return CardReward{"frogmoney", *amount};
  return std::nullopt;
}

}  // namespace

std::optional<std::pair<std::string, double>> Player::CardRewardText(std::string_view card) const {
  const Thing* c = look().First(card);
  const Thing* anchor = look().First("ob_buysys");
  if (!c || !anchor) return std::nullopt;
  for (const Text& t : look().texts) {
    const bool on_card = t.x >= c->x + 90 && t.x <= c->x + 290;
    const bool on_line = std::fabs(t.y - (anchor->y + 247)) <= 4 || std::fabs(t.y - (anchor->y + 303)) <= 4;
    if (!on_card || !on_line) continue;
    if (const auto r = RewardOf(t.text)) return std::make_pair(std::string(r->currency), r->amount);
  }
  return std::nullopt;
}

// A tier or repeat is ready when its card's texts turn red.
bool Player::CardClaimable(std::string_view card) const {
  const Thing* c = look().First(card);
  const Thing* anchor = look().First("ob_buysys");
  if (!c || !anchor) return false;
  for (const Text& t : look().texts) {
    const bool on_card = t.x >= c->x + 90 && t.x <= c->x + 290;
    const bool on_line = std::fabs(t.y - (anchor->y + 247)) <= 4 || std::fabs(t.y - (anchor->y + 303)) <= 4;
    if (on_card && on_line && Red(t)) return true;
  }
  return false;
}

void Player::VisitBook() {
  next_book_ = frames_played() + 2 * kMinute;
  LeaveField("ob_achivement", "book");
  Log("the book's achievements");
  Tap("ob_book");
  See();
  for (const char* card : kAchievementCards) {
    if (!BringIntoView(card)) throw Failure(std::string("the achievement page shows no ") + card);
    for (int claims = 0; claims < 40 && CardClaimable(card); ++claims) {
      const auto reward = CardRewardText(card);
      if (!reward) throw Failure(std::string("the red card ") + card + " names no reward");
      const long long last_notice = Newest(look(), {"ob_achivegetalarm"});
      Tap(card);
      See();
      if (Newest(look(), {"ob_achivegetalarm"}) <= last_notice) {
        throw Failure(std::string("a touch on the red card ") + card + " showed no reward notice");
      }
      referee_->Reward(std::string("the card ") + card, reward->first.c_str(), reward->second);
      Log(std::string("claimed ") + card);
      referee_->Count("achievement claims");
      referee_->Count(std::string("claims: ") + card);
      referee_->Event(std::string("claimed ") + card);
    }
  }
  Tap("ob_back4");
  See();
  Shop();
  Tap("ob_storeexit");
  See();
  CheckFieldOnReturn("the book");
}

// The ghost names the honour the next rank costs.
void Player::ReadPromotionPrice() {
  for (const Text& t : look().texts) {
    if (std::fabs(t.x - 700) < 2 && std::fabs(t.y - 130) < 2 && t.text.find("킬") != std::string::npos) {
      if (auto p = ParseAmount(t.text)) promotion_price_ = *p;
    }
  }
}

void Player::TradeShopping() {
  if (!look().jewels) return;
  double jewels = *look().jewels;
  const Thing* broom = look().First("ob_broomprice");
  if (broom && broom->opacity > 0.5 && jewels >= 5 + kJewelReserve) {
    Tap("ob_broomprice");
    jewels -= 5;
    broom_bought_ = true;
    Log("bought the broom");
    referee_->Event("bought the broom");
  } else if (broom && broom->opacity <= 0.5) {
    broom_bought_ = true;
  }
  for (int i = 0; i < 2 && jewels >= 3 + kJewelReserve + 20; ++i) {
    Tap("ob_danceprice");
    jewels -= 3;
    referee_->Count("dance tickets bought");
    Log("bought a dance ticket");
  }
  See();
}

void Player::VisitTrade() {
  next_trade_ = frames_played() + 3 * kMinute;
  LeaveField("ob_trade", "trade");
  ReadPromotionPrice();
  TradeShopping();
  Tap("ob_storeexit");
  See();
  CheckFieldOnReturn("the trade screen");
}

void Player::Promote() {
  LeaveField("ob_trade", "trade");
  ReadPromotionPrice();
  if (promotion_price_ <= 0) throw Failure("the ghost names no price for the next rank");
  Tap("ob_ghost");
  See();
  if (!Has("ob_levelupsys")) throw Failure("the lit trade button led to a ghost who did not promote");
  ++rank_;
  boss_beaten_ = false;
  referee_->Promotion(promotion_price_, rank_);
  Log("promoted to rank " + std::to_string(rank_));
  referee_->Promoted(rank_);
  Wait(130);
  See();
  promotion_price_ = -1;
  ReadPromotionPrice();
  TradeShopping();
  Tap("ob_storeexit");
  See();
  CheckFieldOnReturn("a promotion");
  if (rank_ < options_.until_level || options_.until_level == 9) {
    const bool kill = !did_kill_;
    did_kill_ = true;
    Log(kill ? "promoted: kill the game and start it again" : "promoted: quit and start the game again");
    Restart(kill);
  }
}

void Player::WatchAd() {
  next_ad_ = frames_played() + 3 * kMinute;
  LeaveField("ob_trophy", "google");
  Tap("ob_adgo");
  See();
  bool shown = false;
  for (const Json& call : look().calls) shown = shown || call.value("op", "") == "show_rewarded";
  if (!shown) throw Failure("the video button asked the advertising service for no video");
  // The service grants the video's reward; the bot plays the service, so it knows what was granted.
  constexpr double kVideoJewels = 5;
  Send("answer ads {\"id\":9817,\"type\":\"rewardedvideo_watched\",\"amount\":5}\nframes 2\n"
       "answer ads {\"id\":9817,\"type\":\"rewardedvideo_adclosed\"}\nframes 2\n");
  See();
  referee_->Reward("a rewarded video", "jew", kVideoJewels);
  Log("watched a rewarded video");
  referee_->Count("rewarded videos");
  Tap("ob_storeexit");
  See();
  CheckFieldOnReturn("the ranking page");
}

// At the top rank: log in, post the play time, and see that what was posted is what the card shows.
void Player::PostScore() {
  LeaveField("ob_trophy", "google");
  const Thing* anchor = look().First("ob_buysys");
  const Text* shown = anchor ? look().TextNear(anchor->x + 100, anchor->y + 210, 2, "f_price") : nullptr;
  if (!shown) throw Failure("the ranking card shows no play time");
  const double score = ParseAmount(shown->text).value_or(-1);
  Tap("ob_rankgo");
  See();
  bool login = false;
  for (const Json& call : look().calls) login = login || call.value("op", "") == "login";
  if (login) {
    Send("answer leaderboard login\nframes 2\n");
    See();
    Tap("ob_rankgo");
    See();
  }
  bool posted = false;
  for (const Json& call : look().calls) {
    if (call.value("op", "") != "post_score") continue;
    const Json& args = call["args"];
    if (!args.is_array() || args.empty() || !args.back().is_number() || args.back().get<double>() != score) {
      throw Failure("the posted score " + call.dump() + " is not the " + shown->text + " the card shows");
    }
    posted = true;
  }
  if (!posted) throw Failure("the ranking button posted nothing at the top rank");
  posted_ = true;
  Log("posted the play time " + shown->text + " s to the leaderboard");
  referee_->Event("posted the play time");
  Tap("ob_storeexit");
  See();
  CheckFieldOnReturn("the ranking page");
}

}  // namespace bot
