// Adverts in the city with scripted outcomes: the in-game countdown and what keeps it away, the
// cash video and the cooldown it pays by, the roadside offers, the nitro video after a failed
// challenge, the double reward offline and online with its count-up, and the no-video panel.
#include <gtest/gtest.h>

#include "challenges/EventStatus.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/Prefs.h"
#include "platform/text/NumberFormat.h"
#include "platform/vehicle/VehicleController.h"
#include "services/Advertisements.h"
#include "services/RewardedAdTimer.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

// Each test starts in the city with a rewarded video and an interstitial loaded, presses the
// advert buttons by calling the menu's methods, steps frames so the scripted advert can end, and
// then reads the saved cash, the panels and the log. An advert's outcome is settled when it loads,
// so a script set now shapes the advert after the one on hand. Using an advert is what brings on
// the next load, and most tests step a few frames before they rely on it.
class CityAdvertsTest : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    EnterCity();
    Step(5);  // both advert units loaded
    menu_ = MenuController::Instance.get();
    ads_ = Advertisements::Instance.get();
    ASSERT_TRUE(ads_);
    ASSERT_TRUE(ads_->IsRewardedRedy());
    // Drops the time that passed during set-up, so the in-game countdown does not come due early
    // in a test.
    TheManager::noAdTime = 0;
  }
  // The video loaded after the one on hand ends this way (an outcome is fixed at the load).
  void NextVideo(AdOutcome outcome) {
    // Scripts queue up: several calls in a row settle the next several loads in that order, which
    // the roadside offer test relies on.
    ScriptedAd ad;
    ad.outcome = outcome;
    ads_->service().Script(AdUnitKind::Rewarded, ad);
  }
  // The loaded video is used and the next load finds nothing.
  void NoVideoLeft() {
    // The script has to be set before the show, because using up the loaded video starts the load
    // that must come back empty.
    NextVideo(AdOutcome::NoFill);
    ads_->ShowRewardedAd(RewardType::Reward);
    Step(10);
    ASSERT_FALSE(ads_->IsRewardedRedy());
  }
  // Looks at the whole chain of parents, so a panel that is on under a hidden parent counts as not
  // shown. Checks on activeSelf elsewhere ask only about the object's own switch. A null reference
  // counts as not shown.
  static bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
  // The marker gets a parent of its own because accepting an offer hides the parent, and tests
  // read that parent's state.
  Ref<EventProperties> Marker(const std::string& eventNo) {
    const Ref<GameObject> root = GameObject::Create("FreeMoney");
    const Ref<GameObject> marker = GameObject::Create("Marker");
    marker->transform().SetParent(&root->transform());
    const Ref<EventProperties> p = marker->AddComponent<EventProperties>();
    p->eventName = "FreeMoney";
    p->eventNo = eventNo;
    return p;
  }
  // Plain pointers into the current world. After a Runtime::Reset they must be fetched again
  // before use.
  MenuController* menu_ = nullptr;
  Advertisements* ads_ = nullptr;
};

// The first row opens every gate and each later row shuts exactly one, so a failing row names the
// gate that did not hold.
TEST_F(CityAdvertsTest, CountdownStartsOnlyWhenEveryGateIsOpen) {
  struct Case {
    const char* name;
    bool online, premium, fast, noInterstitial;
  } cases[] = {
      {"all open", false, false, false, false},
      {"online", true, false, false, false},
      {"premium", false, true, false, false},
      {"speed 10 or more", false, false, true, false},
      {"no interstitial", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each row keeps a shown countdown or a used interstitial out of the next one.
    // This calls CityWorld's set-up, not the fixture's own, so both pointers are renewed by hand
    // below.
    Runtime::Reset();
    CityWorld::SetUp();
    EnterCity();
    Step(5);
    menu_ = MenuController::Instance.get();
    ads_ = Advertisements::Instance.get();
    if (c.noInterstitial) {
      ScriptedAd none;
      none.outcome = AdOutcome::NoFill;
      // Same order as for videos: script the empty load, then use up the interstitial on hand.
      ads_->service().Script(AdUnitKind::Interstitial, none);
      ads_->ShowInterstitial(false);
      Step(10);
      ASSERT_FALSE(ads_->IsInterstitialRedy());
    }
    TheManager::premium = c.premium;
    TheManager::onlineMode = c.online;
    const Ref<RigidBody> body = TheManager::carObject->GetComponent<RigidBody>();
    TheManager::noAdTime = 121;
    // 8 m/s is 28.8 km/h, well over the mark of 10 even after a frame of slowing down.
    if (c.fast) body->set_velocity(TheManager::carObject->transform().forward() * 8);
    Step(1);
    if (c.fast) {
      ASSERT_GE(TheManager::vehicleController->speed(), 10);
    }
    const bool expected = !c.online && !c.premium && !c.fast && !c.noInterstitial;
    EXPECT_EQ(Shown(menu_->adTimerParent), expected);
    // Cleared ahead of the continue, so that no row leaves online mode on for the next city entry
    // or the teardown.
    TheManager::onlineMode = false;
    if (!expected) continue;
    // Starting the offer restarts the count from the 121 set above. It is still under 1 after the
    // offer's 7 s, so those seconds do not count towards the next offer.
    EXPECT_LT(TheManager::noAdTime, 1);
    Step(7 * 60 + 5);
    EXPECT_FALSE(Shown(menu_->adTimerParent)) << "the offer goes after 7 s";
    EXPECT_LT(TheManager::noAdTime, 1);
  }
}

TEST_F(CityAdvertsTest, ClosingTheCountdownForcesTheInterstitial) {
  menu_->ShowInGameAD();
  ASSERT_TRUE(Shown(menu_->adTimerParent));
  // Any value but zero would do: it shows that closing the countdown is what clears the count.
  TheManager::noAdTime = 50;
  menu_->CloseAdTimer();
  EXPECT_FALSE(Shown(menu_->adTimerParent));
  EXPECT_EQ(TheManager::noAdTime, 0);
  EXPECT_TRUE(ads_->watchingInterstitial);
  EXPECT_FALSE(menu_->adCo);
}

// 0.91 pays and 0.9 does not, so the mark itself is still too low.
TEST_F(CityAdvertsTest, CashVideoPaysOnlyAboveTheCooldownMarkAndHidesTheHudButton) {
  struct Case {
    float cooldown;
    int paid;
  } cases[] = {{1.0f, 1000}, {0.91f, 1000}, {0.9f, 0}, {0.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cooldown);
    const int cash = Saved::Get(keys::Cash);
    RewardedAdTimer::value = c.cooldown;
    // The row before left the success panel on and the HUD button off, so both are put back or
    // their checks would prove nothing.
    menu_->rewardAdSuccessParent->SetActive(false);
    menu_->rewardedVideoGameplayButtonObject->SetActive(true);
    menu_->ShowInGameAD();
    Step(5);
    ASSERT_TRUE(ads_->IsRewardedRedy());
    menu_->ShowRewardedVideoAlt();
    EXPECT_FALSE(Shown(menu_->adTimerParent));
    Step(10);
    EXPECT_EQ(Saved::Get(keys::Cash), cash + c.paid);
    EXPECT_TRUE(menu_->rewardAdSuccessParent->activeSelf()) << "shown even when nothing is paid";
    EXPECT_FALSE(menu_->rewardedVideoGameplayButtonObject->activeSelf());
    EXPECT_TRUE(TheManager::rewardedGameplayWatched);
    EXPECT_FALSE(menu_->adCo) << "a watched video ends the countdown";
  }
}

TEST_F(CityAdvertsTest, ACashVideoWatchedFromTheMenusRestartsTheCooldown) {
  RewardedAdTimer::value = 1;
  // The pause is what makes this a video watched from the menus.
  menu_->PauseGame();
  menu_->ShowRewardedVideoAlt();
  Step(10);
  EXPECT_EQ(RewardedAdTimer::value, 0);
  EXPECT_FALSE(menu_->rewardedVideoButton->isEnabled());
  EXPECT_EQ(menu_->cashLabel->text, Format(Saved::Get(keys::Cash), "n0"));
}

TEST(RoadsideOfferCash, FollowsTheShareOfChallengesCompleted) {
  struct Case {
    float share;
    int cash;
  } cases[] = {{0, 2000},    {0.19f, 2000}, {0.2f, 4000},  {0.39f, 4000}, {0.4f, 6000},
               {0.6f, 8000}, {0.79f, 8000}, {0.8f, 10000}, {1.0f, 10000}};
  for (const Case& c : cases)
    EXPECT_EQ(MenuController::RoadsideOfferCash(c.share), c.cash) << c.share;
}

TEST_F(CityAdvertsTest, RoadsideOffersPayCashOrADiamondAndHideTheirMarker) {
  struct Case {
    const char* eventNo;
    AdOutcome outcome;
    int cash, diamonds;
    bool panelOpen, success;
  } cases[] = {
      {"0", AdOutcome::Completed, 2000, 0, false, true},
      {"1", AdOutcome::Completed, 0, 1, false, true},
      {"0", AdOutcome::Skipped, 0, 0, false, false},
      {"1", AdOutcome::FailedToPlay, 0, 0, false, false},
      {"0", AdOutcome::FailedToPlay, 0, 0, true, false},  // the cash offer stays to try again
  };
  // All outcomes are queued before the first show, since each video loads as the one before it is
  // used. The first row is left out because its video was loaded in set-up; a script for it would
  // shift every later outcome by one row.
  for (const Case& c : cases)
    if (&c != &cases[0]) NextVideo(c.outcome);  // the first plays the video already loaded
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.eventNo) + " " + std::to_string(static_cast<int>(c.outcome)));
    const int cash = Saved::Get(keys::Cash), diamonds = Saved::Get(keys::Diamond);
    menu_->adEventSuccessParent->SetActive(false);
    const Ref<EventProperties> marker = Marker(c.eventNo);
    menu_->ShowAdEvent(marker);
    ASSERT_TRUE(Shown(menu_->adEventTimerParent));
    const bool cashOffer = std::string(c.eventNo) == "0";
    EXPECT_EQ(menu_->adEventCashParent->activeSelf(), cashOffer);
    EXPECT_EQ(menu_->adEventDiamondParent->activeSelf(), !cashOffer);
    if (cashOffer) {
      EXPECT_EQ(menu_->adEventCashLabel->text, "2000");
    }
    Step(5);
    ASSERT_TRUE(ads_->IsRewardedRedy());
    menu_->ShowAdEventOkey();
    // Checked before any frame runs: the marker goes when the offer is accepted, whatever the
    // video's outcome turns out to be.
    EXPECT_FALSE(marker->transform().parent()->gameObject().activeSelf());
    Step(10);
    EXPECT_EQ(Saved::Get(keys::Cash), cash + c.cash);
    EXPECT_EQ(Saved::Get(keys::Diamond), diamonds + c.diamonds);
    EXPECT_EQ(Shown(menu_->adEventTimerParent), c.panelOpen);
    EXPECT_EQ(menu_->adEventSuccessParent->activeSelf(), c.success);
    if (c.success) {
      EXPECT_EQ(menu_->adEventSuccessCashParent->activeSelf(), cashOffer);
      EXPECT_EQ(menu_->adEventSuccessDiamondParent->activeSelf(), !cashOffer);
    }
    if (c.success) {
      EXPECT_FALSE(Prefs::HasUnsavedChanges()) << "the payment is saved at once";
    }
    menu_->adEventTimerParent->SetActive(false);
  }
}

TEST_F(CityAdvertsTest, TheCashOfferGrowsWithTheChallengesCompleted) {
  ASSERT_TRUE(EventStatus::Instance);
  // Sets the share directly to the lower edge of the top band. The offer, the payment and the
  // success label must all follow it.
  EventStatus::Instance->totalEventCompletedPercentage = 0.8f;
  const int cash = Saved::Get(keys::Cash);
  menu_->ShowAdEvent(Marker("0"));
  EXPECT_EQ(menu_->adEventCashLabel->text, "10000");
  menu_->ShowAdEventOkey();
  Step(10);
  EXPECT_EQ(Saved::Get(keys::Cash), cash + 10000);
  EXPECT_EQ(menu_->adEventSuccessCashLabel->text, "10000");
}

TEST_F(CityAdvertsTest, AnOfferOfAnotherNumberHidesItsMarkerAndPlaysNothing) {
  const Ref<EventProperties> marker = Marker("2");
  menu_->ShowAdEvent(marker);
  // Cleared after the offer opens, so a log line found later could come only from accepting it.
  Log::Clear();
  menu_->ShowAdEventOkey();
  EXPECT_FALSE(marker->transform().parent()->gameObject().activeSelf());
  EXPECT_FALSE(Log::Contains("menuControllerShowAdEventOkey"));
  EXPECT_EQ(ads_->rewardType, RewardType::Reward);
}

TEST_F(CityAdvertsTest, NitroVideoRetriesWithAFullTankOrLeaves) {
  // Applies to the second video. The one already loaded completes and gives the retry.
  NextVideo(AdOutcome::Skipped);
  // An empty tank with nitro off, so the full tank and the switch found later must come from the
  // video.
  TheManager::currentNitroLevel = 0;
  menu_->vehicleController->useNitro = false;
  menu_->watchVideoNitroParent->SetActive(true);
  menu_->videoAdNitroButtonParent->SetActive(true);
  menu_->eventFailedParent->SetActive(true);
  menu_->VideoAdForNitro();
  EXPECT_FALSE(menu_->videoAdNitroButtonParent->activeSelf());
  Step(10);
  EXPECT_FALSE(menu_->eventFailedParent->activeSelf()) << "the challenge starts again";
  EXPECT_TRUE(menu_->vehicleController->useNitro);
  EXPECT_EQ(TheManager::maxNosTank, 200);
  EXPECT_EQ(menu_->vehicleController->nitroAmount, 200);
  EXPECT_TRUE(menu_->nosTankRateTwo->gameObject().activeSelf());

  Log::Clear();
  Step(5);
  // Turned off first, so that finding it on shows the skipped video's effect.
  menu_->faderpanel->SetActive(false);
  menu_->VideoAdForNitro();
  Step(10);
  EXPECT_TRUE(menu_->faderpanel->activeSelf()) << "a skipped video leaves the challenge";
}

TEST_F(CityAdvertsTest, WithoutAVideoTheNitroAndDoubleButtonsOpenTheErrorPanel) {
  NoVideoLeft();
  menu_->finishedParent->SetActive(true);  // the results screen is up, with its reward box
  menu_->eventFinishedScalePivot->SetActive(true);
  menu_->finishedTotalParent->SetActive(true);
  // With the button hidden the call must leave the error panel closed; the same call with the
  // button showing opens it.
  menu_->videoAdNitroButtonParent->SetActive(false);
  menu_->VideoAdForNitro();
  EXPECT_FALSE(menu_->internetOrAdErrorPanel->activeSelf()) << "only while its button shows";
  menu_->watchVideoNitroParent->SetActive(true);
  menu_->videoAdNitroButtonParent->SetActive(true);
  menu_->VideoAdForNitro();
  EXPECT_TRUE(menu_->internetOrAdErrorPanel->activeSelf());
  EXPECT_FALSE(menu_->eventFinishedScalePivot->activeSelf());
  EXPECT_TRUE(menu_->continueNoThanks->activeSelf());

  menu_->InternetOrAdErrorOkeyBtn();
  EXPECT_FALSE(menu_->internetOrAdErrorPanel->activeSelf());
  EXPECT_TRUE(menu_->eventFinishedScalePivot->activeSelf());
  EXPECT_TRUE(menu_->doubleCashButtonParent->activeSelf());
  menu_->DoubleCashAD();
  EXPECT_TRUE(menu_->internetOrAdErrorPanel->activeSelf());
  // The nitro route offers the no-thanks button beside the error, while the double reward route
  // hides it.
  EXPECT_FALSE(menu_->continueNoThanks->activeSelf());
  EXPECT_FALSE(menu_->doubleCashButtonParent->activeSelf());
}

TEST_F(CityAdvertsTest, DoubleRewardPaysTheChallengeAgainExceptAJump) {
  struct Case {
    const char* eventType;
    int paid;
  } cases[] = {{"Drift", 500}, {"JumpX", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.eventType);
    // The first row logs DoubleCashCo, which would break the second row's check that it is absent.
    Log::Clear();
    const int cash = Saved::Get(keys::Cash);
    const Ref<EventProperties> record = Marker("3");
    record->eventType = c.eventType;
    record->cashReward = 500;
    menu_->eventProperties = record;
    menu_->totalReward = 500;
    menu_->doubleCashButtonParent->SetActive(true);
    Step(5);
    menu_->DoubleCashAD();
    EXPECT_FALSE(menu_->doubleCashButtonParent->activeSelf());
    EXPECT_EQ(TheManager::noAdTime, 0);
    Step(10);
    EXPECT_EQ(Saved::Get(keys::Cash), cash + c.paid);
    if (c.paid == 0) {
      EXPECT_FALSE(Log::Contains("DoubleCashCo"));
      continue;
    }
    // 70 frames after the press the label is still on its way from 500 to 1,000; by 200 frames it
    // has arrived.
    Step(60);
    EXPECT_NE(menu_->finishedCashLabel->text, "1,000") << "still counting";
    Step(2 * 60 + 10);
    EXPECT_TRUE(Log::Contains("DoubleCashCo"));
    EXPECT_EQ(menu_->finishedCashLabel->text, "1,000");
    EXPECT_EQ(menu_->cashLabel->text, Format(cash + 500, "n0"));
  }
}

TEST_F(CityAdvertsTest, OnlineDoublePaysTheWholeOnlineRewardAndCountsUpFromTheShownOne) {
  const int cash = Saved::Get(keys::Cash);
  const Ref<EventProperties> online = Marker("3");
  online->cashReward = 3000;
  menu_->eventPropertiesOnline = online;
  menu_->totalReward = 1200;
  ads_->rewardType = RewardType::DoubleOnline;
  // Hands the result in directly, with no video played; the reward type set above picks the
  // handler.
  EXPECT_EQ(ads_->ReportResult(Result::Finished), "HandleShowResultDoubleCashOnline");
  EXPECT_EQ(Saved::Get(keys::Cash), cash + 3000);
  Step(3 * 60);
  // The label doubles the shown total, 1200 + 1200, while the cash paid is the record's full 3000.
  EXPECT_EQ(menu_->finishedCashLabel->text, "2,400");

  menu_->doubleCashButtonParent->SetActive(true);
  // The reward type is still the online double, so this takes the same route with a skip: the
  // player can continue, and the cash stays at the single payment.
  ads_->ReportResult(Result::Skipped);
  EXPECT_FALSE(menu_->doubleCashButtonParent->activeSelf());
  EXPECT_TRUE(menu_->continueEventButtonOnline->activeSelf());
  EXPECT_TRUE(menu_->eventFinishedScalePivot->activeSelf());
  EXPECT_EQ(Saved::Get(keys::Cash), cash + 3000);
}

}  // namespace game::tests
