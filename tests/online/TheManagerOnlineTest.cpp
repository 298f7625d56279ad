// The small operations of a car's online component act on that car only.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "online/TheManagerOnline.h"
#include "platform/scene/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/GameTest.h"

namespace game::tests {
namespace {

class TheManagerOnlineTest : public GameTest {};

TEST_F(TheManagerOnlineTest, SmallOperationsActOnThisCar) {
  const Ref<GameObject> car = GameObject::Create("Car");
  const Ref<VehicleController> controller = car->AddComponent<VehicleController>();
  const Ref<TheManagerOnline> online = car->AddComponent<TheManagerOnline>();

  struct Case {
    int level;
    const char* driveline;
  };
  // The levels sit on both sides of each change: 1 still gives "FWD" and 2 already "RWD", 9 still
  // "RWD" and 10 "AWD".
  for (const Case c :
       {Case{0, "FWD"}, Case{1, "FWD"}, Case{2, "RWD"}, Case{9, "RWD"}, Case{10, "AWD"}}) {
    online->_currentTransmissionLevel = c.level;
    EXPECT_EQ(online->defaultDrivelineTransmission(), c.driveline) << c.level;
  }

  online->_carID = "050";
  // Two models get different values, so the 1.5 read below can only come from the record of the id
  // held in _carID; a lookup that ignored the id could give 9.
  Saved::Set(keys::car::CurrentCarPointMultiplier.For("050"), 1.5f);
  Saved::Set(keys::car::CurrentCarPointMultiplier.For("010"), 9.0f);  // another model's record
  EXPECT_FLOAT_EQ(online->currentCarAttraction(), 0) << "never written";
  EXPECT_FLOAT_EQ(online->currentLevelPointMultiplier(), 1.5f);

  online->maxNosTank = 200;
  // The refill takes the component's own tank size and writes it to the controller on the same
  // car, so 200 has to turn up there as nitroAmount.
  online->RefillNOSTank();
  EXPECT_FLOAT_EQ(controller->nitroAmount, 200);
  online->RepairCarBody();
  EXPECT_TRUE(controller->repairNow);
  online->SetControllerType("Wheel");
  EXPECT_EQ(Saved::Get(keys::ControllerType), "Wheel");
}

}  // namespace
}  // namespace game::tests
