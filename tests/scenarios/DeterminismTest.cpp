// The frame is deterministic: a fixed input script played for 600 frames in the vehicle test
// scene and in the garage ends with every body's pose and velocity hashing to a committed value.
//
// The golden values live in tests/scenarios/DeterminismGolden.txt. A change that alters the
// simulation on purpose (vehicle tuning, new garage content) updates them knowingly with
//   CITYDRIVE_UPDATE_GOLDEN=1 ctest --preset test -R Determinism
// which rewrites the file and prints the old and new values; commit it with the change.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/CarComponents.h"
#include "customisation/CustomisationComponents.h"
#include "driving/DrivingComponents.h"
#include "garage/GarageComponents.h"
#include "platform/content/ContentLoader.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/physics/RigidBody.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/GameTest.h"

namespace game::tests {
namespace {

using namespace platform;

constexpr const char* kGoldenFile = "tests/scenarios/DeterminismGolden.txt";
constexpr int kFrames = 600;
constexpr float kFrame = 0.02f;  // one fixed step per frame

// FNV-1a over the bits of every body's pose and velocities, in scene order.
class BodyHash {
 public:
  void Add(const Vector3& v) { Add(&v, sizeof v); }
  void Add(const Quaternion& q) { Add(&q, sizeof q); }
  std::uint64_t value() const { return h_; }

 private:
  void Add(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
  }
  std::uint64_t h_ = 1469598103934665603ull;
};

std::uint64_t HashBodies(int& bodies) {
  BodyHash hash;
  bodies = 0;
  for (const auto& root : World::ActiveScene().roots())
    for (const Ref<RigidBody>& body : root->GetComponentsInChildren<RigidBody>(true)) {
      hash.Add(body->transform().position());
      hash.Add(body->transform().rotation());
      hash.Add(body->velocity());
      hash.Add(body->angularVelocity());
      ++bodies;
    }
  return hash.value();
}

std::map<std::string, std::string> ReadGolden() {
  std::map<std::string, std::string> golden;
  std::ifstream in(kGoldenFile);
  std::string name, value;
  while (in >> name >> value) golden[name] = value;
  return golden;
}

std::string Hex(std::uint64_t v) {
  std::ostringstream out;
  out << std::hex << v;
  return out.str();
}

// Compares with the committed value, or rewrites it when asked to.
void ExpectGolden(const std::string& name, std::uint64_t hash) {
  std::map<std::string, std::string> golden = ReadGolden();
  const char* update = std::getenv("CITYDRIVE_UPDATE_GOLDEN");
  if (update && std::strcmp(update, "1") == 0) {
    std::printf("determinism %s: %s -> %s\n", name.c_str(), golden[name].c_str(),
                Hex(hash).c_str());
    golden[name] = Hex(hash);
    std::ofstream out(kGoldenFile);
    for (const auto& [n, v] : golden) out << n << ' ' << v << '\n';
    return;
  }
  EXPECT_EQ(golden[name], Hex(hash))
      << "the " << name << " run no longer ends in the committed state. If the change means to "
      << "alter the simulation, rerun with CITYDRIVE_UPDATE_GOLDEN=1 and commit " << kGoldenFile;
}

void PlayScript(const char* text) {
  InputScriptLoad load = ParseInputScriptText(text);
  ASSERT_TRUE(load.script) << load.error;
  InputScriptPlayer::Play(std::move(*load.script));
}

// Drives a car from the keyboard axes, as the game's controls do.
class AxisDriver : public Behaviour {
  COMPONENT(AxisDriver)
 public:
  Ref<VehicleController> car;
  void Update() override {
    const float v = Input::GetAxis("Vertical");
    car->Drive({.throttle = v > 0 ? v : 0,
                .brake = v < 0 ? -v : 0,
                .steer = Input::GetAxis("Horizontal"),
                .handbrake = Input::GetKey(KeyCode::Space) ? 1.0f : 0.0f});
  }
};

constexpr std::string_view kVehicleScene = R"({"kind": "scene", "objects": [
  {"name": "Ground", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "fields": {"size": [1000, 1, 1000]}}]},
  {"name": "Ramp", "transform": {"position": [0, 0, 60], "rotation": [-12, 0, 0]},
   "components": [{"type": "BoxCollider", "fields": {"size": [8, 1, 20]}}]},
  {"name": "Wall", "transform": {"position": [40, 1, 0]},
   "components": [{"type": "BoxCollider", "fields": {"size": [1, 2, 200]}}]}
]})";

// Full throttle, a turn, a handbrake drift, braking, and a turn back toward the ramp.
constexpr const char* kVehicleScript = R"([
  {"at": 0.5, "hold": "w"},
  {"after": 2, "hold": "d"},
  {"after": 1, "hold": "space"},
  {"after": 0.6, "release": "space"},
  {"after": 0.8, "release": "d", "hold": "a"},
  {"after": 1.5, "release": "w", "hold": "s"},
  {"after": 1, "release": "s", "hold": "w"},
  {"release": "a"}
])";

class DeterminismTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Input::Reset();
    RegisterPlatformComponents();
    RegisterCarComponents();
    RegisterDrivingComponents();
    RegisterGarageComponents();
    RegisterCustomisationComponents();
  }
  void TearDown() override {
    InputScriptPlayer::Stop();
    Input::Reset();
    GameTest::TearDown();
  }
};

}  // namespace

TEST_F(DeterminismTest, VehicleSceneUnderAFixedScriptEndsInTheCommittedState) {
  content::SceneBuild scene =
      content::BuildSceneText(kVehicleScene, "VehicleTest", Resources::ContentResolver());
  ASSERT_TRUE(scene.ok());
  for (auto& root : scene.roots) World::Adopt(World::ActiveScene(), std::move(root));
  for (int i = 0; i < 3; ++i) {
    CarSpec spec;
    spec.name = "Car" + std::to_string(i);
    spec.position = {i * 6.0f, spec.restHeight(), 0};
    CarParts car = BuildCar(spec);
    if (i == 0)
      car.root->AddComponent<AxisDriver>()->car = car.controller;
    else
      car.controller->Drive({.throttle = 0.3f * i});
  }
  PlayScript(kVehicleScript);
  Runtime::RunFrames(kFrames, kFrame);
  int bodies = 0;
  const std::uint64_t hash = HashBodies(bodies);
  EXPECT_EQ(bodies, 3);
  EXPECT_EQ(InputScriptPlayer::failures(), 0);
  ExpectGolden("vehicle", hash);
}

// The game's own garage over the shipped content: browsing the showroom and the camera.
TEST_F(DeterminismTest, GarageUnderAFixedScriptEndsInTheCommittedState) {
  constexpr const char* kCars = "UI Root/ScreenRatioPivot/MainMenu/MainButtons/CarsMenu/";
  const std::string script = std::string(R"([
    {"at": 1, "click": ")") + kCars +
                             R"(RightArrowCars"},
    {"after": 1.5, "click": ")" +
                             kCars + R"(RightArrowCars"},
    {"after": 1.5, "axis": "Mouse X", "value": 0.5},
    {"after": 1, "axis": "Mouse X", "value": 0},
    {"after": 1, "click": ")" +
                             kCars + R"(LeftArrowCars"}
  ])";
  ASSERT_TRUE(SceneManager::LoadFirstScene());
  PlayScript(script.c_str());
  Runtime::RunFrames(kFrames, kFrame);
  int bodies = 0;
  const std::uint64_t hash = HashBodies(bodies);
  EXPECT_GT(bodies, 0);
  EXPECT_EQ(InputScriptPlayer::failures(), 0);
  ExpectGolden("garage", hash);
}

}  // namespace game::tests
