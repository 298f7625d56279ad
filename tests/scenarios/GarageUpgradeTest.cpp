// The upgrade menu through the garage's widgets: prices that grow with the level and the car's
// level, the maximum that stops a kind for good, a short wallet that opens the shop and stores
// nothing, the premium-only nitro row, and kinds and cars that keep their own levels.
#include <gtest/gtest.h>

#include <map>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Sprite.h"
#include "services/AnalyticsManager.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

namespace {
// Drives the upgrade menu by widget clicks and some direct calls, then compares what the screen
// shows with the values in Saved and the copies TheManager holds. The fixture writes two cars, 010
// at the default level 1 and 020 at level 3, so a price can be checked against both the upgrade
// level and the car's level. OpenUpgrades has to run before Buy or Back, because those look up
// widgets in the loaded scene. Snapshots from Store, taken around a refused purchase, show that
// storage did not move.
constexpr const char* kUpgrade = "UI Root/ScreenRatioPivot/MainMenu/UpgradeParent/";

// Returns a copy, so a snapshot kept in a variable does not follow later writes.
std::map<std::string, std::string> Store() { return StoredValues(); }
}  // namespace

class GarageUpgradeTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    // WriteContent does not add the shop's object, and the short-wallet test needs it to appear.
    assets_.GameResource("MenuObjects/MarketParent");
    ShowroomCar three{"020", 1200};
    three.level = 3;
    WriteContent({{"010"}, three});
  }
  // Any nonzero car means one press of the right arrow, which reaches 020. That car must already
  // be owned, or the menu check below fails. The checks are EXPECT because ASSERT cannot be used
  // in a function that returns a value.
  MainGarageManager& OpenUpgrades(int car = 0) {
    MainGarageManager& mg = Open();
    if (car) {
      EXPECT_TRUE(Click(std::string(kCars) + "RightArrowCars"));
    }
    EXPECT_TRUE(Click(std::string(kCars) + "CustomizationButtons/UpgradeButton"));
    EXPECT_EQ(mg.currentMenu, "Upgrade");
    return mg;
  }
  // A failed ASSERT leaves only this helper; the calling test carries on.
  static void Back() { ASSERT_TRUE(Click("UI Root/ScreenRatioPivot/BackButton")); }
  // True means the click was taken, not that anything was sold: a refused purchase also returns
  // true. The row may be a nested path such as Nitro/Unlocked.
  static bool Buy(const std::string& row) { return Click(std::string(kUpgrade) + row + "/Buy"); }
  // Flattens each upgraded record into name=value pairs in journal order. Every pair ends in a
  // space, so the expected strings end in one too.
  static std::vector<std::string> Upgraded() {
    std::vector<std::string> events;
    for (const auto& r : AnalyticsManager::Instance->services().journal->Records())
      if (r.event == "upgraded") {
        std::string line;
        for (const auto& [name, value] : r.params)
          if (name != "day")
            line += name + "=" +
                    (std::holds_alternative<std::string>(value)
                         ? std::get<std::string>(value)
                         : std::to_string(std::get<std::int64_t>(value))) +
                    " ";
        events.push_back(line);
      }
    return events;
  }
};

TEST_F(GarageUpgradeTest, EachKindOpensAtItsFirstPriceScaledByTheCarsLevel) {
  // Ownership is stored before the garage opens, since a locked car opens no upgrades.
  Saved::Set(keys::CarOwned("020"), 1);
  struct Case {
    const char* kind;
    Ref<Label> MainGarageManager::*price;
    int unit;
  } cases[] = {{"engine", &MainGarageManager::enginePriceLabel, 400},
               {"turbo", &MainGarageManager::turboPriceLabel, 300},
               {"tires", &MainGarageManager::tiresPriceLabel, 250},
               {"transmission", &MainGarageManager::transmissionPriceLabel, 300},
               {"nitro", &MainGarageManager::nitroPriceLabel, 500},
               {"suspension", &MainGarageManager::suspensionPriceLabel, 200}};
  MainGarageManager& mg = OpenUpgrades(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Stops before the next line dereferences an unset label.
    ASSERT_TRUE(mg.*c.price);
    EXPECT_EQ((mg.*c.price)->text, Format(c.unit * 3, "n0")) << "a level-3 car";
  }
  EXPECT_EQ(mg.engineLevelLabel->text, "0");
  EXPECT_FLOAT_EQ(mg.engineFillCircle->fillAmount(), 0);
  EXPECT_FALSE(mg.nitroUnlockedParent->activeSelf()) << "no premium: the nitro row is locked";
  EXPECT_TRUE(mg.nitroLockedParent->activeSelf());
}

TEST_F(GarageUpgradeTest, TwentyEngineLevelsCost84000AndTheTwentiethShowsTheMaximum) {
  // The steps cost 400, 800 and so on up to 8000, which is 400 * 210 = 84000, so the last purchase
  // must empty the wallet exactly.
  Saved::Set(keys::Cash, 84000);
  MainGarageManager& mg = OpenUpgrades();
  for (int level = 1; level <= 20; ++level) {
    SCOPED_TRACE(level);
    // Read before buying, the label gives the price of the next step: 400 at level 0, 8000 at
    // level 19.
    EXPECT_EQ(mg.enginePriceLabel->text, Format(400 * level, "n0"));
    ASSERT_TRUE(Buy("Engine"));
    EXPECT_EQ(mg.currentCustomizationPrice, 400 * level);
    EXPECT_EQ(Saved::Get(keys::car::CurrentEngineLevel.For("010")), level);
    EXPECT_EQ(TheManager::currentEngineLevel, level);
    EXPECT_EQ(mg.engineLevelLabel->text, std::to_string(level));
    EXPECT_FLOAT_EQ(mg.engineFillCircle->fillAmount(), level / 20.0f);
    EXPECT_EQ(mg.engineMaxObject->activeSelf(), level == 20);
    EXPECT_EQ(mg.engineButton->gameObject().activeSelf(), level < 20);
  }
  EXPECT_EQ(Saved::Get(keys::Cash), 0) << "cash equal to the last price buys it";
  EXPECT_EQ(mg.cashLabel->text, "0");
  EXPECT_TRUE(mg.upgradeEffectParent->activeSelf());

  // Past the maximum nothing is sold, whoever calls, however rich.
  Saved::Set(keys::Cash, 1000000);
  const auto before = Store();
  // Called directly because the button is hidden at the maximum and could not be clicked.
  mg.UpgradeEngine();
  EXPECT_EQ(Store(), before);
  EXPECT_EQ(TheManager::currentEngineLevel, 20);

  // A new opening shows the kind full straight away.
  Back();
  ASSERT_TRUE(Click(std::string(kCars) + "CustomizationButtons/UpgradeButton"));
  EXPECT_TRUE(mg.engineMaxObject->activeSelf());
  EXPECT_FALSE(mg.engineButton->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(mg.engineFillCircle->fillAmount(), 1);
}

TEST_F(GarageUpgradeTest, AShortWalletOpensTheShopAndStoresNothing) {
  // One short of the first engine step, which costs 400 on a level-1 car.
  Saved::Set(keys::Cash, 399);
  MainGarageManager& mg = OpenUpgrades();
  const auto before = Store();
  ASSERT_TRUE(Buy("Engine"));
  ASSERT_TRUE(TheManager::marketParent);
  EXPECT_TRUE(TheManager::marketParent->activeSelf());
  EXPECT_EQ(mg.currentCustomizationPrice, 400) << "the attempted price";
  EXPECT_EQ(Saved::Get(keys::Cash), 399);
  EXPECT_EQ(Saved::Get(keys::car::CurrentEngineLevel.For("010")), 0);
  EXPECT_EQ(TheManager::currentEngineLevel, 0);
  auto after = Store();
  after.erase("BankOpened");  // the shop's own mark
  auto expected = before;
  // Erased from both maps, so the comparison holds whether or not the mark existed before the
  // click.
  expected.erase("BankOpened");
  EXPECT_EQ(after, expected);
  // A refused attempt is still recorded, with the unchanged level 0; a sale records the level just
  // reached.
  EXPECT_EQ(Upgraded(),
            std::vector<std::string>{"carID=010 upgradeType=engine upgradeLevel=0 succes=False "});
}

TEST_F(GarageUpgradeTest, NitroSellsOnlyToPremiumPlayers) {
  // Ample for the 500 step, so the refusal below can only come from the missing premium.
  Saved::Set(keys::Cash, 10000);
  MainGarageManager& mg = OpenUpgrades();
  mg.UpgradeNitro();  // the row is locked, but a binding elsewhere must not sell it either
  EXPECT_EQ(Saved::Get(keys::car::CurrentNitroLevel.For("010")), 0);
  EXPECT_EQ(Saved::Get(keys::Cash), 10000);

  Saved::Set(keys::Premium, 1);
  // The menu is closed and opened again so that the row is checked on an opening made with premium
  // stored.
  Back();
  ASSERT_TRUE(Click(std::string(kCars) + "CustomizationButtons/UpgradeButton"));
  EXPECT_TRUE(mg.nitroUnlockedParent->activeSelf());
  EXPECT_FALSE(mg.nitroLockedParent->activeSelf());
  ASSERT_TRUE(Buy("Nitro/Unlocked"));
  EXPECT_EQ(Saved::Get(keys::car::CurrentNitroLevel.For("010")), 1);
  EXPECT_EQ(Saved::Get(keys::Cash), 9500);
}

TEST_F(GarageUpgradeTest, KindsAndCarsKeepTheirOwnLevels) {
  Saved::Set(keys::CarOwned("020"), 1);
  Saved::Set(keys::Cash, 100000);
  MainGarageManager& mg = OpenUpgrades();
  // Copied as a number before the purchases; the bar's own transform changes with them.
  const float barBefore = mg.handlingBar->transform().localScale().x;
  ASSERT_TRUE(Buy("Engine"));
  ASSERT_TRUE(Buy("Engine"));
  ASSERT_TRUE(Buy("Tires"));
  EXPECT_GT(mg.handlingBar->transform().localScale().x, barBefore) << "the bars grow";
  Back();
  ASSERT_TRUE(Click(std::string(kCars) + "RightArrowCars"));
  ASSERT_TRUE(Click(std::string(kCars) + "CustomizationButtons/UpgradeButton"));
  EXPECT_EQ(mg.engineLevelLabel->text, "0") << "car 020 has levels of its own";
  ASSERT_TRUE(Buy("Suspension"));

  struct Case {
    const char* car;
    // Points at the key family itself, so For can build the stored key for whichever car the row
    // names.
    const CarKey<int>* key;
    int level;
  } cases[] = {
      {"010", &keys::car::CurrentEngineLevel, 2}, {"010", &keys::car::CurrentTurboLevel, 0},
      {"010", &keys::car::CurrentTireLevel, 1},   {"010", &keys::car::CurrentSuspensionLevel, 0},
      {"020", &keys::car::CurrentEngineLevel, 0}, {"020", &keys::car::CurrentSuspensionLevel, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(Saved::Get(c.key->For(c.car)), c.level) << c.car << c.key->suffix;
  // Engine steps 1 and 2, one tires step, and suspension at 200 times car level 3 leave 97950.
  EXPECT_EQ(Saved::Get(keys::Cash), 100000 - 400 - 800 - 250 - 200 * 3);
  const auto events = Upgraded();
  ASSERT_EQ(events.size(), 4u);
  // The events run engine, engine, tires, suspension, so index 1 is the second engine step and
  // index 3 the only one for car 020.
  EXPECT_EQ(events[1], "carID=010 upgradeType=engine upgradeLevel=2 succes=True ");
  EXPECT_EQ(events[3], "carID=020 upgradeType=suspension upgradeLevel=1 succes=True ");
}

TEST_F(GarageUpgradeTest, ALockedCarOpensNoUpgrades) {
  MainGarageManager& mg = Open();
  ASSERT_TRUE(Click(std::string(kCars) + "RightArrowCars"));
  // Car 020 is shown but was never marked owned here. The direct call must leave the menu on
  // Garage and the stored car on 010.
  mg.OpenUpgrade();
  EXPECT_EQ(mg.currentMenu, "Garage");
  EXPECT_EQ(Saved::Get(keys::CurrentCarID), "010");
}

}  // namespace game::tests
