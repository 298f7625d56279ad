// Our WheelCollider against Bullet's own ray-cast vehicle: the same 24 cars on the same ground
// under the same drive torque, one physics step at a time, in one run (goal: ratio ≤ 1.5).
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/app/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/WheelCollider.h"

using namespace platform;

namespace {

constexpr float kStep = 0.02f;
constexpr int kCars = 24;
constexpr float kDriveTorque = 400;  // N·m on each rear wheel
const CarSpec kSpec;

Vector3 Slot(int i) { return {float(i % 6) * 6 - 15, 0, float(i / 6) * 12 - 20}; }

// Ours: bodies, box chassis and four WheelColliders through the platform's physics step.
struct OurCars {
  std::vector<CarParts> cars;
  void Build() {
    Runtime::Reset();
    Log::SetEcho(false);
    Ref<GameObject> ground = GameObject::Create("Ground");
    ground->transform().set_position({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {1000, 1, 1000};
    cars.clear();
    for (int i = 0; i < kCars; ++i) {
      CarSpec spec = kSpec;
      spec.controller = false;
      spec.position = Slot(i) + Vector3{0, spec.restHeight(), 0};
      cars.push_back(BuildCar(spec));
      for (int w = 2; w < 4; ++w) cars.back().wheels[w]->motorTorque = kDriveTorque;
    }
    Runtime::RunFrames(1, kStep);
  }
  void Step() { Physics::Simulate(kStep); }
};

// Bullet's: the same chassis box and wheel geometry with the nearest equivalent tuning.
struct BulletCars {
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  std::unique_ptr<btBoxShape> groundShape, chassisShape;
  std::unique_ptr<btCompoundShape> carShape;
  std::unique_ptr<btRigidBody> ground;
  std::unique_ptr<btDefaultVehicleRaycaster> raycaster;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

  void Build() {
    Clear();
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                      solver.get(), config.get());
    world->setGravity(btVector3(0, -9.81f, 0));
    groundShape = std::make_unique<btBoxShape>(btVector3(500, 0.5f, 500));
    ground = std::make_unique<btRigidBody>(0, nullptr, groundShape.get());
    ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world->addRigidBody(ground.get());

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
    raycaster = std::make_unique<btDefaultVehicleRaycaster>(world.get());
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = kSpec.spring / (kSpec.mass / 4);
    tuning.m_suspensionDamping = 2.3f;
    tuning.m_suspensionCompression = 4.4f;
    tuning.m_maxSuspensionTravelCm = kSpec.suspensionDistance * 100;
    tuning.m_frictionSlip = 1.2f;
    for (int i = 0; i < kCars; ++i) {
      const Vector3 at = Slot(i) + Vector3{0, kSpec.restHeight() + kSpec.centerOfMassHeight, 0};
      auto body = std::make_unique<btRigidBody>(kSpec.mass, nullptr, carShape.get(), inertia);
      body->setWorldTransform(
          btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
      body->setActivationState(DISABLE_DEACTIVATION);
      world->addRigidBody(body.get());
      auto vehicle = std::make_unique<btRaycastVehicle>(tuning, body.get(), raycaster.get());
      vehicle->setCoordinateSystem(0, 1, 2);
      for (int w = 0; w < 4; ++w) {
        const float x = (w % 2 == 0 ? -0.5f : 0.5f) * kSpec.track;
        const float z = (w < 2 ? 0.5f : -0.5f) * kSpec.wheelBase;
        const btVector3 hub(x, kSpec.hubHeight - kSpec.centerOfMassHeight, z);
        vehicle->addWheel(hub, btVector3(0, -1, 0), btVector3(-1, 0, 0), kSpec.suspensionDistance,
                          kSpec.wheelRadius, tuning, w < 2);
      }
      for (int w = 2; w < 4; ++w) vehicle->applyEngineForce(kDriveTorque / kSpec.wheelRadius, w);
      world->addAction(vehicle.get());
      bodies.push_back(std::move(body));
      vehicles.push_back(std::move(vehicle));
    }
    Step();
  }
  void Step() { world->stepSimulation(kStep, 0, kStep); }
  void Clear() {
    if (world) {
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

// Each iteration steps both worlds once; the reported time is ours, the counters carry both
// medians and their ratio. Both start over every 300 steps (6 s) so nobody drives off.
void BM_WheelColliderVersusRaycastVehicle(benchmark::State& state) {
  OurCars ours;
  BulletCars theirs;
  ours.Build();
  theirs.Build();
  std::vector<double> ourTimes, theirTimes;
  int steps = 0;
  for (auto _ : state) {
    const double a = Time([&] { ours.Step(); });
    const double b = Time([&] { theirs.Step(); });
    ourTimes.push_back(a);
    theirTimes.push_back(b);
    state.SetIterationTime(a * 1e-6);
    if (++steps % 300 == 0) {
      ours.Build();
      theirs.Build();
    }
  }
  const double mine = Median(ourTimes), bullet = Median(theirTimes);
  state.counters["ours_us"] = mine;
  state.counters["bullet_us"] = bullet;
  state.counters["ratio"] = bullet > 0 ? mine / bullet : 0;
  Runtime::Reset();
}
BENCHMARK(BM_WheelColliderVersusRaycastVehicle)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000);

}  // namespace
