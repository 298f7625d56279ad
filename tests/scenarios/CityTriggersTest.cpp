// The car's trigger dispatch and ground tracking in the city: pickups through their triggers, a
// booster entered twice, the restart point nearest, airborne until the fourth wheel lands, and
// what collected money survives when the game is killed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/CarCollision.h"
#include "driving/Props.h"
#include "driving/TriggerData.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"
#include "tests/scenarios/CityWorld.h"

namespace game::tests {

class CityTriggersTest : public CityWorld {
 protected:
  void SetUp() override {
    CityWorld::SetUp();
    EnterCity();
    menu_ = MenuController::Instance.get();
    contact_ = TheManager::carCollision.get();
  }
  // A trigger object of that tag at the origin.
  static Ref<GameObject> Trigger(const std::string& tag) {
    const Ref<GameObject> o = GameObject::Create(tag + "Trigger");
    o->set_tag(tag);
    o->AddComponent<BoxCollider>()->isTrigger = true;
    return o;
  }
  MenuController* menu_ = nullptr;
  CarCollision* contact_ = nullptr;
};

TEST_F(CityTriggersTest, CashAndDiamondTriggersPayAndGo) {
  const int cash = Saved::Get(keys::Cash);
  for (int k = 0; k < 2; ++k) {
    const Ref<GameObject> pickup = Trigger("cash");
    contact_->OnTriggerEnter(*pickup->GetComponent<BoxCollider>());
  }
  EXPECT_EQ(Saved::Get(keys::Cash), cash + 400);
  EXPECT_EQ(menu_->generalCashLabel->text, "200");
  const Ref<GameObject> gem = Trigger("diamond");
  gem->AddComponent<DiamondProperties>()->diamondID = "5";
  contact_->OnTriggerEnter(*gem->GetComponent<BoxCollider>());
  Step(1);
  EXPECT_FALSE(gem);
  EXPECT_EQ(Saved::Get(keys::DiamondCollected("5")), 1);
}

// Online, the small charge goes off under any car; the big one only under the local player's.
TEST_F(CityTriggersTest, OnlineAnotherCarSetsOffTheSmallChargeButLeavesTheBigOne) {
  TheManager::onlineMode = true;
  const Ref<GameObject> other = GameObject::Create("OtherCar");
  CarCollision& peer = *other->AddComponent<CarCollision>();
  Step(1);
  const Ref<GameObject> big = Trigger("bigTnt"), small = Trigger("tnt");
  peer.OnTriggerEnter(*big->GetComponent<BoxCollider>());
  peer.OnTriggerEnter(*small->GetComponent<BoxCollider>());
  Step(1);
  EXPECT_TRUE(big) << "another car leaves the big charge standing";
  EXPECT_FALSE(small);
  contact_->OnTriggerEnter(*big->GetComponent<BoxCollider>());
  Step(1);
  EXPECT_FALSE(big) << "the local car sets it off";
  TheManager::onlineMode = false;
}

TEST_F(CityTriggersTest, ABoosterEnteredTwiceKeepsOneForceAndWidensTheViewOnce) {
  FollowCamera& camera = *TheManager::vehicleCamera;
  const float minFov = camera.minimumFOV, maxFov = camera.maximumFOV;
  const Ref<GameObject> boost = Trigger("speedBoost");
  Collider& zone = *boost->GetComponent<BoxCollider>();
  contact_->OnTriggerEnter(zone);
  const Ref<GameObject> first = contact_->boosterObject;
  ASSERT_TRUE(first);
  contact_->OnTriggerEnter(zone);
  Step(1);
  EXPECT_FALSE(first) << "the first booster is gone";
  EXPECT_TRUE(contact_->boosterObject);
  EXPECT_FLOAT_EQ(camera.minimumFOV, minFov + CarCollision::kBoostFovWidening);
  EXPECT_FLOAT_EQ(camera.maximumFOV, maxFov + CarCollision::kBoostFovWidening);
  contact_->OnTriggerExit(zone);
  Step(1);
  EXPECT_FALSE(contact_->boosterObject);
  EXPECT_FLOAT_EQ(camera.minimumFOV, minFov);
  EXPECT_FLOAT_EQ(camera.maximumFOV, maxFov);
}

TEST_F(CityTriggersTest, TheNearestRestartPointWinsStrictlyAndNoPointsRestartNothing) {
  auto point = [](Vector3 at) {
    const Ref<GameObject> o = GameObject::Create("Point");
    o->transform().set_position(at);
    return Ref<Transform>(&o->transform());
  };
  const Ref<Transform> a = point({10, 0, 0}), b = point({-10, 0, 0}), c = point({5, 0, 0});
  EXPECT_EQ(CarCollision::NearestStrictly({a, b}, Vector3::zero), a) << "a tie keeps the first";
  EXPECT_EQ(CarCollision::NearestStrictly({a, b, c}, Vector3::zero), c);
  EXPECT_EQ(CarCollision::NearestStrictly({nullptr, b}, Vector3::zero), b);
  EXPECT_FALSE(CarCollision::NearestStrictly({}, Vector3::zero));

  const Ref<GameObject> empty = Trigger("restartZone");
  empty->AddComponent<RestartCarPositions>();
  contact_->OnTriggerEnter(*empty->GetComponent<BoxCollider>());
  EXPECT_FALSE(contact_->restartingCar) << "a zone without points restarts nothing";
}

TEST_F(CityTriggersTest, ThreeWheelsDownIsStillAirborne) {
  Step(30);
  ASSERT_TRUE(contact_->grounded);
  VehicleController& car = *TheManager::vehicleController;
  // Lift the car clear, tilted, so that its wheels come down one side first.
  Transform& body = TheManager::carObject->transform();
  body.set_position(body.position() + Vector3(0, 3, 0));
  body.set_rotation(Quaternion::Euler(0, 0, 12));
  Step(2, 0.02f);
  EXPECT_FALSE(contact_->grounded);
  EXPECT_FALSE(TheManager::vehicleCamera->isGrounded);
  bool partlyDownInTheAir = false;
  for (int k = 0; k < 300 && !contact_->grounded; ++k) {
    Step(1, 0.02f);
    int down = 0;
    for (VehicleWheel* w : car.wheels()) down += w->collider->isGrounded() ? 1 : 0;
    partlyDownInTheAir = partlyDownInTheAir || (down > 0 && down < 4 && !contact_->grounded);
  }
  EXPECT_TRUE(partlyDownInTheAir) << "some wheels touched while the car still counted as airborne";
  EXPECT_TRUE(contact_->grounded);
  EXPECT_TRUE(car.allWheelsGrounded());
}

TEST_F(CityTriggersTest, DoubleScoreDoesNotLastThroughAJump) {
  Step(30);
  Transform& body = TheManager::carObject->transform();
  body.set_position(body.position() + Vector3(0, 4, 0));
  Step(3, 0.02f);
  ASSERT_TRUE(menu_->jumpActivated);
  const float jump = menu_->scoreToShow;
  const Ref<GameObject> pickup = GameObject::Create("DoublePickup");
  menu_->DoubleScoreTrigger(pickup);
  EXPECT_FLOAT_EQ(menu_->scoreToShow, jump * 2);
  Step(1, 0.02f);
  EXPECT_NEAR(menu_->scoreToShow,
              Vector3::Distance(menu_->jumpedPoint, TheManager::carObject->transform().position()),
              1e-4f)
      << "the next frame measures the jump again";
}

TEST_F(CityTriggersTest, TheWearAndScorePickupsPlayTheirFlashes) {
  Step(5);
  // Scene data binds the pickups by name and passes the pickup object, which hides on use.
  for (const char* name : {"TireTrigger", "RepairCarTrigger", "DoubleScoreTrigger"}) {
    const Ref<GameObject> pickup = GameObject::Create(std::string(name) + "Pickup");
    EXPECT_TRUE(menu_->CallMethod(name, pickup->id())) << name;
    EXPECT_FALSE(pickup->activeSelf()) << name;
  }
  Step(2);
  EXPECT_EQ(Errors(), "") << "each flash is a widget with its fade";
  EXPECT_TRUE(Shown(menu_->repairedEffect));
}

// The scene's no-gravity zone, entered and left as the car meets it: a rising sound on entry, the
// hum after 0.87 s, the falling sound on the way out.
TEST_F(CityTriggersTest, TheNoGravityZoneFloatsTheCarWithItsSounds) {
  const Ref<GameObject> zone = GameObject::Find("Zones/NoGravityZone");
  ASSERT_TRUE(zone);
  const auto body = TheManager::carObject->GetComponent<RigidBody>();
  contact_->OnTriggerEnter(*zone->GetComponent<BoxCollider>());
  Step(1);
  EXPECT_FALSE(body->useGravity);
  ASSERT_TRUE(menu_->gravityLoopUp) << "the rising clip ships";
  EXPECT_GT(menu_->gravityLoopUp->length(), 0.5f);
  EXPECT_EQ(menu_->effectAudioSource->oneShotsPlaying(), 1);
  Step(60);
  ASSERT_TRUE(menu_->gravitySoundObject);
  EXPECT_TRUE(menu_->gravitySoundObject->activeSelf());
  const auto hum = menu_->gravitySoundObject->GetComponent<AudioSource>();
  ASSERT_TRUE(hum && hum->clip);
  EXPECT_TRUE(hum->loop);
  EXPECT_NE(hum->clip, Resources::Load<AudioClip>("Audios/GravityDown")) << "its own loop";
  contact_->OnTriggerExit(*zone->GetComponent<BoxCollider>());
  Step(1);
  EXPECT_TRUE(body->useGravity);
  EXPECT_FALSE(menu_->gravitySoundObject->activeSelf());
  ASSERT_TRUE(menu_->gravityDownClip);
  EXPECT_EQ(Errors(), "");
}

// The platform store commits changed keys within seconds, so a kill after driving keeps them.
TEST_F(CityTriggersTest, MoneyAndBestsCollectedWhileDrivingSurviveAKill) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("citydrive-city-kill-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(Prefs::Open(dir).ok());
  Saved::Set(keys::Cash, 0);
  menu_->GeneralCash(200);
  menu_->DiamondCollect("9");
  menu_->scoreType = "jump";
  menu_->scoreToShow = 33;
  menu_->FinishedJumpScore();
  Step(240);       // four seconds of play, no pause, no explicit save
  Prefs::Close();  // the process dies: what is not committed is lost
  ASSERT_TRUE(Prefs::Open(dir).ok());
  EXPECT_EQ(Saved::Get(keys::Cash), 200);
  EXPECT_EQ(Saved::Get(keys::Diamond), 1);
  EXPECT_FLOAT_EQ(Saved::Get(keys::car::BestJump.For(TheManager::currentCarID)), 33);
  Prefs::UseMemory();
  std::filesystem::remove_all(dir);
}

}  // namespace game::tests

namespace game::tests {

// A car stopped at one starter opens one entry card: no two starters' entry areas overlap (a
// speed camera once stood 7 m from the time trial ahead of the car's start).
TEST_F(CityTriggersTest, NoTwoStartersEntryAreasOverlap) {
  struct Area {
    std::string name;
    float x0, z0, x1, z1;
  };
  std::vector<Area> areas;
  for (const auto& record :
       GamePlayManager::Instance->eventsParent->GetComponentsInChildren<EventProperties>(true)) {
    for (int k = 0; k < record->transform().childCount(); ++k) {
      Transform& info = *record->transform().GetChild(k);
      const auto box = info.GetComponent<BoxCollider>();
      if (info.gameObject().tag() != "eventInfoTrigger" || !box) continue;
      const Vector3 at = info.position();
      areas.push_back({record->eventType + record->eventNo, at.x - box->size.x / 2,
                       at.z - box->size.z / 2, at.x + box->size.x / 2, at.z + box->size.z / 2});
    }
  }
  ASSERT_GT(areas.size(), 30u);
  for (std::size_t i = 0; i < areas.size(); ++i)
    for (std::size_t j = i + 1; j < areas.size(); ++j) {
      const Area& a = areas[i];
      const Area& b = areas[j];
      EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.z0 < b.z1 && b.z0 < a.z1)
          << a.name << " and " << b.name << " open their cards together";
    }
}

}  // namespace game::tests

namespace game::tests {

// The row of one trigger per tag stands across the southern cross street: each on the road, with
// nothing solid between it and a car coming along the street, and a car driven along it picks up
// the map piece and then meets the locked area.
TEST_F(CityTriggersTest, TheTriggerRowStandsOnTheRoadAndACarDrivesIntoIt) {
  const Ref<GameObject> row = GameObject::Find("Triggers");
  ASSERT_TRUE(row);
  ASSERT_GE(row->transform().childCount(), 16);
  for (int k = 0; k < row->transform().childCount(); ++k) {
    const Transform& t = *row->transform().GetChild(k);
    SCOPED_TRACE(t.gameObject().name());
    RaycastHit ground;
    ASSERT_TRUE(Physics::Raycast(t.position(), Vector3::down, ground, 3, Layers::kDefaultRaycast,
                                 QueryTriggers::Ignore))
        << "on the road";
    for (const float side : {-1.0f, 1.0f}) {
      const Vector3 from = t.position() + Vector3(side * 20, -0.4f, 0);
      EXPECT_FALSE(Physics::Raycast(from, t.position() + Vector3(0, -0.4f, 0) - from, 20,
                                    Layers::kDefaultRaycast, QueryTriggers::Ignore))
          << "nothing solid on the way in from " << side;
    }
  }

  const Ref<GameObject> piece = GameObject::Find("Triggers/ItemTrigger");
  ASSERT_TRUE(piece);
  Transform& car = TheManager::carObject->transform();
  car.set_position(piece->transform().position() + Vector3(-20, -0.9f, 0));
  car.set_rotation(Quaternion::Euler(0, 90, 0));  // east, along the street
  Step(30);
  Play("{\"press\": \"UI Root/Screen/Hud/GamePlayParent/GasButton\"}");
  ASSERT_TRUE(StepUntil([&] { return !piece; }, 60 * 6)) << "the car never reached the map piece";
  EXPECT_EQ(Saved::Get(keys::ItemCollected("CollectibleMap", "0")), 1);
  EXPECT_TRUE(Shown(menu_->mapCollectedParent));
  EXPECT_TRUE(StepUntil([&] { return Shown(menu_->lockedMapParent); }, 60 * 4))
      << "the car never met the locked area behind it";
}

}  // namespace game::tests
