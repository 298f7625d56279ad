// The bank opened by a short wallet in the garage's first seconds stays open when the intro music
// ends; a bank left open from the scene before closes then.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

class GarageBankWhileTheIntroPlaysTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    assets_.GameResource("MenuObjects/MarketParent");
    WriteContent({{"010"}, {"020", 1200}});
  }
  static bool MarketOpen() {
    return TheManager::marketParent && TheManager::marketParent->activeInHierarchy();
  }
};

TEST_F(GarageBankWhileTheIntroPlaysTest, ABankOpenedDuringTheIntroStaysOpen) {
  MainGarageManager& garage = Open();
  ASSERT_TRUE(garage.intro);
  ASSERT_TRUE(Click(std::string(kCars) + "RightArrowCars"));
  ASSERT_TRUE(Click(std::string(kCars) + "CarLocked/BuyButton"));  // no cash: the bank
  ASSERT_TRUE(MarketOpen());
  Runtime::RunSeconds(garage.intro->length() + 1, kFrame);
  EXPECT_TRUE(MarketOpen()) << "the player is still choosing a pack";
}

TEST_F(GarageBankWhileTheIntroPlaysTest, ABankLeftOpenFromTheLastSceneClosesAfterTheIntro) {
  MainGarageManager& first = Open();
  first.OpenMarket();
  ASSERT_TRUE(MarketOpen());
  MainGarageManager& garage = Reenter();
  EXPECT_TRUE(MarketOpen());
  Runtime::RunSeconds(garage.intro->length() + 1, kFrame);
  EXPECT_FALSE(MarketOpen());
}

}  // namespace game::tests
