// An advert that runs shows in the window as the stand-in's "AD" badge over the garage, and every
// ending takes it away.
#include <cmath>

#include "platform/ads/AdsOnScreen.h"
#include "platform/app/Screen.h"
#include "platform/window/GlBackend.h"
#include "services/Advertisements.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace window_test {
namespace {

bool IsBadge(Color c) {
  const Color b = gl::Backend::kAdvertBadge;
  return std::abs(c.r - b.r) < 0.06f && std::abs(c.g - b.g) < 0.06f && std::abs(c.b - b.b) < 0.06f;
}

class AdvertWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(Open());
    EnterGarage();
    Frames(3);  // the advert manager starts and loads its first adverts
    ASSERT_TRUE(game::Advertisements::Instance);
  }

  // A point on the badge beside its text, rows from the bottom.
  static Color BadgePixel() {
    const int w = Screen::Width(), h = Screen::Height();
    const float half = std::min(w, h) * 0.18f;
    auto pixels = Pixels(int(w * 0.5f - half * 1.25f), int(h * 0.5f + half * 0.8f), 1, 1);
    return pixels.empty() ? Color{} : pixels[0];
  }
};

TEST_F(AdvertWindowTest, TheBadgeCoversTheFrameWhileAnAdvertRunsAndGoesOnEveryEnding) {
  game::Advertisements& ads = *game::Advertisements::Instance;
  struct Case {
    AdUnitKind kind;
    AdOutcome outcome;
    bool shows;
  } cases[] = {
      {AdUnitKind::Rewarded, AdOutcome::Completed, true},
      {AdUnitKind::Rewarded, AdOutcome::Skipped, true},
      {AdUnitKind::Interstitial, AdOutcome::Completed, true},
      {AdUnitKind::Rewarded, AdOutcome::FailedToPlay, false},
  };
  EXPECT_FALSE(IsBadge(BadgePixel())) << "nothing runs yet";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.kind)) + " " + std::string(Name(c.outcome)));
    // The script applies from the next load: the advert loaded now plays out first.
    ScriptedAd ad;
    ad.outcome = c.outcome;
    ad.showFrames = 6;
    ads.service().Script(c.kind, ad);
    const bool rewarded = c.kind == AdUnitKind::Rewarded;
    auto ready = [&] {  // asked of the service: the wrapper logs its interstitial answer
      return rewarded ? ads.IsRewardedRedy()
                      : ads.service().IsInterstitialReady(ads.interstitialUnit());
    };
    if (ready()) {
      rewarded ? ads.ShowRewardedAd(game::RewardType::Reward) : ads.ShowInterstitial(false);
      Frames(12);
    }
    ASSERT_TRUE(ready());
    rewarded ? ads.ShowRewardedAd(game::RewardType::Reward) : ads.ShowInterstitial(false);
    Frames(3);
    EXPECT_EQ(IsBadge(BadgePixel()), c.shows);
    Frames(10);
    EXPECT_FALSE(AdsOnScreen::Current());
    EXPECT_FALSE(IsBadge(BadgePixel())) << "the garage is back";
  }
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace window_test
