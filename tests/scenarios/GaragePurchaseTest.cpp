// Buying the car on show through the widgets: the wallet test, the shared confirmation window and
// what its yes-answer writes, the store's real-money grants, and a purchase that outlives a kill.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "garage/GarageStatus.h"
#include "platform/input/WidgetPress.h"
#include "platform/prefs/Prefs.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

namespace {
constexpr const char* kScreen = "UI Root/ScreenRatioPivot/";
}  // namespace

class GaragePurchaseTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    // The places in the row are what Browse and the case tables count: 0 is 010, owned from the
    // start; 1 is 020 for 1,200 cash; 2 is 030 for 50 diamonds; 3 is 210 for real money.
    WriteContent({{"010", 0}, {"020", 1200}, {"030", 50, true}, {"210", 0, true, true, 1.99f}});
  }
  static bool ClickCars(const std::string& widget) { return Click(std::string(kCars) + widget); }
  static bool ClickScreen(const std::string& widget) {
    return Click(std::string(kScreen) + widget);
  }
  // Browses right `steps` cars from the first.
  static void Browse(int steps) {
    // The ASSERT leaves this helper at the first failed click but not the calling test, so callers
    // that depend on the car on show check its id or its price afterwards.
    for (int k = 0; k < steps; ++k) ASSERT_TRUE(ClickCars("RightArrowCars"));
  }
  static bool Has(const std::string& key) { return Prefs::HasKey(key); }
  // A fresh garage with this wallet, car `car` on show and its buy button pressed.
  MainGarageManager& PressBuy(int car, int cash, int diamonds) {
    // The looped cases rely on a clean store and log here: the case that is one short leaves
    // BankOpened at 1, and the last case of the same table expects 0. The wallet is written after
    // SetUp, which would otherwise wipe it, and before the garage opens.
    Runtime::Reset();
    SetUp();
    Saved::Set(keys::Cash, cash);
    Saved::Set(keys::Diamond, diamonds);
    MainGarageManager& mg = Open();
    Browse(car);
    // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(ClickCars("CarLocked/BuyButton"));
    return mg;
  }
};

// The stock record is written for a car not yet owned; a car the player owns already (a grant
// delivered again, a restore) keeps the look it was given.
TEST_F(GaragePurchaseTest, SetCarPrefsWritesTheStockLookOnlyForACarNotYetOwned) {
  MainGarageManager& mg = Open();
  // Rim 003 differs from the stock 001, so an overwrite would show in the check below.
  Saved::Set(keys::car::CurrentRimID.For("010"), std::string("003"));
  mg.SetCarPrefs();  // the owned car on show
  EXPECT_EQ(Saved::Get(keys::car::CurrentRimID.For("010")), "003");
  Browse(1);
  ASSERT_EQ(mg.currentCarID, "020");
  // This is the precondition of the second half: the same rim is saved as for 010, and ownership
  // is the one thing that decides whether it survives.
  ASSERT_FALSE(Saved::Get(keys::CarOwned("020")));
  Saved::Set(keys::car::CurrentRimID.For("020"), std::string("003"));
  mg.SetCarPrefs();
  EXPECT_EQ(Saved::Get(keys::car::CurrentRimID.For("020")), "001") << "the stock rim";
  EXPECT_EQ(Saved::Get(keys::car::CurrentTireType.For("020")), "Standard");
}

TEST_F(GaragePurchaseTest, TheWalletDecidesBetweenTheWindowAndTheBank) {
  struct Case {
    const char* name;
    int car;  // place in the row
    int cash, diamonds;
    bool window;  // the confirmation opens; otherwise the bank is asked for
    bool diamondVariant;
  } cases[] = {
      {"cash equal to the price", 1, 1200, 0, true, false},
      {"one short", 1, 1199, 0, false, false},
      {"a diamond car with cash only", 2, 100000, 49, false, false},
      {"diamonds equal to the price", 2, 0, 50, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainGarageManager& mg = PressBuy(c.car, c.cash, c.diamonds);
    EXPECT_EQ(mg.buyConfirmationParent->activeSelf(), c.window);
    // The status line must agree with the widget in both directions. The leading space ties the
    // match to the start of a field, so a longer field name ending in window cannot match.
    EXPECT_EQ(GarageStatusLine().find(" window=BuyConfirmation") != std::string::npos, c.window);
    // Exactly one of the two outcomes is allowed: a window that opens leaves the bank unasked, and
    // a short wallet asks for it once.
    EXPECT_EQ(Saved::Get(keys::BankOpened), c.window ? 0 : 1);
    EXPECT_EQ(Log::Count("OpenMarket: the bank is not in this build yet"), c.window ? 0 : 1);
    if (c.window) {
      EXPECT_EQ(mg.diamondPriceConfirmationParent->activeSelf(), c.diamondVariant);
      EXPECT_EQ(mg.cashPriceConfirmationParent->activeSelf(), !c.diamondVariant);
      // Each currency has its own label in the window, and cash is written with a thousands
      // separator, so 1200 reads 1,200.
      EXPECT_EQ((c.diamondVariant ? mg.diamondConfirmPriceLabel : mg.buyPriceLabel)->text,
                c.diamondVariant ? "50" : "1,200");
    }
    EXPECT_EQ(Saved::Get(keys::CarOwned(mg.currentCarID)), 0) << "nothing bought yet";
  }
}

TEST_F(GaragePurchaseTest, YesBuysTheCarWithItsStockRecordAndCelebrates) {
  struct Case {
    int car;
    const char* id;
    // Each case holds some of the other currency to show it is untouched: 1200 - 1200 leaves 0
    // cash with the 7 diamonds kept, and 50 - 50 leaves 0 diamonds with the 300 cash kept.
    int cash, diamonds, cashAfter, diamondsAfter;
  } cases[] = {{1, "020", 1200, 7, 0, 7}, {2, "030", 300, 50, 300, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    MainGarageManager& mg = PressBuy(c.car, c.cash, c.diamonds);
    ASSERT_TRUE(ClickScreen("BuyConfirmation/Pivot/YesButton"));

    EXPECT_FALSE(mg.buyConfirmationParent->activeSelf());
    EXPECT_EQ(Saved::Get(keys::Cash), c.cashAfter);
    EXPECT_EQ(Saved::Get(keys::Diamond), c.diamondsAfter);
    EXPECT_EQ(Saved::Get(keys::CarOwned(c.id)), 1);
    EXPECT_EQ(Saved::Get(keys::CurrentCarID), c.id);
    // The plain number matches the label because what is left, 0 or 300, is below a thousand. A
    // case leaving more would need the separator.
    EXPECT_EQ(mg.cashLabel->text, std::to_string(c.cashAfter));
    using namespace keys::car;
    // The stock record is tested by the presence of its keys, since Get answers with a default for
    // a key that was never written and would hide a missing one.
    for (const std::string& key :
         {CurrentRimID.For(c.id).name, CurrentBodyColor.For(c.id).name,
          CurrentTireSizeID.For(c.id).name, CurrentCarPointMultiplier.For(c.id).name})
      EXPECT_TRUE(Has(key)) << key;
    // Upgrades and the car's led are not part of the stock record. Their keys stay absent, so
    // readers fall back on the defaults.
    for (const std::string& key :
         {CurrentEngineLevel.For(c.id).name, CurrentNitroLevel.For(c.id).name,
          CarLedEnabled.For(c.id).name, CurrentCarLedColor.For(c.id).name})
      EXPECT_FALSE(Has(key)) << key;
    for (const Ref<Label>& label : {mg.totalDriveLabel, mg.bestDriftLabel, mg.bestJumpLabel})
      EXPECT_EQ(label->text, "0");
    EXPECT_TRUE(mg.purchasedCarParent->activeSelf());
    EXPECT_TRUE(mg.carDashboardParent->activeSelf());
    EXPECT_TRUE(mg.customizationButtonsParent->activeSelf());
    EXPECT_FALSE(mg.carLockedParent->activeSelf());
    EXPECT_TRUE(mg.openMapsButton->isEnabled());
    // The restart test below depends on this: a kill right after the yes-answer must not lose the
    // car or give the cash back.
    EXPECT_FALSE(Prefs::HasUnsavedChanges()) << "a purchase is on disk at once";

    ASSERT_TRUE(ClickScreen("PurchasedCar/Pivot/CloseButton"));
    EXPECT_FALSE(mg.purchasedCarParent->activeSelf());
  }
}

TEST_F(GaragePurchaseTest, YesCompletesTheCarTheWindowAskedForWithTheWalletTestedAgain) {
  // The wallet could pay for either car. If the yes-answer took the car on show instead of the one
  // asked for, 030 would be bought and the diamonds would drop to 450, and the checks below would
  // fail.
  Saved::Set(keys::Cash, 5000);
  Saved::Set(keys::Diamond, 500);
  MainGarageManager& mg = Open();
  Browse(1);  // 020 for 1,200 cash
  ASSERT_TRUE(ClickCars("CarLocked/BuyButton"));
  // The window's dim keeps a player from browsing behind it; the browse is called directly to show
  // that the yes-answer still completes the car the window asked for.
  mg.currentDirection = 1;
  mg.UpdateShowingCar();  // on to the diamond car behind the window
  ASSERT_TRUE(ClickScreen("BuyConfirmation/Pivot/YesButton"));
  EXPECT_EQ(Saved::Get(keys::CarOwned("020")), 1);
  EXPECT_EQ(Saved::Get(keys::CarOwned("030")), 0);
  // 5000 - 1200 = 3800.
  EXPECT_EQ(Saved::Get(keys::Cash), 3800);
  EXPECT_EQ(Saved::Get(keys::Diamond), 500);
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "020");
  // The browse had moved on to place 2, so the purchase has to bring place 1 back as well as mark
  // it current.
  EXPECT_EQ(ActiveCars(mg), std::vector<int>{1}) << "the car bought is back on show";
  EXPECT_FALSE(mg.carLockedParent->activeSelf());

  // The celebration is closed first so that the next clicks reach the showroom's own buttons.
  ASSERT_TRUE(ClickScreen("PurchasedCar/Pivot/CloseButton"));
  ASSERT_TRUE(ClickCars("RightArrowCars"));
  ASSERT_TRUE(ClickCars("CarLocked/BuyButton"));  // 030 for 50 diamonds
  // The buy button tested 500 diamonds against 50 and opened the window; the yes-answer now finds
  // 10. Without a second test the balance would go to -40.
  Saved::Set(keys::Diamond, 10);                  // spent elsewhere while the window was open
  ASSERT_TRUE(ClickScreen("BuyConfirmation/Pivot/YesButton"));
  EXPECT_EQ(Saved::Get(keys::CarOwned("030")), 0);
  EXPECT_EQ(Saved::Get(keys::Diamond), 10);
  EXPECT_EQ(Saved::Get(keys::BankOpened), 1) << "short at the answer: the bank instead";
}

TEST_F(GaragePurchaseTest, YesOutsideTheShowroomOnlyClosesTheWindow) {
  for (const char* menu : {"LookCar", "Drive"}) {
    SCOPED_TRACE(menu);
    MainGarageManager& mg = PressBuy(1, 5000, 0);
    // The menu's name is changed while the window is open and no other menu is really opened,
    // which isolates the yes-answer's own test of where the player is.
    mg.currentMenu = menu;
    // A text no wallet could produce shows that the label is written again even though the balance
    // did not change.
    mg.cashLabel->text = "stale";
    ASSERT_TRUE(ClickScreen("BuyConfirmation/Pivot/YesButton"));
    EXPECT_FALSE(mg.buyConfirmationParent->activeSelf());
    EXPECT_EQ(Saved::Get(keys::CarOwned("020")), 0);
    EXPECT_EQ(Saved::Get(keys::Cash), 5000);
    EXPECT_EQ(mg.cashLabel->text, "5,000") << "the wallet is shown again";
  }
}

TEST_F(GaragePurchaseTest, NoClosesAndBuysNothing) {
  Saved::Set(keys::Cash, 5000);
  MainGarageManager& mg = Open();
  Browse(1);
  ASSERT_TRUE(ClickCars("CarLocked/BuyButton"));
  ASSERT_TRUE(ClickScreen("BuyConfirmation/Pivot/NoButton"));
  EXPECT_FALSE(mg.buyConfirmationParent->activeSelf());
  EXPECT_EQ(Saved::Get(keys::Cash), 5000);
  EXPECT_EQ(Saved::Get(keys::CarOwned("020")), 0);
}

TEST_F(GaragePurchaseTest, StockRecordIsWrittenOnlyForACarNotYetOwned) {
  // The same guard as for the rim above, here for a colour and for a car that is already owned in
  // the save when the garage opens.
  const Color paid(0, 0.5f, 1, 1);
  Saved::Set(keys::CarOwned("020"), 1);
  Saved::Set(keys::car::CurrentBodyColor.For("020"), paid);
  MainGarageManager& mg = Open();
  Browse(1);
  mg.SetCarPrefs();  // a repeated or restored grant
  EXPECT_EQ(Saved::Get(keys::car::CurrentBodyColor.For("020")), paid);
}

TEST_F(GaragePurchaseTest, TheStoresCompletionOfARealMoneyCarTakesNothingFromTheWallet) {
  Saved::Set(keys::Cash, 700);
  MainGarageManager& mg = Open();
  Browse(3);       // 210, sold for real money
  // No confirmation window was opened, so there is no car it asked for, and the car on show at
  // place 3 is the one completed. The 700 cash would reveal any charge.
  mg.BuyCarYes();  // as the store's grant calls it
  EXPECT_EQ(Saved::Get(keys::CarOwned("210")), 1);
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "210");
  EXPECT_EQ(Saved::Get(keys::Cash), 700) << "a real-money car takes nothing from the wallet";
  EXPECT_TRUE(mg.purchasedCarParent->activeSelf());
}

// These tests keep the store on disk, since a store in memory could not show what survives a
// restart. The process id in the directory's name keeps test processes running side by side apart.
class GaragePurchaseRestartTest : public GaragePurchaseTest {
 protected:
  void SetUp() override {
    GaragePurchaseTest::SetUp();
    dataDir_ = std::filesystem::temp_directory_path() /
               ("citydrive-garage-purchase-" + std::to_string(::getpid()));
    // A run that ended early may have left a directory under a reused process id, and its saves
    // would count as this test's.
    std::filesystem::remove_all(dataDir_);
  }
  void TearDown() override {
    // The store goes back to memory before the directory is removed, so nothing still writes to
    // deleted files and later tests do not touch the disk.
    Prefs::UseMemory();
    std::filesystem::remove_all(dataDir_);
    GaragePurchaseTest::TearDown();
  }
  std::filesystem::path dataDir_;
};

TEST_F(GaragePurchaseRestartTest, ACashCarBoughtBeforeAKillIsOwnedAndCurrentAfterARestart) {
  // The store on disk is opened before the garage, so everything the garage reads and writes goes
  // through it.
  ASSERT_TRUE(Prefs::Open(dataDir_).ok());
  Open();
  // The wallet is set with the garage already open, which works because the buy button reads the
  // saved cash when it is pressed.
  Saved::Set(keys::Cash, 2000);
  Browse(1);
  ASSERT_TRUE(ClickCars("CarLocked/BuyButton"));
  ASSERT_TRUE(ClickScreen("BuyConfirmation/Pivot/YesButton"));
  Prefs::Close();  // killed: whatever was not saved is lost
  Runtime::Reset();
  // The restart is staged step by step and not by calling SetUp again, as PressBuy does: this
  // fixture's SetUp would delete the very directory the test is about to reopen. The manager's
  // statics and the test assets therefore have to be renewed here.
  TheManager::ResetForTests();
  assets_.Use();

  ASSERT_TRUE(Prefs::Open(dataDir_).ok());
  MainGarageManager& mg = Open();
  EXPECT_EQ(Saved::Get(keys::CarOwned("020")), 1);
  // 2000 - 1200 = 800, read back from disk.
  EXPECT_EQ(Saved::Get(keys::Cash), 800);
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "020");
  // The garage opens on the saved current car at place 1, not on the first car of the row.
  EXPECT_EQ(mg.currentCarID, "020");
  EXPECT_EQ(ActiveCars(mg), std::vector<int>{1});
  EXPECT_FALSE(mg.carLockedParent->activeSelf());
  Prefs::Close();
}

}  // namespace game::tests
