#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/runtime/Runtime.h"
#include "services/Advertisements.h"
#include "services/AnalyticsManager.h"
#include "tests/services/ServicesTest.h"

namespace game::tests {
namespace {

class AdvertisementsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    analytics = Spawn<AnalyticsManager>("Analytics");
    ads = Spawn<Advertisements>("Ads");
  }
  int Count(AdEvent event, AdUnitKind unit) {
    int n = 0;
    for (const AdRecord& r : ads->service().Journal()) n += r.event == event && r.unit == unit;
    return n;
  }
  Ref<AnalyticsManager> analytics;
  Ref<Advertisements> ads;
};

TEST_F(AdvertisementsTest, LoadsBothKindsAtStartAndReportsReadiness) {
  ASSERT_EQ(Advertisements::Instance, ads);
  EXPECT_FALSE(ads->IsInterstitialRedy());
  EXPECT_TRUE(Log::Contains("InterReady : False"));
  Runtime::RunFrames(3);
  EXPECT_TRUE(ads->IsInterstitialRedy());
  EXPECT_TRUE(ads->IsRewardedRedy());
  EXPECT_EQ(Log::Count("InterReady : True"), 1);
  EXPECT_EQ(Log::Lines().back().level, LogLevel::Error);
}

TEST_F(AdvertisementsTest, ShowingWithoutALoadedInterstitialOnlyAsksForOne) {
  ScriptedAd noFill;
  noFill.outcome = AdOutcome::NoFill;
  ads->service().Script(AdUnitKind::Interstitial, noFill);
  Runtime::RunFrames(3);
  ASSERT_FALSE(ads->IsInterstitialRedy());
  ads->rewarded = true;
  ads->ShowInterstitial(true);
  EXPECT_TRUE(ads->online);     // remembered even when nothing shows
  EXPECT_FALSE(ads->rewarded);  // and no reward is left pending
  EXPECT_EQ(Count(AdEvent::ShowRequested, AdUnitKind::Interstitial), 0);
  EXPECT_EQ(Count(AdEvent::Requested, AdUnitKind::Interstitial), 2);
  EXPECT_FALSE(ads->watchingInterstitial);
  Runtime::RunFrames(3);
  EXPECT_TRUE(ads->IsInterstitialRedy());  // the new request filled
}

TEST_F(AdvertisementsTest, ShownInterstitialIsReportedAndReplacedAfterItCloses) {
  Runtime::RunFrames(3);
  analytics->services().journal->Clear();
  ads->ShowInterstitial(false);
  EXPECT_TRUE(ads->watchingInterstitial);
  EXPECT_EQ(AudioListener::volume(), 0);  // the game is silent while the advert shows
  bool reported = false;
  for (const AnalyticsRecord& r : analytics->services().journal->Records())
    reported |= r.event == "InterstitialShow";
  EXPECT_TRUE(reported);
  Runtime::RunFrames(6);
  EXPECT_FALSE(ads->watchingInterstitial);
  EXPECT_TRUE(Log::Contains("Interstitial dismissed"));
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_TRUE(ads->IsInterstitialRedy());
}

TEST_F(AdvertisementsTest, ASecondWrapperRemovesItself) {
  auto second = Spawn<Advertisements>("Ads2");
  Runtime::RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(Advertisements::Instance, ads);
}

}  // namespace
}  // namespace game::tests
