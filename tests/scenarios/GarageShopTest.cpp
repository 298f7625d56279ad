// The shop from the garage: the overlay comes from its template once per process, a pack bought
// with a scripted store outcome fills the wallet and the completion panel, one gift card pays, and
// the same overlay is there after the garage is entered again.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Paths.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsBackend.h"
#include "platform/ui/HitTest.h"
#include "services/AnalyticsManager.h"
#include "services/IAPManager.h"
#include "services/ShopManager.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

class GarageShopTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    assets_.GameResource("MenuObjects/MarketParent");
    WriteContent({{"010"}});
  }
  void TearDown() override {
    ShopManager::drawGift = nullptr;
    GarageWorld::TearDown();
  }
  // Clicks a button of the overlay by its path below the overlay's root, as a player would.
  static void Click(const std::string& path) {
    ASSERT_TRUE(GarageWorld::Click(UI::PathOf(*TheManager::marketParent) + "/" + path));
  }
};

TEST_F(GarageShopTest, APackBoughtInTheGarageShopFillsTheWalletAndPaysOneGift) {
  MainGarageManager& garage = Open();
  Runtime::RunFrames(3, kFrame);
  ASSERT_TRUE(TheManager::iapManager);
  ASSERT_TRUE(IAPManager::IsInitialized());
  garage.OpenMarket();
  Runtime::RunFrames(2, kFrame);
  ASSERT_TRUE(TheManager::marketParent);
  ShopManager* shop = TheManager::shopManager.get();
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->cashLabel->text, "0");
  EXPECT_FALSE(shop->background->activeSelf()) << "only over the map menu";
  bool reported = false;
  for (const auto& r : AnalyticsManager::Instance->services().journal->Records())
    reported |= r.event == "market";
  EXPECT_TRUE(reported);

  Click("Shop/Packs/Cash3");
  Runtime::RunFrames(3, kFrame);
  EXPECT_EQ(Saved::Get(keys::Cash), 1500000);
  EXPECT_EQ(Saved::Get(keys::RemoveAds), 1);
  EXPECT_EQ(shop->cashLabel->text, "1,500,000");
  EXPECT_EQ(shop->purchasedCashLabel->text, "1,500,000");
  EXPECT_TRUE(shop->transactionCompletedParent->activeSelf());
  EXPECT_EQ(shop->packPower, 3);

  ShopManager::drawGift = [] { return 1; };
  Click("Shop/TransactionCompleted/Continue");
  EXPECT_TRUE(shop->giftParent->activeSelf());
  Click("Shop/Gift/Cards/Card3/Turn");
  EXPECT_FALSE(shop->card1Button->activeSelf()) << "one card per purchase";
  shop->Card1();  // a press that was already on its way
  EXPECT_EQ(Saved::Get(keys::Cash), 1700000);
  Click("Shop/Gift/ContinueGift");
  EXPECT_FALSE(shop->giftParent->activeSelf());
  EXPECT_EQ(shop->cashLabel->text, "1,700,000");

  Click("CloseMarket");
  EXPECT_FALSE(TheManager::marketParent->activeSelf());
  const Ref<GameObject> overlay = TheManager::marketParent;
  Reenter().OpenMarket();
  EXPECT_EQ(TheManager::marketParent, overlay) << "one overlay per process";
  EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(GarageShopTest, TheExchangeFromTheShopsButtons) {
  Saved::Set(keys::Diamond, 10);
  Open().OpenMarket();
  Runtime::RunFrames(2, kFrame);
  ShopManager* shop = TheManager::shopManager.get();
  ASSERT_TRUE(shop);
  Click("Shop/Packs/Exchange");
  EXPECT_TRUE(shop->confirmationParent->activeSelf());
  Click("Shop/Confirmation/Yes");
  EXPECT_EQ(Saved::Get(keys::Diamond), 0);
  EXPECT_EQ(Saved::Get(keys::Cash), 15000);
  Click("Shop/Packs/Exchange");
  EXPECT_TRUE(shop->notEnoughDiamondParent->activeSelf());
  Click("Shop/NotEnoughDiamonds/Pivot/Close");
  EXPECT_FALSE(shop->notEnoughDiamondParent->activeSelf());
}

// A save that stops being written, as on a full disk.
struct FillingDisk : MemoryBackend {
  bool full = false;
  PrefsStatus Commit(const PrefsChanges& changes) override {
    if (full) return PrefsStatus::Failure("database or disk is full");
    return MemoryBackend::Commit(changes);
  }
};

TEST_F(GarageShopTest, APackWhoseSaveFailsIsLeftToTheStoreAndThePlayerIsTold) {
  auto disk = std::make_unique<FillingDisk>();
  FillingDisk* full = disk.get();
  Prefs::UseBackend(std::move(disk));
  MainGarageManager& garage = Open();
  Runtime::RunFrames(3, kFrame);
  garage.OpenMarket();
  Runtime::RunFrames(2, kFrame);
  full->full = true;
  Click("Shop/Packs/Cash1");
  Runtime::RunFrames(3, kFrame);
  EXPECT_EQ(IAPManager::Client()->OpenTransactions().size(), 1u) << "delivered again next start";
  EXPECT_FALSE(TheManager::marketParent->activeSelf()) << "the shop gives way to the message";
  EXPECT_TRUE(garage.messageParent->activeInHierarchy());
  EXPECT_NE(garage.messageLabel->text.find("delivers it again when the game next starts"),
            std::string::npos);
  EXPECT_FALSE(TheManager::shopManager->transactionCompletedParent->activeSelf());
  Log::Clear();  // the failed saves' lines
}

// The bank over the garage, as a player meets it: opened by its button, the garage behind it dimmed
// and out of reach, and closed again by its close button or by Escape.
TEST_F(GarageShopTest, TheCloseButtonAndEscapeEachBringBackTheGarageMenu) {
  MainGarageManager& garage = Open();
  Runtime::RunSeconds(5, kFrame);  // past the intro, which closes a bank left open
  ASSERT_EQ(InputBindings::LoadFile((Paths::AssetsDirectory() / "input" / "bindings.json").string()),
            "");
  const std::string screen = "UI Root/ScreenRatioPivot/";
  for (const char* way : {"close button", "escape"}) {
    SCOPED_TRACE(way);
    ASSERT_TRUE(GarageWorld::Click(screen + "TopLeftButtons/OpenMarketButton"));
    ASSERT_TRUE(TheManager::marketParent->activeInHierarchy());
    EXPECT_EQ(TheManager::marketParent->transform().parent().get(), &garage.uiRootObject->transform())
        << "drawn and hit under the garage's widget root";
    EXPECT_FALSE(garage.mainMenuParent->activeSelf());
    const testing::AssertionResult behind = GarageWorld::Click(screen + "TopLeftButtons/SettingsButton");
    EXPECT_FALSE(behind);
    EXPECT_NE(std::string(behind.message()).find("covered by \"UI Root/MarketParent(Clone)/Dim\""),
              std::string::npos)
        << behind.message();
    if (std::string(way) == "escape") {
      InputScriptLoad keys = ParseInputScriptText(
          R"({"steps": [{"hold": "escape"}, {"after": 0.1, "release": "escape"}]})");
      ASSERT_TRUE(keys.script) << keys.error;
      InputScriptPlayer::Play(std::move(*keys.script));
      Runtime::RunFrames(12, kFrame);
    } else {
      Click("CloseMarket");
    }
    Runtime::RunFrames(2, kFrame);
    EXPECT_FALSE(TheManager::marketParent->activeSelf());
    EXPECT_TRUE(garage.mainMenuParent->activeSelf());
  }
}

}  // namespace game::tests
