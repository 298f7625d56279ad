// Our WheelCollider against Bullet's ray-cast vehicle on the same ray path: 24 cars with the same
// chassis box, wheel geometry, springs (the same rest height) and drive torque, the Bullet cars
// casting their wheel rays through the platform's own ray query against the platform's ground,
// as ours do, each side's cars clear of the other's. On a flat box and on a triangle-mesh road.
// Both step once per iteration in one run; the counters carry both medians, their ratio (goal
// ≤ 1.0) and each side's wheels on the ground per step. Then the whole physics step of one game car
// built by CreateCarForGamePlay (chassis, camera mounts, joints) beside one bench car.
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/CarComponents.h"
#include "core/CarTemplates.h"
#include "core/GameSettings.h"
#include "core/PlayerDriver.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/StockCarRecord.h"
#include "core/TheManager.h"
#include "driving/DrivingComponents.h"
#include "platform/app/Log.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

using namespace platform;

namespace {

constexpr float kStep = 0.02f;
constexpr int kCars = 24;
constexpr float kDriveTorque = 400;  // N·m on each rear wheel
constexpr int kGroundLayer = 9;      // the Bullet cars' rays see only the ground
constexpr int kStepsPerRun = 300;    // 6 s, then both start over so nobody drives off
const CarSpec kSpec;

enum class Ground { Box, Road };

Vector3 Slot(int i) { return {float(i % 6) * 6 - 15, 0, float(i / 6) * 12 - 20}; }
// The Bullet cars drive between our columns: their rays go through the platform's world, where
// our cars stand, and would otherwise test our car on the same spot, a cost ours never meets.
constexpr float kBulletAside = 3;

// A road patch under the cars and ahead of them: 2 m cells, with a camber of a few centimetres.
struct RoadMesh {
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  RoadMesh() {
    constexpr int nx = 40, nz = 90;
    constexpr float cell = 2, x0 = -40, z0 = -40;
    for (int j = 0; j <= nz; ++j)
      for (int i = 0; i <= nx; ++i) {
        const float x = x0 + cell * float(i), z = z0 + cell * float(j);
        vertices.push_back({x, 0.03f * std::cos(x / 7) * std::cos(z / 11), z});
      }
    for (int j = 0; j < nz; ++j)
      for (int i = 0; i < nx; ++i) {
        const int a = j * (nx + 1) + i, b = a + 1, c = a + nx + 1, d = c + 1;
        for (int v : {a, c, b, b, c, d}) indices.push_back(v);
      }
  }
};
const RoadMesh& Road() {
  static const RoadMesh road;
  return road;
}

// The platform's world: the ground, and our cars when asked for.
void BuildGround(Ground ground) {
  Runtime::Reset();
  Log::SetEcho(false);
  Ref<GameObject> g = GameObject::Create("Ground");
  g->set_layer(kGroundLayer);
  if (ground == Ground::Box) {
    g->transform().set_position({0, -0.5f, 0});
    g->AddComponent<BoxCollider>()->size = {1000, 1, 1000};
  } else {
    Ref<MeshCollider> mesh = g->AddComponent<MeshCollider>();
    mesh->vertices = Road().vertices;
    mesh->indices = Road().indices;
  }
}

int OurContacts(const std::vector<CarParts>& cars) {
  int n = 0;
  for (const CarParts& car : cars)
    for (const auto& w : car.wheels) n += w->isGrounded() ? 1 : 0;
  return n;
}

// Ours: bodies, box chassis and four WheelColliders through the platform's physics step.
struct OurCars {
  std::vector<CarParts> cars;
  void Build() {
    cars.clear();
    for (int i = 0; i < kCars; ++i) {
      CarSpec spec = kSpec;
      spec.controller = false;
      spec.position = Slot(i) + Vector3{0, spec.restHeight(), 0};
      cars.push_back(BuildCar(spec));
      for (int w = 2; w < 4; ++w) cars.back().wheels[w]->motorTorque = kDriveTorque;
    }
  }
  void Step() { Physics::Simulate(kStep); }
  int Contacts() const { return OurContacts(cars); }
};

using Clock = std::chrono::steady_clock;

// Marks the wheel part of a step on each side: our vehicle hook runs between two step hooks of
// ours, Bullet's vehicle actions between two actions added around them.
struct WheelClock {
  Clock::time_point begun;
  double micros = 0;
  void Begin() { begun = Clock::now(); }
  void End() { micros += std::chrono::duration<double, std::micro>(Clock::now() - begun).count(); }
};
WheelClock ourWheels, bulletWheels;

struct ClockAction final : btActionInterface {
  bool begin;
  explicit ClockAction(bool b) : begin(b) {}
  void updateAction(btCollisionWorld*, btScalar) override {
    begin ? bulletWheels.Begin() : bulletWheels.End();
  }
  void debugDraw(btIDebugDraw*) override {}
};

// The Bullet vehicle's wheel rays, through the platform's ray query against its ground.
struct PlatformRayCaster final : btVehicleRaycaster {
  btRigidBody* ground = nullptr;  // what a hit reports (the vehicle only tests it for null)
  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    const Vector3 a{from.x(), from.y(), from.z()}, b{to.x(), to.y(), to.z()};
    const float length = (b - a).magnitude();
    RaycastHit hit;
    if (length <= 0 || !Physics::Raycast(a, (b - a) / length, hit, length, 1 << kGroundLayer,
                                         QueryTriggers::Ignore))
      return nullptr;
    result.m_hitPointInWorld = btVector3(hit.point.x, hit.point.y, hit.point.z);
    result.m_hitNormalInWorld = btVector3(hit.normal.x, hit.normal.y, hit.normal.z);
    result.m_distFraction = hit.distance / length;
    return ground;
  }
};

// Bullet's: the same chassis box and wheel geometry, its springs tuned to ours. Its own world
// holds a copy of the ground for the chassis to collide with.
struct BulletCars {
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btTriangleIndexVertexArray> roadData;
  std::unique_ptr<btCollisionShape> groundShape;
  std::unique_ptr<btBoxShape> chassisShape;
  std::unique_ptr<btCompoundShape> carShape;
  std::unique_ptr<btRigidBody> ground;
  PlatformRayCaster raycaster;
  ClockAction beginClock{true}, endClock{false};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

  void Build(Ground kind) {
    Clear();
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                      solver.get(), config.get());
    world->setGravity(btVector3(0, -9.81f, 0));
    btTransform groundAt = btTransform::getIdentity();
    if (kind == Ground::Box) {
      groundShape = std::make_unique<btBoxShape>(btVector3(500, 0.5f, 500));
      groundAt.setOrigin(btVector3(0, -0.5f, 0));
    } else {
      const RoadMesh& road = Road();
      roadData = std::make_unique<btTriangleIndexVertexArray>(
          int(road.indices.size() / 3), const_cast<int*>(road.indices.data()), 3 * sizeof(int),
          int(road.vertices.size()), const_cast<float*>(&road.vertices[0].x), sizeof(Vector3));
      groundShape = std::make_unique<btBvhTriangleMeshShape>(roadData.get(), true);
    }
    ground = std::make_unique<btRigidBody>(0, nullptr, groundShape.get());
    ground->setWorldTransform(groundAt);
    world->addRigidBody(ground.get());
    raycaster.ground = ground.get();

    // Chassis above the centre of mass, as in our cars.
    const Vector3 box = kSpec.chassisSize * 0.5f;
    chassisShape = std::make_unique<btBoxShape>(btVector3(box.x, box.y, box.z));
    carShape = std::make_unique<btCompoundShape>();
    const float chassisY = kSpec.hubHeight + kSpec.wheelRadius * 0.5f + kSpec.chassisSize.y * 0.5f;
    carShape->addChildShape(btTransform(btQuaternion::getIdentity(),
                                        btVector3(0, chassisY - kSpec.centerOfMassHeight, 0)),
                            chassisShape.get());
    btVector3 inertia;
    carShape->calculateLocalInertia(kSpec.mass, inertia);
    // Bullet scales its spring and damper by the chassis mass. Ours carries the weight share at
    // the rest point; Bullet's spring sags under it, so its rest length is ours plus that sag.
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = kSpec.spring / kSpec.mass;
    tuning.m_suspensionDamping = kSpec.damper / kSpec.mass;
    tuning.m_suspensionCompression = kSpec.damper / kSpec.mass;
    tuning.m_frictionSlip = 1;
    tuning.m_maxSuspensionForce = 1e5f;
    const float sag = 9.81f * kSpec.mass / 4 / kSpec.spring;
    const float restExtension = kSpec.targetPosition * kSpec.suspensionDistance;
    const float restLength = restExtension + sag;
    tuning.m_maxSuspensionTravelCm = restLength * 100;
    world->addAction(&beginClock);
    for (int i = 0; i < kCars; ++i) {
      const Vector3 at =
          Slot(i) + Vector3{kBulletAside, kSpec.restHeight() + kSpec.centerOfMassHeight, 0};
      auto body = std::make_unique<btRigidBody>(kSpec.mass, nullptr, carShape.get(), inertia);
      body->setWorldTransform(
          btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
      body->setActivationState(DISABLE_DEACTIVATION);
      world->addRigidBody(body.get());
      auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), &raycaster);
      vehicle->setCoordinateSystem(0, 1, 2);
      for (int w = 0; w < 4; ++w) {
        const float x = (w % 2 == 0 ? -0.5f : 0.5f) * kSpec.track;
        const float z = (w < 2 ? 0.5f : -0.5f) * kSpec.wheelBase;
        const btVector3 hub(x, kSpec.hubHeight - kSpec.centerOfMassHeight, z);
        vehicle->addWheel(hub, btVector3(0, -1, 0), btVector3(-1, 0, 0), restLength,
                          kSpec.wheelRadius, tuning, w < 2);
      }
      for (int w = 2; w < 4; ++w) vehicle->applyEngineForce(kDriveTorque / kSpec.wheelRadius, w);
      world->addAction(vehicle.get());
      bodies.push_back(std::move(body));
      vehicles.push_back(std::move(vehicle));
    }
    world->addAction(&endClock);
  }
  void Step() { world->stepSimulation(kStep, 0, kStep); }
  int Contacts() const {
    int n = 0;
    for (const auto& v : vehicles)
      for (int w = 0; w < v->getNumWheels(); ++w)
        n += v->getWheelInfo(w).m_raycastInfo.m_isInContact ? 1 : 0;
    return n;
  }
  void Clear() {
    if (world) {
      world->removeAction(&beginClock);
      world->removeAction(&endClock);
      for (auto& v : vehicles) world->removeAction(v.get());
      for (auto& b : bodies) world->removeRigidBody(b.get());
      world->removeRigidBody(ground.get());
    }
    vehicles.clear();
    bodies.clear();
    world.reset();
  }
  ~BulletCars() { Clear(); }
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

template <class F>
double Time(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

// Each iteration steps both sides once; the reported time is ours.
void WheelsOnTheSameRays(benchmark::State& state, Ground ground) {
  OurCars ours;
  BulletCars theirs;
  auto start = [&] {
    BuildGround(ground);
    ours.Build();
    theirs.Build(ground);
    Physics::AddStepHook("bench: wheels begin", -1, [](float) { ourWheels.Begin(); });
    Physics::AddStepHook("bench: wheels end", 1, [](float) { ourWheels.End(); });
    Physics::Simulate(kStep);  // the platform world forms with the ground and our cars
    theirs.Step();
  };
  start();
  std::vector<double> ourTimes, theirTimes;
  double ourContacts = 0, theirContacts = 0;
  int steps = 0;
  std::vector<double> ourWheelTimes, theirWheelTimes;
  for (auto _ : state) {
    ourWheels.micros = bulletWheels.micros = 0;
    const double a = Time([&] { ours.Step(); });
    const double b = Time([&] { theirs.Step(); });
    ourTimes.push_back(a);
    theirTimes.push_back(b);
    ourWheelTimes.push_back(ourWheels.micros);
    theirWheelTimes.push_back(bulletWheels.micros);
    ourContacts += ours.Contacts();
    theirContacts += theirs.Contacts();
    state.SetIterationTime(a * 1e-6);
    if (++steps % kStepsPerRun == 0) start();
  }
  const double mine = Median(ourTimes), bullet = Median(theirTimes);
  state.counters["ours_us"] = mine;
  state.counters["bullet_us"] = bullet;
  state.counters["ratio"] = bullet > 0 ? mine / bullet : 0;
  const double myWheels = Median(ourWheelTimes), bulletWheelsUs = Median(theirWheelTimes);
  state.counters["ours_wheels_us"] = myWheels;
  state.counters["bullet_wheels_us"] = bulletWheelsUs;
  state.counters["wheel_ratio"] = bulletWheelsUs > 0 ? myWheels / bulletWheelsUs : 0;
  state.counters["ours_wheels_down"] = steps ? ourContacts / steps : 0;
  state.counters["bullet_wheels_down"] = steps ? theirContacts / steps : 0;
  theirs.Clear();
  Runtime::Reset();
}

void BM_WheelsOnTheSameRaysFlatBox(benchmark::State& state) {
  WheelsOnTheSameRays(state, Ground::Box);
}
void BM_WheelsOnTheSameRaysMeshRoad(benchmark::State& state) {
  WheelsOnTheSameRays(state, Ground::Road);
}
BENCHMARK(BM_WheelsOnTheSameRaysFlatBox)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);
BENCHMARK(BM_WheelsOnTheSameRaysMeshRoad)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);

// The physics step of one car driving on the flat box: the bench's one-box car (range 0) or the
// game's car "010" as CreateCarForGamePlay builds it, with its chassis, mounts and joints (1).
void BM_OneCarPhysicsStep(benchmark::State& state) {
  const bool gameCar = state.range(0) == 1;
  auto build = [&] {
    BuildGround(Ground::Box);
    if (gameCar) {
      using namespace game;
      Prefs::UseMemory();
      RegisterGameSettings();
      TheManager::ResetForTests();
      RegisterPlatformComponents();
      RegisterCarComponents();
      RegisterDrivingComponents();
      Saved::Set(keys::CarViewDistanceMultiplier, 1.0f);
      Saved::Set(keys::CarOwned("010"), 1);
      Saved::Set(keys::CurrentCarID, std::string("010"));
      if (const Ref<StockCarProperties> stock = CarTemplates::Stock("010"))
        WriteStockCarRecord("010", *stock);
      Ref<GameObject> start = GameObject::Create("StartPoint");
      start->transform().set_position({0, 0.1f, 0});
      TheManager::CreateCarForGamePlay(start->transform());
      if (!TheManager::vehicleController) {
        for (const LogLine& line : Log::Lines()) std::fprintf(stderr, "%s\n", line.text.c_str());
        std::abort();
      }
      PlayerDriver::Current()->controls.throttle = 0.5f;
    } else {
      CarSpec spec = kSpec;
      spec.position = {0, spec.restHeight(), 0};
      BuildCar(spec).controller->Drive({.throttle = 0.5f});
    }
    Runtime::RunFrames(5, kStep);
  };
  build();
  int steps = 0;
  for (auto _ : state) {
    Physics::Simulate(kStep);
    if (++steps % kStepsPerRun == 0) {
      state.PauseTiming();
      build();
      state.ResumeTiming();
    }
  }
  state.counters["bodies"] = Physics::BodyCount();
  state.counters["colliders"] = Physics::ColliderCount();
  game::TheManager::ResetForTests();
  Runtime::Reset();
}
BENCHMARK(BM_OneCarPhysicsStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
