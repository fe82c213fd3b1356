// The advertising controller `o_control`, with its interstitial cadence and its answers, and the
// rewarded-video card `o_rewardad` with its button `ob_adgo`.
#include <memory>

#include "common/kinds.h"
#include "common/strip.h"
#include "common/widgets.h"
#include "services/services.h"
#include "services/services_kinds.h"
#include "state/game_state.h"
#include "state/sound.h"

namespace frog {

namespace {

constexpr double kInterstitialEvery = 5400;  // frames between due moments
constexpr double kBannerSizeType = 1;
constexpr double kAdGoDx = 392;
constexpr int kShowsPerPress = 3;

class AdControl : public rt::Instance {
 public:
  void OnCreate() override {
    const ServiceSettings& s = BuildSettings();
    ads_app_id = s.ads_app_id;
    banner_id = s.banner_id;
    interstitial_id = s.interstitial_id;
    rewarded_id = s.rewarded_id;
    AdService& ads = ServicesOf(world()).ads();
    ads.Initialise(interstitial_id, ads_app_id);
    ads.RequestInterstitial();
    interstitial_loaded = 0;
    ads.RequestRewarded(rewarded_id);
    interstitial = 0;
    ads.AddBanner(banner_id, kBannerSizeType);
  }
  // A due moment shows the interstitial that is ready, or asks for one: so with prompt answers every
  // second due moment shows one.
  void OnStep() override {
    if (interstitial != 0) return;
    AdService& ads = ServicesOf(world()).ads();
    if (interstitial_loaded == 1) {
      ads.ShowInterstitial();
      interstitial_loaded = 0;
    } else {
      ads.RequestInterstitial();
    }
    interstitial = 1;
    SetTimer(0, kInterstitialEvery);
  }
  void OnTimer(int n) override {
    if (n == 0) interstitial = 0;
  }
  void OnServiceAnswer(const rt::ServiceAnswer& answer) override {
    if (answer.service != kAdsService || answer.Number("id") != kOurAdsSender) return;
    const std::string_view type = answer.Text("type");
    const bool loaded = answer.Number("loaded") == 1.0;
    AdService& ads = ServicesOf(world()).ads();
    if (type == "banner_load") {
      if (loaded) ads.MoveBanner(0, 0);
    } else if (type == "interstitial_load") {
      if (loaded) interstitial_loaded = 1;
    } else if (type == "rewardedvideo_watched") {
      gs.jew += answer.Number("amount").value_or(0);
    } else if (type == "rewardedvideo_adclosed") {
      ads.RequestRewarded(rewarded_id);
    }
  }
  void DumpValues(rt::NamedValues& out) const override {
    out.insert(out.end(), {{"ads_app_id", ads_app_id},
                           {"banner_id", banner_id},
                           {"interstitial_id", interstitial_id},
                           {"rewarded_id", rewarded_id},
                           {"interstitial_loaded", interstitial_loaded},
                           {"interstitial", interstitial}});
  }

  double ads_app_id = 0, banner_id = 0, interstitial_id = 0, rewarded_id = 0;
  double interstitial_loaded = 0;
  double interstitial = 0;
};

// A card on the strip that only looks pressed: the rewarded-video card and the ranking card.
class StripCard : public StripMember<Button> {
 public:
  explicit StripCard(double slot_dx) : slot_dx_(slot_dx) {}
  void OnCreate() override {
    Button::OnCreate();
    TakeSlot(slot_dx_, kCardDy);
  }
  void OnPressOn() override {
    Sfx(world(), "button");
    ShowPressed();
  }

 private:
  double slot_dx_;
};

// Asks three times to show a video and to load the next one, without looking whether one is ready: the
// service shows at most the one it has.
class AdGo : public StripMember<> {
 public:
  void OnCreate() override { TakeSlot(kAdGoDx, kButtonDy); }
  void OnStep() override {
    StripMember::OnStep();
    if (!world().PressedOnThisFrame(*this)) return;
    AdService& ads = ServicesOf(world()).ads();
    for (int i = 0; i < kShowsPerPress; ++i) {
      ads.ShowRewarded();
      ads.RequestRewarded(BuildSettings().rewarded_id);
    }
  }
};

}  // namespace

std::unique_ptr<rt::Instance> MakeAdControl(int) { return std::make_unique<AdControl>(); }
std::unique_ptr<rt::Instance> MakeStripCard(int slot_dx) { return std::make_unique<StripCard>(slot_dx); }
std::unique_ptr<rt::Instance> MakeAdGo(int) { return std::make_unique<AdGo>(); }

}  // namespace frog
