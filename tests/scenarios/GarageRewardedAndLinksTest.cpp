// The garage's rewarded video, its links and prompts, and what the store's grants show there:
// played through the shipped scene's buttons with scripted advert and store outcomes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Application.h"
#include "platform/app/Settings.h"
#include "platform/input/WidgetPress.h"
#include "platform/ui/Panel.h"
#include "services/Advertisements.h"
#include "services/DailyRewards.h"
#include "services/IAPManager.h"
#include "services/RewardedAdTimer.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

// Reachability and the list of opened addresses belong to Application and outlive a scene, so the
// fixture resets them both before and after a test.
class GarageRewardedAndLinksTest : public GarageWorld {
 protected:
  static constexpr const char* kScreen = "UI Root/ScreenRatioPivot/";

  void SetUp() override {
    GarageWorld::SetUp();
    Application::Reset();
    WriteContent({{"010"}});
  }
  void TearDown() override {
    GarageWorld::TearDown();
    Application::Reset();
  }

  // The garage with the advert manager running and its first videos loaded.
  MainGarageManager& OpenWithAdverts() {
    MainGarageManager& garage = Open();
    // The advert manager needs a few frames to wake and load. Tests that start from here can count
    // on a loaded video.
    Runtime::RunFrames(3, kFrame);
    EXPECT_TRUE(Advertisements::Instance);
    return garage;
  }

  // An empty reference, such as one to a destroyed object, counts as not shown, so callers need no
  // test of their own.
  static bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }
  static std::string Screen(const char* path) { return std::string(kScreen) + path; }
  static int Opened(const std::string& url) {
    // The list keeps every opening, so counting exact matches tells one opening from two as well
    // as from none.
    const auto& urls = Application::OpenedURLs();
    return static_cast<int>(std::count(urls.begin(), urls.end(), url));
  }
};

TEST_F(GarageRewardedAndLinksTest, APromptsVideoPaysOnlyAboveTheSharedCooldownsMark) {
  MainGarageManager& garage = OpenWithAdverts();
  // Where the city's button left the shared cooldown; the garage's own button is still hidden.
  struct Case {
    // The paying mark lies between the first two rows: 71.9 seconds pays nothing and 72.1 pays one
    // diamond.
    float secondsSinceRestart;
    int diamonds;
  } cases[] = {{71.9f, 0}, {72.1f, 1}, {80, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsSinceRestart);
    // Diamonds add up over the loop, so each case compares with its own starting balance.
    const int before = Saved::Get(keys::Diamond);
    // The timer holds a fraction of the cooldown, not seconds, hence the division. It is set again
    // for each case because the video before it restarted the cooldown, paid or not.
    RewardedAdTimer::value = c.secondsSinceRestart / RewardedAdTimer::kCooldownSeconds;
    garage.AskRewarded();
    ASSERT_TRUE(Shown(garage.askRewardedParent)) << "a loaded video is offered";
    ASSERT_TRUE(WidgetPress::Send(Screen("AskRewarded/WatchButton"), WidgetAction::Click));
    EXPECT_TRUE(Shown(garage.adLoadingParent));
    Runtime::RunFrames(8, kFrame);
    EXPECT_EQ(Saved::Get(keys::Diamond) - before, c.diamonds);
    EXPECT_FALSE(Shown(garage.askRewardedParent));
    EXPECT_FALSE(Shown(garage.adLoadingParent));
    EXPECT_TRUE(Shown(garage.rewardAdSuccesParent)) << "shown whether or not it paid";
    EXPECT_EQ(garage.diamondLabel->text, std::to_string(Saved::Get(keys::Diamond)));
    EXPECT_LT(RewardedAdTimer::value, 0.01f) << "every completed video restarts the cooldown";
    ASSERT_TRUE(Click(Screen("RewardAdSuccess/Pivot/OkButton")));
    EXPECT_FALSE(Shown(garage.rewardAdSuccesParent));
    Runtime::RunFrames(3, kFrame);  // the next video loads
  }
  // The garage's button comes up at the shared progress, disabled until it is full.
  garage.RewardedEnabled();
  // The button takes its state from the shared timer, which the last video has just restarted. A
  // click on a disabled button is not delivered, so Click returns false.
  Runtime::RunFrames(2, kFrame);
  ASSERT_TRUE(Shown(garage.rewardedVideoButtonObject));
  EXPECT_FALSE(garage.rewardedVideoButton->isEnabled());
  EXPECT_FALSE(Click(Screen("TopLeftButtons/RewardedVideoButton")));
}

TEST_F(GarageRewardedAndLinksTest, APromptBeforeAnyRewardedButtonStartedPays) {
  OpenWithAdverts();
  // The garage is entered again with the advert manager already holding a video, so the prompt can
  // be up at once, unlike in the first garage of a run.
  Saved::Set(keys::MainGarageOpenedNew, 8);  // the prompt's opening
  MainGarageManager& garage = Reenter();
  ASSERT_TRUE(Shown(garage.askRewardedParent));
  // This guards the case being tested: had a rewarded button already started, it could have set
  // the timer, and the payment would prove nothing about the timer's own starting value.
  ASSERT_EQ(RewardedAdTimer::opened, 0) << "the garage's button is still hidden";
  ASSERT_TRUE(Click(Screen("AskRewarded/WatchButton")));
  Runtime::RunFrames(8, kFrame);
  EXPECT_EQ(Saved::Get(keys::Diamond), 1) << "the cooldown starts full, not empty";
}

TEST_F(GarageRewardedAndLinksTest, TheFirstGarageOfARunOffersTheVideoOnceTheAdvertManagerAnswers) {
  // The garage starts before the remote configuration wakes the advert manager, and its first
  // video takes a few frames to answer.
  struct Case {
    // The offer needs a video that loaded and a player still in the main menu. The first row has
    // both, the second lacks the video and the third has left the menu.
    const char* outcome;
    bool leaveTheMainMenu;
    bool offered;
  } cases[] = {{"Completed", false, true}, {"NoFill", false, false}, {"Completed", true, false}};
  const auto file = std::filesystem::temp_directory_path() /
                    ("first-garage-ads-" + std::to_string(::getpid()) + ".json");
  // The setting is made once, before the loop, and holds through the resets; what changes from
  // case to case is the file's content.
  Settings::Set(SettingKey::AdOutcomesFile, file.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.outcome) + (c.leaveTheMainMenu ? ", menu left" : ""));
    // Entering the garage again would keep the advert manager and its loaded video. A first garage
    // needs the runtime, the store and the manager's statics all renewed, and then the assets put
    // back in use.
    Runtime::Reset();  // a new run over an empty store
    Prefs::UseMemory();
    TheManager::ResetForTests();
    assets_.Use();
    // The pieces join into one object, for example {"rewarded": [{"outcome": "NoFill",
    // "loadFrames": 4}]}. The temporary stream closes at the end of the statement, so the file is
    // complete before the garage opens and its adverts read it.
    std::ofstream(file) << R"({"rewarded": [{"outcome": ")" << c.outcome
                        << R"(", "loadFrames": 4}]})";
    Saved::Set(keys::MainGarageOpenedNew, 8);  // an opening that offers the video
    MainGarageManager& garage = Open();
    EXPECT_FALSE(Shown(garage.askRewardedParent)) << "nothing can be known yet";
    // The player leaves between the opening and the advert's answer, so a late offer would appear
    // over another menu.
    if (c.leaveTheMainMenu) garage.mainMenuParent->SetActive(false);
    // Eight frames are more than the four the scripted load takes, which leaves time for the
    // manager to wake first.
    Runtime::RunFrames(8, kFrame);
    // An advert that had no fill counts as answered too. This makes sure that a missing offer
    // comes from the outcome and not from checking too early.
    ASSERT_TRUE(Advertisements::Instance && Advertisements::Instance->rewardedAnswered());
    EXPECT_EQ(Shown(garage.askRewardedParent), c.offered);
  }
  Settings::Set(SettingKey::AdOutcomesFile, "");
  std::filesystem::remove(file);
}

TEST_F(GarageRewardedAndLinksTest, SkippedAndFailedVideosWarnInTheirOwnWords) {
  MainGarageManager& garage = OpenWithAdverts();
  AdService& ads = Advertisements::Instance->service();
  ScriptedAd skipped;
  skipped.outcome = AdOutcome::Skipped;
  // A scripted outcome is taken when a video loads, not when it is shown. The video loaded before
  // this line is therefore unaffected, and the skip falls to the second showing.
  ads.Script(AdUnitKind::Rewarded, skipped);
  garage.ShowRewardedVideo();  // the loaded one completes; its reload is the skipped one
  Runtime::RunFrames(8, kFrame);
  garage.ShowRewardedVideo();
  Runtime::RunFrames(8, kFrame);
  EXPECT_EQ(garage.mainWarningLabel->text, "Video was skipped!");
  EXPECT_EQ(Saved::Get(keys::Diamond), 1) << "only the completed one paid";

  ScriptedAd noFill;
  noFill.outcome = AdOutcome::NoFill;
  // The video already loaded still plays; the no-fill outcomes meet the loads after it. Several
  // are queued so that a repeated attempt does not bring a video back while the warnings are
  // checked.
  for (int k = 0; k < 8; ++k) ads.Script(AdUnitKind::Rewarded, noFill);
  garage.ShowRewardedVideo();  // the loaded one again; the cooldown has just restarted
  Runtime::RunFrames(8, kFrame);
  ASSERT_FALSE(Advertisements::Instance->IsRewardedRedy());
  struct Case {
    Reachability reachability;
    const char* warning;
  } cases[] = {
      {Reachability::ViaLocalArea, "Loading video... Please try again later."},
      {Reachability::ViaCarrier, "Loading video... Please try again later."},
      {Reachability::NotReachable, "Failed to show video. Check your internet connection please."}};
  for (const Case& c : cases) {
    Application::SetInternetReachability(c.reachability);
    // The first two cases expect the same words, so without clearing the label the second would
    // pass on the text left by the first.
    garage.mainWarningLabel->text.clear();
    garage.ShowRewardedVideo();
    Runtime::RunFrames(1, kFrame);
    EXPECT_EQ(garage.mainWarningLabel->text, c.warning) << platform::EnumName(c.reachability);
    EXPECT_FALSE(Shown(garage.adLoadingParent));
  }
  // Two videos completed but one diamond was paid: the second fell inside the cooldown that the
  // first had restarted.
  EXPECT_EQ(Saved::Get(keys::Diamond), 1);
}

TEST_F(GarageRewardedAndLinksTest, TheFollowButtonFromTheThirdOpeningWithInternetPaysOnce) {
  Settings::Set(SettingKey::InstagramLink, "https://example.test/follow");
  struct Case {
    // This is the count before the garage is entered, and entering adds one: 2 makes the third
    // opening, which may show the button, while 1 makes the second, which may not.
    int openedBefore;
    Reachability reachability;
    bool shown;
  } cases[] = {{1, Reachability::ViaLocalArea, false},
               {2, Reachability::NotReachable, false},
               {2, Reachability::ViaCarrier, true}};
  Open();
  for (const Case& c : cases) {
    Saved::Set(keys::MainGarageOpenedNew, c.openedBefore);
    Application::SetInternetReachability(c.reachability);
    MainGarageManager& garage = Reenter();
    EXPECT_EQ(Shown(garage.instaFollowButton), c.shown)
        << c.openedBefore << platform::EnumName(c.reachability);
  }
  // Each entry builds a new manager, so the test picks up the live one, left by the last case with
  // the button shown.
  MainGarageManager& garage = *MainGarageManager::Instance;
  ASSERT_TRUE(Click(Screen("TopLeftButtons/InstaFollowButton")));
  EXPECT_EQ(Saved::Get(keys::Diamond), 5);
  EXPECT_EQ(Saved::Get(keys::InstagramFollowed), 1);
  EXPECT_EQ(Opened("https://example.test/follow"), 1);
  EXPECT_FALSE(Shown(garage.instaFollowButton));
  EXPECT_TRUE(Shown(garage.instaFollowSuccessParent));
  EXPECT_EQ(garage.diamondLabel->text, "5");
  // The handler is called past the hidden button. The saved follow mark, not the button's
  // visibility, is what prevents a second payment of 5.
  garage.OpenInstagramFromRewarded();  // a second press before the button went
  EXPECT_EQ(Saved::Get(keys::Diamond), 5) << "paid once";
  ASSERT_TRUE(Click(Screen("InstaFollowSuccess/Pivot/OkButton")));
  EXPECT_FALSE(Shown(garage.instaFollowSuccessParent));

  // The sixth opening with the internet still reachable would show the button, so the saved follow
  // mark is the one thing that holds it back.
  Saved::Set(keys::MainGarageOpenedNew, 5);
  EXPECT_FALSE(Shown(Reenter().instaFollowButton)) << "followed: never offered again";
}

TEST_F(GarageRewardedAndLinksTest, LinksOpenTheirSettingsAddresses) {
  MainGarageManager& garage = Open();
  // Each address is made from its setting's own name, so a button wired to another setting's link
  // would open the wrong address and fail here.
  struct Case {
    const char* path;
    std::string_view setting;
  } cases[] = {{"SettingsParent/FacebookLink", SettingKey::FacebookLink},
               {"SettingsParent/TwitterLink", SettingKey::TwitterLink},
               {"SettingsParent/InstagramLink", SettingKey::InstagramLink},
               {"SettingsParent/WebsiteLink", SettingKey::WebsiteLink},
               {"SettingsParent/PrivacyPolicyLink", SettingKey::PrivacyPolicyLink},
               {"TopLeftButtons/MoreGamesButton", SettingKey::MotorcycleGameStoreLink}};
  for (const Case& c : cases) {
    const std::string url = "https://example.test/" + std::string(c.setting);
    Settings::Set(c.setting, url);
    // The settings' links can be clicked only while the settings are open, and the top left
    // buttons only once they are closed. The settings rows come first in the table so that they
    // are opened once.
    if (!Shown(garage.settingsParent) && std::string_view(c.path).starts_with("Settings"))
      garage.OpenSettings();
    if (std::string_view(c.path).starts_with("TopLeft")) garage.BackButton();
    ASSERT_TRUE(Click(Screen(c.path))) << c.path;
    EXPECT_EQ(Opened(url), 1) << c.path;
  }
}

TEST_F(GarageRewardedAndLinksTest, TheRatingPromptsYesClosesItAndTheBlurWithoutALink) {
  // Entering raises the count to 4, the opening at which the rating prompt comes up.
  Saved::Set(keys::MainGarageOpenedNew, 3);
  MainGarageManager& garage = Open();
  ASSERT_TRUE(Shown(garage.askForEnyingParent));
  ASSERT_TRUE(garage.blurEffect && garage.blurEffect->enabled());
  // The size before the click is the baseline, so the test shows that the yes-answer opens no
  // address at all, whichever one it might be.
  const auto links = Application::OpenedURLs().size();
  ASSERT_TRUE(Click(Screen("AskForEnying/Pivot/YesButton")));
  EXPECT_FALSE(Shown(garage.askForEnyingParent));
  EXPECT_FALSE(garage.blurEffect->enabled());
  EXPECT_EQ(Application::OpenedURLs().size(), links);
}

TEST_F(GarageRewardedAndLinksTest, TheRatingPromptsPagesLeadToAFollowLinkAndThanks) {
  Saved::Set(keys::MainGarageOpenedNew, 3);
  Settings::Set(SettingKey::TwitterLink, "https://example.test/t");
  MainGarageManager& garage = Open();
  // The pages replace one another inside a single parent: no leads to the page for players who do
  // not enjoy the game, then the follow links, then the thanks. The parent closes only at the last
  // button.
  ASSERT_TRUE(Click(Screen("AskForEnying/Pivot/NoButton")));
  EXPECT_TRUE(Shown(garage.notEnyingPivot));
  EXPECT_FALSE(Shown(garage.askForEnyingPivot));
  garage.NoReviewButton();  // the review page comes from scene data; its "later" answer
  EXPECT_TRUE(Shown(garage.enyingFollowPivot));
  ASSERT_TRUE(Click(Screen("AskForEnying/EnyingFollow/TwitterButton")));
  EXPECT_EQ(Opened("https://example.test/t"), 1);
  EXPECT_TRUE(Shown(garage.thanksForEnyingPivot));
  EXPECT_FALSE(Shown(garage.enyingFollowPivot));
  ASSERT_TRUE(Click(Screen("AskForEnying/ThanksForEnying/CloseButton")));
  EXPECT_FALSE(Shown(garage.askForEnyingParent));
}

TEST_F(GarageRewardedAndLinksTest, PremiumAndAdvertRemovalBoughtInTheGarageShowAtOnce) {
  MainGarageManager& garage = OpenWithAdverts();
  ASSERT_FALSE(garage.premiumObjects.empty());
  // The reference is taken while the object exists. Later it is tested directly and not through
  // Shown, because Shown would also be false for an object that is merely hidden.
  const Ref<GameObject> forNonPremium = garage.premiumObjects[0];
  garage.OpenSettings();
  ASSERT_TRUE(Click(Screen("SettingsParent/RemoveAdsButton")));
  // The store answers some frames after the press, so nothing is checked before then.
  Runtime::RunFrames(3, kFrame);
  EXPECT_EQ(Saved::Get(keys::RemoveAds), 1);
  EXPECT_FALSE(Shown(garage.removeAdsButton));
  EXPECT_TRUE(Shown(garage.removedAdsObject));
  garage.BackButton();

  ASSERT_TRUE(Click(Screen("TopLeftButtons/PremiumButtonMain")));
  Runtime::RunFrames(3, kFrame);
  EXPECT_EQ(Saved::Get(keys::Premium), 1);
  EXPECT_TRUE(Shown(garage.premiumPurchasedParent));
  EXPECT_FALSE(Shown(garage.premiumButtonMain));
  EXPECT_FALSE(forNonPremium) << "the objects for players without premium are gone";
  ASSERT_TRUE(Click(Screen("PremiumPurchased/Pivot/OkButton")));
  EXPECT_TRUE(Shown(garage.premiumPurchasedParent)) << "it fades out first";
  // The fade needs these frames; the object is switched off at its end, not at the press.
  Runtime::RunFrames(70, kFrame);
  EXPECT_FALSE(Shown(garage.premiumPurchasedParent));
}

TEST_F(GarageRewardedAndLinksTest, ThePremiumPromptFadesOutAndCanFadeInAgain) {
  MainGarageManager& garage = Open();
  garage.AskForPremium();
  ASSERT_TRUE(Shown(garage.askForPremiumParent));
  ASSERT_TRUE(Click(Screen("AskForPremium/Pivot/CloseButton")));
  Runtime::RunFrames(70, kFrame);
  EXPECT_FALSE(Shown(garage.askForPremiumParent));
  garage.AskForPremium();
  Runtime::RunFrames(30, kFrame);
  // Being active is not enough here: a panel left transparent by the earlier fade-out would be
  // active and still invisible, so the alpha itself is tested.
  EXPECT_GT(garage.askForPremiumParent->GetComponent<Panel>()->alpha(), 0.9f);
}

TEST_F(GarageRewardedAndLinksTest, EitherConsentPanelAnswerStoresItAndClosesThePanel) {
  MainGarageManager& garage = Open();
  for (const char* answer : {"AcceptButton", "DeclineButton"}) {
    // Both answers store the same 1. Clearing the store makes the second button write it itself
    // instead of passing on what the first one left.
    Prefs::DeleteAll();
    garage.gdprParent->SetActive(true);  // scene data decides when it shows
    ASSERT_TRUE(Click(Screen("GdprPanel/") + answer));
    EXPECT_EQ(Saved::Get(keys::GDPR), 1) << answer;
    EXPECT_FALSE(Shown(garage.gdprParent));
  }
}

TEST_F(GarageRewardedAndLinksTest, TheDailyButtonOpensTheCalendarOnlyFromTheMainMenuWithTheWebTime) {
  MainGarageManager& garage = Open();
  Application::SetInternetReachability(Reachability::NotReachable);
  ASSERT_TRUE(Click(Screen("TopLeftButtons/DailyRewardsButton")));
  EXPECT_EQ(garage.mainWarningLabel->text, "Check your internet connection please.");
  EXPECT_FALSE(Shown(garage.dailyRewardsParent));
  ASSERT_TRUE(Click(Screen("MainWarning/CloseButton")));  // the warning stands over the garage

  // Reachable, but the time service has not answered: the calendar knows no day to offer.
  Application::SetInternetReachability(Reachability::ViaLocalArea);
  ASSERT_TRUE(Click(Screen("TopLeftButtons/DailyRewardsButton")));
  EXPECT_EQ(garage.mainWarningLabel->text, MainGarageManager::kNoTimeWarning);
  EXPECT_FALSE(Shown(garage.dailyRewardsParent));
  // The refused opening must not leave the calendar's name behind as the current menu, or the back
  // button would later act on a menu that never opened.
  EXPECT_EQ(garage.currentAltMenu, "");
  ASSERT_TRUE(Click(Screen("MainWarning/CloseButton")));

  ASSERT_TRUE(DailyRewards::Instance);
  DailyRewards::Instance->currentTimeFromWebsite = "2026-12-29 10:00:00";  // the service's answer
  garage.OpenSettings();
  garage.OpenDailyRewards();  // from the settings: they close first, and come back after
  EXPECT_EQ(garage.currentAltMenu, "DailyRewardsMenu");
  EXPECT_TRUE(Shown(garage.dailyRewardsParent));
  EXPECT_FALSE(Shown(garage.settingsParent));
  EXPECT_FALSE(Shown(garage.upBarParent));
  garage.CloseDailyRewards();
  EXPECT_FALSE(Shown(garage.dailyRewardsParent));
  EXPECT_TRUE(Shown(garage.upBarParent));
  // The calendar remembers where it was opened from, so closing it returns to the settings, and a
  // further back press leaves no menu open.
  EXPECT_EQ(garage.currentAltMenu, "SettingsMenu");
  garage.BackButton();
  EXPECT_EQ(garage.currentAltMenu, "");

  ASSERT_TRUE(Click(Screen("TopLeftButtons/DailyRewardsButton")));
  EXPECT_TRUE(Shown(garage.dailyRewardsParent));
  garage.CloseDailyRewards();
  // Opened from the main menu this time, the calendar has nothing to return to, so the menu name
  // is empty and the top left buttons are back.
  EXPECT_EQ(garage.currentAltMenu, "");
  EXPECT_TRUE(Shown(garage.topLeftButtonsParent));
}

}  // namespace game::tests
