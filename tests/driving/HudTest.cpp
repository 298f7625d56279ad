// The HUD frame update on a controller built in code: readouts, gauges, the jump gate online, the
// online wrong-way arrow's bounds, and what other cars' triggers reach online.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/CarCollision.h"
#include "driving/DrivingComponents.h"
#include "driving/MenuController.h"
#include "online/OnlineSessionManager.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/GameTest.h"

namespace game::tests {
namespace {

// Builds a car and a menu controller by hand and checks what one HUD frame, a direct call to the
// menu's Update, leaves on its labels, gauges and flags. SetUp puts the vehicle and collision
// components on one object, publishes them through TheManager's static fields and links the menu
// to the vehicle. The gauge, jump and arrow tests then change that state and call Update again, so
// nothing depends on runtime steps. The trigger test skips Update and calls the collision handler
// itself.
class HudTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterPlatformComponents();
    RegisterDrivingComponents();
    const Ref<GameObject> car = GameObject::Create("Car");
    car_ = car->AddComponent<VehicleController>();
    contact_ = car->AddComponent<CarCollision>();
    TheManager::vehicleController = car_;
    TheManager::carCollision = contact_;
    TheManager::carObject = car;
    menu_ = GameObject::Create("Menu")->AddComponent<MenuController>();
    menu_->vehicleController = car_;
    for (Ref<Sprite>* gauge :
         {&menu_->nosTankRate, &menu_->nosTankRateTwo, &menu_->nosTankRateThree})
      *gauge = GameObject::Create("Gauge")->AddComponent<Sprite>();
    menu_->speedLabel = GameObject::Create("Speed")->AddComponent<Label>();
    menu_->gearLabel = GameObject::Create("Gear")->AddComponent<Label>();
  }
  Ref<VehicleController> car_;
  Ref<CarCollision> contact_;
  Ref<MenuController> menu_;
};

TEST_F(HudTest, NitroGaugesHoldAHundredEachAndTheReadoutsFollowTheCar) {
  // The tank is split over the gauges in hundreds: 150 fills the first, leaves 50 / 100 = 0.5 for
  // the second, and the third reads 0 rather than -0.5.
  car_->nitroAmount = 150;
  menu_->Update();
  EXPECT_FLOAT_EQ(menu_->nosTankRate->fillAmount(), 1);
  EXPECT_FLOAT_EQ(menu_->nosTankRateTwo->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(menu_->nosTankRateThree->fillAmount(), 0);
  EXPECT_EQ(menu_->speedLabel->text, "0");
  EXPECT_EQ(menu_->gearLabel->text, "1");
}

TEST_F(HudTest, OnlineJumpsWaitForTheRoomsStartAndATouchedFlightNeverScores) {
  contact_->firstTimeGrounded = true;
  contact_->grounded = false;
  // Placing the take-off point 8 units behind the car gives a jump of 8 m without moving anything.
  menu_->jumpedPoint = car_->transform().position() - Vector3(0, 0, 8);
  TheManager::onlineMode = true;
  const Ref<OnlineSessionManager> room =
      GameObject::Create("Room")->AddComponent<OnlineSessionManager>();
  OnlineSessionManager::Instance = room;
  menu_->Update();
  EXPECT_FALSE(menu_->jumpActivated) << "the room's event has not started";
  EXPECT_FLOAT_EQ(menu_->scoreToShow, 8) << "the distance is still measured";
  // Only this flag changes between the two updates, so it alone is what lets the jump open.
  room->gameStarted = true;
  menu_->Update();
  EXPECT_TRUE(menu_->jumpActivated);
  EXPECT_EQ(menu_->scoreType, "jump");

  // Landing closes it; a flight that hit something opens nothing.
  contact_->grounded = true;
  menu_->Update();
  EXPECT_FALSE(menu_->jumpActivated);
  // Landing banks the distance in kilometres: 8 m / 1000 = 0.008.
  EXPECT_FLOAT_EQ(menu_->jumpKM, 0.008f);
  contact_->grounded = false;
  contact_->touched = true;
  menu_->Update();
  EXPECT_FALSE(menu_->jumpActivated);
}

TEST_F(HudTest, OnlineWrongWayArrowShowsFromSeventyFiveDegrees) {
  struct Case {
    float degrees;
    bool shown;
  } cases[] = {{0, false}, {74.9f, false}, {75.5f, true}, {-75.5f, true}, {180, true}};
  TheManager::onlineMode = true;
  TheManager::eventTypeOnline = EventTypeOnline::Race;
  menu_->wrongWayParent = GameObject::Create("WrongWay");
  menu_->checkpointCollider = GameObject::Create("Marker");
  menu_->runOutcome = MenuController::RunOutcome::Running;
  for (const Case& c : cases) {
    // Turning the forward vector about the vertical axis gives a unit direction at exactly the
    // case's angle, to either side of the car.
    const Vector3 to = Quaternion::Euler(0, c.degrees, 0) * Vector3::forward;
    EXPECT_NEAR(std::fabs(MenuController::WrongWayAngle(Vector3::forward, to)),
                std::fabs(c.degrees), 0.01f);
    menu_->checkpointCollider->transform().set_position(to * 20);
    // The arrow starts in the opposite state, so a row passes only if Update really switches it.
    menu_->wrongWayParent->SetActive(!c.shown);
    menu_->Update();
    EXPECT_EQ(menu_->wrongWayParent->activeSelf(), c.shown) << c.degrees;
  }
  // Past the finish the car may face anywhere: the arrow stays off the results.
  menu_->runOutcome = MenuController::RunOutcome::Won;
  // The last row, 180 degrees, left the arrow showing, so finding it off here proves that the
  // outcome hides it and not the angle.
  menu_->Update();
  EXPECT_FALSE(menu_->wrongWayParent->activeSelf());
  TheManager::onlineMode = false;
}

TEST_F(HudTest, OnlineAnotherCarsTriggersReachOnlyTheWorldNotThePlayer) {
  TheManager::onlineMode = true;
  const Ref<GameObject> other = GameObject::Create("OtherCar");
  const Ref<CarCollision> theirs = other->AddComponent<CarCollision>();
  // The other car gets the same menu as the player's, so a missing link cannot be why no cash is
  // paid.
  theirs->menuController = menu_;
  const Ref<GameObject> cash = GameObject::Create("Cash");
  cash->set_tag("cash");
  cash->AddComponent<BoxCollider>()->isTrigger = true;
  theirs->OnTriggerEnter(*cash->GetComponent<BoxCollider>());
  EXPECT_EQ(Saved::Get(keys::Cash), 0);
  // A Ref tests false once its object is destroyed, so this shows the pickup is still there for
  // the player.
  EXPECT_TRUE(cash);
  contact_->menuController = menu_;
  contact_->OnTriggerEnter(*cash->GetComponent<BoxCollider>());
  EXPECT_EQ(Saved::Get(keys::Cash), 200) << "the player's own car collects";
}

}  // namespace
}  // namespace game::tests
