// What a garage entry opens: the interstitial gate, the bank advisor, the prompts of the schedule,
// premium, and the work before the first frame (music, consent, the rewarded button).
#include <gtest/gtest.h>

#include "core/CloudSaving.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "garage/InSceneAds.h"
#include "platform/audio/AudioSource.h"
#include "services/Advertisements.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

// Starts from a store whose first run is over, with car 010 owned and current. Tests then choose
// an entry by its stored count, or set the advert clock by hand and enter the garage a second
// time.
class GarageEntryTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010"}, {"020", 1200}});
    // With the first run marked as done the garage writes no starting keys, so the current car and
    // its ownership have to be stored here.
    Saved::Set(keys::GameStatus, 1);
    Saved::Set(keys::CurrentCarID, std::string("010"));
    Saved::Set(keys::CarOwned("010"), 1);
  }
  // A first entry, then time in the garage as if the player drove for that long.
  MainGarageManager& OpenAndWait(float seconds) {
    Open();
    Runtime::RunFrames(30, kFrame);  // the advert service loads its interstitial
    // Set after the frames, because the clock also runs during them and would otherwise be ahead
    // of the asked value.
    TheManager::noAdTime = seconds;
    return *MainGarageManager::Instance;
  }
  // Counts requests to show an advert, not adverts that finished. The journal belongs to the
  // advert service, so the garage must have been opened first.
  static int Shown() {
    int shown = 0;
    for (const AdRecord& r : Advertisements::Instance->service().Journal())
      if (r.event == AdEvent::ShowRequested) ++shown;
    return shown;
  }
};

TEST_F(GarageEntryTest, SecondEntryAfterAMinuteShowsAnInterstitialAndTheBankAdvisor) {
  OpenAndWait(61);
  // Checked first so that a missing showing below cannot be blamed on an advert that had not
  // loaded.
  ASSERT_TRUE(Advertisements::Instance->IsInterstitialRedy());
  MainGarageManager& mg = Reenter();
  EXPECT_EQ(TheManager::mainGarageOpenedCount, 2);
  EXPECT_TRUE(Log::Contains("Analytics InterstitialRequest where:mainGarageManagerAwake"));
  EXPECT_EQ(Shown(), 1);
  EXPECT_LT(TheManager::noAdTime, 1.0f) << "reset by the showing";
  EXPECT_FALSE(mg.fadeStart->activeSelf());
  EXPECT_TRUE(mg.fadeLoading->activeSelf());
  EXPECT_TRUE(mg.bankAdvisorParent->activeSelf());
  EXPECT_FALSE(mg.askRewardedParent->activeSelf());
}

TEST_F(GarageEntryTest, InterstitialGateStaysClosed) {
  struct Case {
    const char* why;
    float waited;
    int removeAds;
  };
  // Each case closes the gate for one reason: 59 seconds is just short of the minute with adverts
  // allowed, while 500 is well past it with adverts removed.
  const Case cases[] = {{"under a minute", 59, 0}, {"adverts removed", 500, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Saved::Set(keys::RemoveAds, c.removeAds);
    OpenAndWait(c.waited);
    // Drops what the first entry logged, so the search covers the second entry alone.
    Log::Clear();
    Reenter();
    EXPECT_FALSE(Log::Contains("InterstitialRequest"));
    EXPECT_EQ(Shown(), 0);
    // The entry count and the advert clock live in TheManager, not in the scene, so the next case
    // needs them cleared to count as a new launch. The store is kept; RemoveAds is rewritten on
    // each pass.
    Runtime::Reset();
    TheManager::ResetForTests();
    assets_.Use();
  }
}

TEST_F(GarageEntryTest, FirstEntryOfALaunchNeverShowsOne) {
  // Far beyond the minute, so only being the first entry can keep the advert away.
  TheManager::noAdTime = 1000;
  Open();
  EXPECT_FALSE(Log::Contains("InterstitialRequest"));
}

TEST_F(GarageEntryTest, ThirdStartOpensTheRatingPromptOverAnUnblurredBackdrop) {
  // The prompt is chosen by the count as stored, 3, and the entry then saves 4.
  Saved::Set(keys::MainGarageOpenedNew, 3);
  MainGarageManager& mg = Open();
  EXPECT_TRUE(mg.askForEnyingParent->activeSelf());
  ASSERT_TRUE(mg.blurEffect);
  EXPECT_TRUE(mg.blurEffect->enabled());
  EXPECT_FLOAT_EQ(mg.blurEffect->blurSize, 0);
  EXPECT_TRUE(mg.instaFollowButton->activeSelf()) << "not followed, online";
  EXPECT_EQ(Saved::Get(keys::MainGarageOpenedNew), 4);
}

TEST_F(GarageEntryTest, FifthStartAsksForPremiumAndHidesTheBankAdvisor) {
  Saved::Set(keys::MainGarageOpenedNew, 5);
  MainGarageManager& mg = Open();
  EXPECT_TRUE(mg.askForPremiumParent->activeSelf());
  EXPECT_FALSE(mg.bankAdvisorParent->activeSelf());
  EXPECT_EQ(Saved::Get(keys::AskedPremium), 1);
}

TEST_F(GarageEntryTest, PremiumPlayerSeesTheMarkAndLosesTheNonPremiumObjects) {
  Saved::Set(keys::Premium, 1);
  // The same count that opens the premium prompt in the test above, so premium alone accounts for
  // its absence.
  Saved::Set(keys::MainGarageOpenedNew, 5);
  MainGarageManager& mg = Open();
  EXPECT_TRUE(TheManager::premium);
  EXPECT_FALSE(mg.premiumButtonMain->activeSelf());
  EXPECT_TRUE(mg.premiumEnabledMain->activeSelf());
  // The object is destroyed but its slot stays: the list keeps its size and the entry reads as
  // null, so code walking the list must test each entry.
  ASSERT_EQ(mg.premiumObjects.size(), 1u);
  EXPECT_FALSE(mg.premiumObjects[0]);
  EXPECT_FALSE(mg.askForPremiumParent->activeSelf()) << "the prompt keeps itself closed";
  EXPECT_EQ(Saved::Get(keys::AskedPremium), 0);
}

TEST_F(GarageEntryTest, BeforeTheFirstFrameMusicConsentAndTheRewardedButton) {
  MainGarageManager& mg = Open();
  EXPECT_FALSE(mg.rewardedVideoButtonObject->activeSelf());
  EXPECT_FALSE(mg.renderedTextureObject->activeSelf());
  EXPECT_TRUE(mg.consent.started());
  ASSERT_TRUE(CloudSaving::Instance);
  EXPECT_EQ(CloudSaving::Instance->carsLenght, 2);
  EXPECT_EQ(CloudSaving::Instance->carIDs, (std::vector<std::string>{"010", "020"}));
  EXPECT_TRUE(InSceneAds::Service().hasCamera());

  // Game time adds up over the three runs: at 0.3 seconds the intro plays and consent is answered,
  // at 4.3 the looping clip has taken over, and at 6.3 the rewarded button, hidden at the start,
  // is visible.
  Runtime::RunSeconds(0.3f, kFrame);
  EXPECT_EQ(mg.backgroundMusicSource->clip, mg.intro);
  EXPECT_TRUE(mg.backgroundMusicSource->isPlaying());
  // An unanswered consent reads as false here, so both no answer and a refusal fail the check.
  EXPECT_TRUE(Advertisements::Instance->service().consent().value_or(false)) << "consent answered";
  EXPECT_EQ(InSceneAds::Banners().consentString(), mg.consent.ConsentString());

  Runtime::RunSeconds(4.0f, kFrame);
  EXPECT_EQ(mg.backgroundMusicSource->clip, mg.loop);
  EXPECT_TRUE(mg.backgroundMusicSource->loop);
  Runtime::RunSeconds(2.0f, kFrame);
  EXPECT_TRUE(mg.rewardedVideoButtonObject->activeSelf());
}

TEST_F(GarageEntryTest, AdvertClockRunsInTheGarage) {
  Open();
  // Measured as a difference, since the clock need not be at zero once the garage is open. The
  // tolerance leaves room for time advancing in whole frames.
  const float before = TheManager::noAdTime;
  Runtime::RunSeconds(2.0f, kFrame);
  EXPECT_NEAR(TheManager::noAdTime - before, 2.0f, 0.05f);
}

}  // namespace game::tests
