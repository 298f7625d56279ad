/*
 * Loads a car and its surroundings from a JSON file and checks that they behave bit for bit like
 * the scene built in code. LoadContentScene builds the text, hands the roots to the active scene
 * and looks the parts up by path. Component types must be registered first, which the fixture's
 * SetUp does.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/scene/World.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRegistration.h"
#include "tests/platform/vehicle/TestScene.h"

namespace vehicle_test {
namespace {

// The test scene as content: the same ground, ramp, wall and car as BuildTestScene and BuildCar.
CarParts LoadContentScene() {
  // The path is relative, so the test has to run from the directory that holds tests. A file that
  // can't be opened leaves the text empty.
  std::ifstream in("tests/platform/vehicle/TestScene.json");
  std::stringstream text;
  text << in.rdbuf();
  content::ContentResolver resolver;
  // The scene should need no assets or templates. Both lookups refuse with a reason, so a stray
  // reference gets no object.
  resolver.asset = [](std::string_view, const RefField&, std::string& why) -> Object* {
    why = "no assets here";
    return nullptr;
  };
  resolver.prototype = [](std::string_view, std::string& why) -> const GameObject* {
    why = "no templates here";
    return nullptr;
  };
  content::SceneBuild build = content::BuildSceneText(text.str(), "TestScene.json", resolver);
  // EXPECT and not ASSERT, because a fatal gtest assertion can only be used in a function
  // returning void.
  EXPECT_TRUE(build.ok()) << (build.error ? build.error->message : "");
  for (auto& root : build.roots) World::Adopt(World::ActiveScene(), std::move(root));
  CarParts car;
  car.root = GameObject::Find("Car");
  // Without a car the parts stay empty, and the caller's ASSERT_TRUE stops the test.
  if (!car.root) return car;
  car.body = car.root->GetComponent<RigidBody>();
  car.controller = car.root->GetComponent<VehicleController>();
  // Front left, front right, rear left, rear right: callers rely on this order, such as wheels[0]
  // being compared with FrontLeftWheel.
  const char* names[4] = {"Car/Wheel FL", "Car/Wheel FR", "Car/Wheel RL", "Car/Wheel RR"};
  for (int i = 0; i < 4; ++i)
    car.wheels[i] = GameObject::Find(names[i])->GetComponent<WheelCollider>();
  return car;
}

class ContentSceneTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    RegisterVehicleComponents();
  }
};

TEST_F(ContentSceneTest, EveryPhysicsAndVehicleTypeIsRegistered) {
  for (const char* type : {"RigidBody", "BoxCollider", "SphereCollider", "CapsuleCollider",
                           "MeshCollider", "TerrainCollider", "FixedJoint", "WheelCollider",
                           "VehicleController", "VehicleAI", "FollowCamera"})
    EXPECT_TRUE(ComponentRegistry::Has(type)) << type;
  // The nested records are described field by field.
  bool spring = false;
  for (const FieldInfo& f : ComponentRegistry::Describe("WheelCollider"))
    spring = spring || f.path == "suspensionSpring.damper";
  EXPECT_TRUE(spring);
}

TEST_F(ContentSceneTest, TheContentCarDrivesExactlyLikeTheCodeCar) {
  const CarParts loaded = LoadContentScene();
  ASSERT_TRUE(loaded.root && loaded.controller && loaded.body);
  EXPECT_EQ(loaded.controller->FrontLeftWheel.collider, loaded.wheels[0]);
  EXPECT_TRUE(loaded.controller->RearLeftWheel.leftSide);
  // Only the hash is kept, because the reset below clears the loaded scene to make room for the
  // second one.
  const std::uint64_t fromContent = ScriptedDrive(loaded);
  Runtime::Reset();
  // The ramp and wall positions have to match those in the JSON file, or the two drives could
  // part.
  BuildTestScene(60, 400);
  EXPECT_EQ(ScriptedDrive(PlaceCar(0, 0)), fromContent);
}

}  // namespace
}  // namespace vehicle_test
