// The road out of the garage: the drive panel and its offer check on an injected clock, the
// offline drives through the transit scene, the maps control, the online kinds and their cancel.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "online/OnlineSessionManager.h"
#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/app/DateTime.h"
#include "platform/input/WidgetPress.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

namespace {
constexpr const char* kScreen = "UI Root/ScreenRatioPivot/";
constexpr const char* kMenu = "UI Root/ScreenRatioPivot/MainMenu/";
// Midnight UTC, so advances read directly in the stored times: 1200 seconds later is 00:20:00.
const std::int64_t kStart = *EpochFromUtc(2026, 12, 29);
}  // namespace

// Pins the clock at kStart before the garage opens, so twenty-minute intervals are crossed by
// Clock::Advance instead of by waiting. Car 010 is owned by the first run; car 020 stays locked
// unless a test writes its ownership key.
class GarageDriveTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    Clock::SetFixed(kStart);
    WriteContent({{"010", 0}, {"020", 1200}});
  }
  // The clock and the reachability are process-wide, so both are put back here; otherwise a fixed
  // date or an offline state would leak into the next test.
  void TearDown() override {
    Clock::UseSystem();
    Application::Reset();
    GarageWorld::TearDown();
  }
  static bool PressDrive() {
    return Click(std::string(kCars) + "CustomizationButtons/DriveButton");
  }
  // Counts offers, although the key speaks of presses: a press less than twenty minutes after the
  // stored time leaves it unchanged.
  static int DriveOffers(const std::string& carId) {
    return Saved::Get(keys::DriveButtonPresses(carId));
  }
  static std::string Active() { return SceneManager::GetActiveScene().name(); }
};

// The panel shows the garage's own challenge statistic: 3 of 8 starters completed.
TEST_F(GarageDriveTest, TheDrivePanelShowsTheShareOfCompletedChallenges) {
  // Eight starters exist and the stored level is 3, so the share is 3 / 8 = 0.375. The label
  // prints it as a percentage with the sign in front, "%37.5", while the bar takes the plain
  // fraction.
  for (int n = 0; n < 8; ++n)
    assets_.Resource("Events/EventStarters/0/Parkour/" + std::to_string(n),
                     R"({"kind": "template", "root": {"name": "Starter"}})");
  assets_.Use();
  Saved::Set(keys::ChallengeLevel("Parkour", "0"), 3);
  MainGarageManager& mg = Open();
  ASSERT_TRUE(PressDrive());
  EXPECT_EQ(mg.eventCompletedPercentageLabel->text, "%37.5");
  ASSERT_TRUE(mg.driveModesLeftEvent);
  EXPECT_FLOAT_EQ(mg.driveModesLeftEvent->fillAmount(), 0.375f);
}

TEST_F(GarageDriveTest, TheDriveButtonOpensThePanelAndChecksForAnOfferEveryTwentyMinutes) {
  MainGarageManager& mg = Open();
  ASSERT_TRUE(PressDrive());
  EXPECT_EQ(mg.currentMenu, "Drive");
  EXPECT_TRUE(mg.driveParent->activeSelf());
  EXPECT_FALSE(mg.carsMenuParent->activeSelf());
  EXPECT_EQ(mg.eventCompletedPercentageLabel->text, "%0.0") << "no challenge completed";
  EXPECT_EQ(Saved::Get(keys::offerTime), "2026-12-29 00:00:00") << "first check ever";
  // Looks for the key itself: a read would give 0 both for a counter never written and for one
  // written as 0.
  EXPECT_FALSE(Prefs::HasKey(keys::DriveButtonPresses("010").name));

  // The first press stored 00:00:00. After 1199 seconds nothing happens; one more second makes
  // exactly 1200, which already counts, so an offer is made and the time moves to 00:20:00.
  // Another 600 seconds is only ten minutes after that renewal, so neither value changes.
  struct Step {
    std::int64_t advance;
    int offers;
    const char* storedTime;
  } steps[] = {{1199, 0, "2026-12-29 00:00:00"},
               {1, 1, "2026-12-29 00:20:00"},
               {600, 1, "2026-12-29 00:20:00"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.storedTime);
    Clock::Advance(s.advance);
    // Going back to the cars closes the drive panel and brings the drive button back for the next
    // press.
    mg.OpenCars();
    ASSERT_TRUE(PressDrive());
    EXPECT_EQ(DriveOffers("010"), s.offers);
    EXPECT_EQ(Saved::Get(keys::offerTime), s.storedTime);
  }

  // The online button shares the time: 20 minutes on, it counts its own offers.
  Clock::Advance(600);
  // The last step left the drive panel open, and its 600 seconds plus these 600 make the 1200
  // since 00:20:00. The online counter starts from its own zero, while the renewed time is the one
  // the drive button reads as well.
  ASSERT_TRUE(Click(std::string(kMenu) + "DriveParent/DriveModesPivot/OnlineModeButton"));
  EXPECT_EQ(Saved::Get(keys::OnlineButtonPresses("010")), 1);
  EXPECT_EQ(Saved::Get(keys::offerTime), "2026-12-29 00:40:00");
  EXPECT_TRUE(mg.onlineModeParent->activeSelf());
  EXPECT_FALSE(mg.driveParent->activeSelf());

  // Its pre-tuned version bought: never an offer, the time never renewed.
  Saved::Set(keys::CarOfferBought("010"), 1);
  // A whole day is far beyond the twenty minutes, so only the bought flag can hold the offer back.
  // The count stays at the 1 reached in the steps above.
  Clock::Advance(86400);
  mg.OpenCars();
  ASSERT_TRUE(PressDrive());
  EXPECT_EQ(DriveOffers("010"), 1);
  EXPECT_EQ(Saved::Get(keys::offerTime), "2026-12-29 00:40:00");
}

TEST_F(GarageDriveTest, AnUnreadableOfferTimeCountsAsTheFirstCheck) {
  // Text that does not parse must not block later checks: it is replaced by the current time, and
  // as on a first check no offer is counted.
  Saved::Set(keys::offerTime, std::string("vendredi 4 h"));
  Open();
  ASSERT_TRUE(PressDrive());
  EXPECT_EQ(Saved::Get(keys::offerTime), "2026-12-29 00:00:00");
  EXPECT_EQ(DriveOffers("010"), 0);
}

TEST_F(GarageDriveTest, ALockedCarIsNeverTheCarToDrive) {
  MainGarageManager& mg = Open();
  ASSERT_TRUE(Click(std::string(kCars) + "RightArrowCars"));  // 020, not owned
  mg.DriveButton();  // its button sits with the owned car's; a stale call changes nothing
  mg.SelectCarButton();
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "010");
  EXPECT_EQ(mg.currentMenu, "Garage");
  // No offer time was written either, so the refused call stopped before the offer check.
  EXPECT_FALSE(Prefs::HasKey(keys::offerTime.name));
}

TEST_F(GarageDriveTest, FreeRoamAndTrafficLeaveThroughTheTransitSceneOffline) {
  struct Case {
    const char* button;
    bool traffic;
  } cases[] = {{"FreeModeButton", false}, {"TrafficModeButton", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each case needs a garage of its own, so the runtime is reset and the fixture's SetUp is
    // called again by hand. TearDown still runs just once, after the last case.
    Runtime::Reset();
    SetUp();
    Open();
    TheManager::onlineMode = true;  // left from an online attempt
    ASSERT_TRUE(PressDrive());
    ASSERT_TRUE(Click(std::string(kMenu) + "DriveParent/DriveModesPivot/" + c.button));
    EXPECT_EQ(TheManager::trafficMode, c.traffic);
    EXPECT_FALSE(TheManager::onlineMode);
    EXPECT_TRUE(MainGarageManager::Instance->fadeClose->activeSelf());
    // The change of scene falls between the two checks: at 0.25 seconds the garage is still
    // active, at 0.45 the drive has begun.
    Runtime::RunSeconds(0.25f, kFrame);
    EXPECT_EQ(Active(), "MainGarage") << "the fade plays first";
    Runtime::RunSeconds(0.2f, kFrame);
    EXPECT_EQ(Active(), "Freeroam");
  }
}

TEST_F(GarageDriveTest, TheMapsControlDrivesTheCarOnShowAtOnceAndOffline) {
  // Without ownership the car on show could not become the current one.
  Saved::Set(keys::CarOwned("020"), 1);
  Open();
  ASSERT_TRUE(Click(std::string(kCars) + "RightArrowCars"));
  TheManager::onlineMode = true;  // stale: would make the transit wait for a room
  TheManager::trafficMode = true;
  ASSERT_TRUE(Click(std::string(kCars) + "OpenMapsButton"));
  EXPECT_FALSE(TheManager::onlineMode);
  EXPECT_TRUE(TheManager::trafficMode) << "the traffic choice stays as it was";
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "020");
  // Two frames are enough because this control plays no fade first, unlike the drive modes, which
  // are still in the garage after 0.25 seconds.
  Runtime::RunFrames(2, kFrame);
  EXPECT_EQ(Active(), "Freeroam");
  EXPECT_EQ(TheManager::currentCarID, "020");
}

TEST_F(GarageDriveTest, OnlineKindsNeedTheInternetAndCancelComesBackOffline) {
  struct Kind {
    const char* button;
    EventTypeOnline kind;
  } kinds[] = {{"OnlineFreeButton", EventTypeOnline::FreeRoam},
               {"OnlineRaceButton", EventTypeOnline::Race},
               {"OnlineDragRaceButton", EventTypeOnline::DragRace},
               {"OnlineDriftButton", EventTypeOnline::Drift}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.button);
    Runtime::Reset();
    SetUp();
    MainGarageManager& mg = Open();
    const std::string panel = std::string(kMenu) + "OnlineModeParent/OnlineModesPivot/";
    // The handlers are called directly, in the order a player would reach them: the drive panel
    // first, then the online panel it leads to.
    mg.DriveButton();
    mg.OnlineModeButton();
    // A known kind is set before the refused press, so the check after it can tell that a refusal
    // leaves the earlier choice alone.
    TheManager::eventTypeOnline = EventTypeOnline::Race;

    // Set on every pass, since the previous pass ended with the connection available. The refusal
    // must come before any state changes: no online flag, no new kind, no waiting panel, only the
    // warning over the panel that stays open.
    Application::SetInternetReachability(Reachability::NotReachable);
    ASSERT_TRUE(Click(panel + k.button));
    EXPECT_TRUE(mg.mainWarningParent->activeSelf());
    EXPECT_EQ(mg.mainWarningLabel->text, "Check your internet connection please.");
    EXPECT_FALSE(TheManager::onlineMode);
    EXPECT_EQ(TheManager::eventTypeOnline, EventTypeOnline::Race);
    EXPECT_TRUE(mg.onlineModeParent->activeSelf());
    EXPECT_FALSE(mg.waitingPanel->activeSelf());
    ASSERT_TRUE(Click(std::string(kScreen) + "MainWarning/CloseButton"));

    // The same button now writes the kind in two places, TheManager and the session manager, and
    // they have to agree.
    Application::SetInternetReachability(Reachability::ViaLocalArea);
    ASSERT_TRUE(Click(panel + k.button));
    EXPECT_TRUE(TheManager::onlineMode);
    EXPECT_EQ(TheManager::eventTypeOnline, k.kind);
    EXPECT_EQ(OnlineSessionManager::Instance->eventTypeOnline, k.kind);
    EXPECT_TRUE(OnlineSessionManager::Instance->connectServer);
    EXPECT_TRUE(mg.waitingPanel->activeSelf());
    EXPECT_FALSE(mg.onlineModeParent->activeSelf());

    // Cancel has to clear both the online flag, or the next transit would wait for a room, and the
    // session's connect request. It returns to the panel of online kinds.
    ASSERT_TRUE(Click(std::string(kScreen) + "WaitingPanel/CancelButton"));
    EXPECT_FALSE(TheManager::onlineMode);
    EXPECT_FALSE(OnlineSessionManager::Instance->connectServer);
    EXPECT_TRUE(mg.onlineModeParent->activeSelf());
    EXPECT_FALSE(mg.waitingPanel->activeSelf());
  }
}

}  // namespace game::tests
