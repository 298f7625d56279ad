/*
 * Exercises the advert wrapper over a scripted ad service: loading, showing, retrying after a
 * failed load, and reporting how a video ended. The fixture gives each test one analytics manager
 * and one wrapper. A test queues outcomes with Script or through a settings file, then runs
 * frames, because loads and videos finish only as frames pass. Results are read from the service's
 * journal, the wrapper's flags and listener, the log and the audio volume. A queued outcome is
 * used up by a later load, so the order of scripting, showing and running frames decides which
 * advert gets it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameSettings.h"
#include "driving/MenuController.h"
#include "platform/audio/AudioListener.h"
#include "platform/runtime/Runtime.h"
#include "services/AdScript.h"
#include "services/Advertisements.h"
#include "services/AnalyticsManager.h"
#include "services/InGameAds.h"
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
  // Goes through the whole journal, which the tests here do not clear, so the result is a running
  // total since the wrapper was spawned. Tests compare it with a count taken earlier or with an
  // exact total.
  int Count(AdEvent event, AdUnitKind unit) {
    int n = 0;
    for (const AdRecord& r : ads->service().Journal()) n += r.event == event && r.unit == unit;
    return n;
  }
  Ref<AnalyticsManager> analytics;
  Ref<Advertisements> ads;
};

// The wrapper has nothing loaded until frames have run. Each readiness query writes its answer to
// the log, so the single query that finds an interstitial leaves exactly one True line.
TEST_F(AdvertisementsTest, LoadsBothKindsAtStartAndReportsReadiness) {
  ASSERT_EQ(Advertisements::Instance, ads);
  EXPECT_FALSE(ads->IsInterstitialRedy());
  EXPECT_TRUE(Log::Contains("InterReady : False"));
  Runtime::RunFrames(3);
  EXPECT_TRUE(ads->IsInterstitialRedy());
  EXPECT_TRUE(ads->IsRewardedRedy());
  EXPECT_EQ(Log::Count("InterReady : True"), 1);
  EXPECT_EQ(Log::Lines().back().level, LogLevel::Debug);  // a trace, not a failure
}

TEST_F(AdvertisementsTest, ShowingWithoutALoadedInterstitialOnlyAsksForOne) {
  ScriptedAd noFill;
  noFill.outcome = AdOutcome::NoFill;
  ads->service().Script(AdUnitKind::Interstitial, noFill);
  Runtime::RunFrames(3);
  ASSERT_FALSE(ads->IsInterstitialRedy());
  // Raised by hand so that the check below can tell that ShowInterstitial lowers it, even on the
  // path where no advert is shown.
  ads->rewarded = true;
  ads->ShowInterstitial(true);
  EXPECT_TRUE(ads->online);     // remembered even when nothing shows
  EXPECT_FALSE(ads->rewarded);  // and no reward is left pending
  EXPECT_EQ(Count(AdEvent::ShowRequested, AdUnitKind::Interstitial), 0);
  // One request is the load at start that got no fill, the other is made by ShowInterstitial
  // itself.
  EXPECT_EQ(Count(AdEvent::Requested, AdUnitKind::Interstitial), 2);
  EXPECT_FALSE(ads->watchingInterstitial);
  Runtime::RunFrames(3);
  EXPECT_TRUE(ads->IsInterstitialRedy());  // the new request filled
}

TEST_F(AdvertisementsTest, ShownInterstitialIsReportedAndReplacedAfterItCloses) {
  Runtime::RunFrames(3);
  // Drops what was recorded at start, so an InterstitialShow found below can only come from this
  // show.
  analytics->services().journal->Clear();
  ads->ShowInterstitial(false);
  EXPECT_TRUE(ads->watchingInterstitial);
  EXPECT_EQ(AudioListener::volume(), 0);  // the game is silent while the advert shows
  bool reported = false;
  for (const AnalyticsRecord& r : analytics->services().journal->Records())
    reported |= r.event == "InterstitialShow";
  EXPECT_TRUE(reported);
  // These frames cover both the advert's end and the load of its replacement, which is why
  // readiness is true again at the end.
  Runtime::RunFrames(6);
  EXPECT_FALSE(ads->watchingInterstitial);
  EXPECT_TRUE(Log::Contains("Interstitial dismissed"));
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_TRUE(ads->IsInterstitialRedy());
}

// The Ref turns false once its object is destroyed, which is how the test sees that the newcomer
// has gone while Instance still names the first wrapper.
TEST_F(AdvertisementsTest, ASecondWrapperRemovesItself) {
  auto second = Spawn<Advertisements>("Ads2");
  Runtime::RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(Advertisements::Instance, ads);
}

TEST_F(AdvertisementsTest, FailedLoadsBackOffPerKindAndALoadStartsAgain) {
  EXPECT_EQ(Advertisements::RetryDelay(1), 2);
  // The delay doubles with each failure in a row and stops at 64 s: attempt 1 waits 2 s, attempt 6
  // waits 64 s, and attempt 7 waits 64 s again instead of 128 s.
  const float expected[] = {2, 4, 8, 16, 32, 64, 64};
  ScriptedAd noFill;
  noFill.outcome = AdOutcome::NoFill;
  for (int i = 0; i < 7; ++i) ads->service().Script(AdUnitKind::Interstitial, noFill);
  // The time of each request; a failure comes one 0.1 s frame after its request.
  std::vector<float> at;
  // Seven failures give eight requests, the first load and seven retries. The waits add up to 190
  // s plus seven failure frames, about 1907 frames, so the limit of 2600 only ends the loop when
  // retries stop coming.
  for (int frame = 1; frame <= 2600 && at.size() < 8; ++frame) {
    const int before = Count(AdEvent::Requested, AdUnitKind::Interstitial);
    Runtime::RunFrames(1, 0.1f);
    if (Count(AdEvent::Requested, AdUnitKind::Interstitial) > before) at.push_back(frame * 0.1f);
  }
  // Must stop the test on a mismatch, since the loop below reads at[i + 1] up to index 7.
  ASSERT_EQ(at.size(), 8u);
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_NEAR(at[i + 1] - at[i] - 0.1f, expected[i], 0.15f) << "retry " << i + 1;
  EXPECT_EQ(ads->rewardedRetryAttempt, 0) << "the kinds count apart";
  // At 0.1 s a frame this is 70 s, longer than the largest delay. A successful load also sets the
  // attempt count back to 0, so the next failure would begin at 2 s again.
  Runtime::RunFrames(700, 0.1f);  // the script is used up: the next request loads
  EXPECT_TRUE(ads->IsInterstitialRedy());
  EXPECT_EQ(ads->interstitialRetryAttempt, 0);
}

// What the listener heard, in order. Both lists grow together, so the same index in each belongs
// to one report.
struct Reported {
  std::vector<Result> results;
  std::vector<std::string> handlers;
};

TEST_F(AdvertisementsTest, RewardedVideosReportHowTheyEnded) {
  Reported got;
  ads->resultListener = [&](Result r, const std::string& handler) {
    got.results.push_back(r);
    got.handlers.push_back(handler);
  };
  Runtime::RunFrames(3);
  ads->ShowRewardedAd(RewardType::Reward);
  EXPECT_EQ(AudioListener::volume(), 0);
  Runtime::RunFrames(8);
  EXPECT_EQ(got.results, (std::vector<Result>{Result::Displayed, Result::Finished}));
  EXPECT_EQ(AudioListener::volume(), 1);
  EXPECT_EQ(got.handlers[0], "") << "no scene controller here: dropped";

  got.results.clear();
  ScriptedAd early;
  early.outcome = AdOutcome::Skipped;
  // This outcome waits for the next load. The first show below therefore plays the advert already
  // loaded and finishes, its reload takes the Skipped entry, and only the second show ends as
  // skipped.
  ads->service().Script(AdUnitKind::Rewarded, early);
  Runtime::RunFrames(3);  // the reload after the close is still the completed one
  ads->ShowRewardedAd(RewardType::Double);
  Runtime::RunFrames(8);
  Runtime::RunFrames(3);
  ads->ShowRewardedAd(RewardType::Double);
  Runtime::RunFrames(8);
  EXPECT_EQ(got.results, (std::vector<Result>{Result::Displayed, Result::Finished,
                                              Result::Displayed, Result::Skipped}));
  EXPECT_EQ(AudioListener::volume(), 1);

  got.results.clear();
  ScriptedAd noFill;
  noFill.outcome = AdOutcome::NoFill;
  for (int i = 0; i < 3; ++i) ads->service().Script(AdUnitKind::Rewarded, noFill);
  ads->ShowRewardedAd(RewardType::Reward);  // the loaded one plays; its reload gets no fill
  Runtime::RunFrames(8);
  got.results.clear();
  ASSERT_FALSE(ads->IsRewardedRedy());
  // Taken just before the show so the check can tell that asking for a video that is not loaded
  // fails at once and also makes exactly one new request, without a frame being run.
  const int requests = Count(AdEvent::Requested, AdUnitKind::Rewarded);
  ads->ShowRewardedAd(RewardType::Nitro);
  EXPECT_EQ(got.results, std::vector<Result>{Result::Failed});
  EXPECT_EQ(Count(AdEvent::Requested, AdUnitKind::Rewarded), requests + 1);
  Runtime::RunFrames(200);  // background reloads fail: no further result reaches the caller
  EXPECT_EQ(got.results, std::vector<Result>{Result::Failed});
}

// Unlike an interstitial, a rewarded video that fails to load at start is not retried: after 200
// frames the attempt count is still 0 and the journal holds the one request.
TEST_F(AdvertisementsTest, RewardedLoadFailuresBeforeTheFirstShowAreIgnored) {
  ScriptedAd noFill;
  noFill.outcome = AdOutcome::NoFill;
  ads->service().Script(AdUnitKind::Rewarded, noFill);
  Runtime::RunFrames(200);
  EXPECT_EQ(ads->rewardedRetryAttempt, 0);
  EXPECT_EQ(Count(AdEvent::Requested, AdUnitKind::Rewarded), 1) << "no retry";
}

// Every result the city hears names a handler its controller has, so a renamed handler cannot
// drop a reward unseen; a live city controller is called with the result.
TEST_F(AdvertisementsTest, EveryCityHandlerIsAMethodOfTheCitysControllerAndIsCalled) {
  const MethodTable& city = MenuController::MethodsOfClass();
  int handled = 0;
  // Both loops run over the enums' numeric values and rely on DoubleOnline and Failed being the
  // last ones. A value added after either would not be covered here.
  for (int type = 0; type <= static_cast<int>(RewardType::DoubleOnline); ++type)
    for (int result = 0; result <= static_cast<int>(Result::Failed); ++result) {
      const char* handler =
          Advertisements::CityHandler(static_cast<RewardType>(type), static_cast<Result>(result));
      // Reads the first character straight away, so CityHandler has to return a real string for
      // each pair, with an empty one meaning no handler.
      if (!*handler) continue;
      ++handled;
      EXPECT_TRUE(city.Find(handler)) << handler;
    }
  EXPECT_EQ(handled, 24 - 3) << "a failed cash offer and a nitro video shown or failed: none";

  const Ref<MenuController> menu = Spawn<MenuController>("Menu");
  ads->rewardType = RewardType::EventDiamond;
  // Clears earlier lines so that a complaint about a missing method could only come from the
  // ReportResult call below, which picks the handler from rewardType and the result.
  Log::Clear();
  EXPECT_EQ(ads->ReportResult(Result::Failed), "ShowAdEventClose");
  EXPECT_FALSE(Log::Contains("has no method named"));
}

TEST_F(AdvertisementsTest, ADuplicateWrapperLeavesOneSubscription) {
  Runtime::RunFrames(1);
  auto second = Spawn<Advertisements>("Ads2");
  Runtime::RunFrames(1);
  EXPECT_FALSE(second);
  // Switching the wrapper off and on must replace its subscriptions, not add to them. A count of 1
  // rules out both a leftover from the duplicate and a second one from the toggle; switched off,
  // it drops to 0.
  ads->set_enabled(false);
  ads->set_enabled(true);
  EXPECT_EQ(ads->service().rewarded.closed.Count(), 1);
  EXPECT_EQ(ads->service().rewardReceived.Count(), 1);
  EXPECT_EQ(ads->service().interstitial.failedToLoad.Count(), 1);
  ads->set_enabled(false);
  EXPECT_EQ(ads->service().rewarded.closed.Count(), 0);
}

TEST_F(AdvertisementsTest, TheInSceneAdControllerSwitchesItsBannersOn) {
  auto holder = GameObject::Create("Banners");
  // Kept inactive while the banners and the controller are added, so activation happens once with
  // everything in place. No frame runs before the check, so the banners must be on by the time
  // SetActive returns.
  holder->SetActive(false);
  std::vector<Ref<GameObject>> banners;
  for (const char* name : {"A", "B"}) {
    banners.push_back(GameObject::Create(name, holder->transform()));
    banners.back()->SetActive(false);
  }
  holder->AddComponent<InGameAdController>();
  holder->SetActive(true);
  for (const auto& banner : banners) EXPECT_TRUE(banner->activeSelf());
}

TEST_F(AdvertisementsTest, OutcomesComeFromTheFileTheSettingsName) {
  // The process id keeps test processes running side by side from sharing one file.
  const auto file = std::filesystem::temp_directory_path() /
                    ("ad-outcomes-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({"interstitial": [{"outcome": "NoFill"}],
    "rewarded": [{"outcome": "Skipped"}, {"outcome": "Sideways"}, {"outcome": "FailedToPlay"}]})";
  // Has to be set before the first frame, when the wrapper starts and reads the script. The
  // unknown Sideways entry is dropped, so the rewarded queue becomes Skipped, then FailedToPlay,
  // matching the two shows below.
  Settings::Set(SettingKey::AdOutcomesFile, file.string());
  std::vector<Result> got;
  ads->resultListener = [&](Result r, const std::string&) { got.push_back(r); };
  Runtime::RunFrames(3);  // the wrapper starts and loads
  EXPECT_FALSE(ads->IsInterstitialRedy()) << "no fill";
  EXPECT_TRUE(Log::Contains("advert script: skipped an entry"));
  ads->ShowRewardedAd(RewardType::Reward);
  Runtime::RunFrames(8);
  EXPECT_EQ(got, (std::vector<Result>{Result::Displayed, Result::Skipped}));
  got.clear();
  ads->ShowRewardedAd(RewardType::Reward);
  Runtime::RunFrames(8);
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), Result::Failed) << "a video that cannot play ends as failed";
  EXPECT_EQ(AudioListener::volume(), 1);
  std::filesystem::remove(file);
  EXPECT_FALSE(LoadAdScriptText("not json", ads->service()));
}

}  // namespace
}  // namespace game::tests
