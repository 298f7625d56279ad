// The per-car stream record: what the owner writes is what a peer reads back, a peer's bad record
// never reaches the car, and a remote car slides towards the received pose or snaps to it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/PlayerDriver.h"
#include "core/TheManager.h"
#include "online/PlayerSerializer.h"
#include "platform/app/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/support/GameTest.h"
#include "tests/support/MathExpect.h"

namespace game::tests {
namespace {

using rooms::Array;
using rooms::Value;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class PlayerSerializerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    TheManager::onlineMode = true;
  }
  // A car at `at` with its stream record (no room: it counts as its own).
  static Ref<PlayerSerializer> Car(Vector3 at = {}) {
    const Ref<GameObject> car = GameObject::Create("Car");
    car->transform().set_position(at);
    car->AddComponent<RigidBody>()->isKinematic = true;
    return car->AddComponent<PlayerSerializer>();
  }
  // A good record of a car at `at` moving at `velocity`.
  static Array Record(Vector3 at, Vector3 velocity = {}) {
    return {Value(0.5f),    Value(true),   Value(false), Value(true),
            Value(false),   Value(-0.25f), Value(at),    Value(Quaternion::Euler(0, 90, 0)),
            Value(velocity)};
  }
};

TEST_F(PlayerSerializerTest, WhatTheOwnerWritesIsWhatAPeerReads) {
  const Ref<PlayerSerializer> owner = Car({10, 0, 20});
  owner->transform().set_rotation(Quaternion::Euler(0, 30, 0));
  // Tilt passes full lock: sent as full lock, or every peer refuses it.
  owner->Fill({.throttle = 0.8f, .brake = 1, .steer = 2.5f, .boost = 0.4f + 1.51f}, true);

  const Ref<PlayerSerializer> copy = Car();
  Time::clock().time = 3;
  ASSERT_TRUE(copy->Read(owner->Write()));
  EXPECT_FLOAT_EQ(copy->controls.throttle, 0.8f);
  EXPECT_TRUE(copy->_gasPressed);
  EXPECT_EQ(copy->controls.brake, 1);
  EXPECT_EQ(copy->controls.handbrake, 0);
  EXPECT_FLOAT_EQ(copy->controls.boost, 1.51f) << "the boost upgrade is never sent";
  EXPECT_FLOAT_EQ(copy->_extraNos, 0);
  EXPECT_FLOAT_EQ(copy->controls.steer, 1);
  ExpectNear(copy->correctPlayerPos, {10, 0, 20});
  ExpectSameRotation(copy->correctPlayerRot, Quaternion::Euler(0, 30, 0));
  EXPECT_FLOAT_EQ(copy->updateTime, 3);
}

TEST_F(PlayerSerializerTest, APeersBadRecordIsRefusedWholeAndNeverMovesTheCar) {
  struct Case {
    const char* what;
    int index;
    Value value;
  };
  const Case cases[] = {
      {"NaN throttle", 0, Value(kNaN)},
      {"steering past full lock", 5, Value(7.0f)},
      {"infinite position", 6, Value(Vector3{kInf, 0, 0})},
      {"NaN position", 6, Value(Vector3{0, kNaN, 0})},
      {"position outside the world", 6, Value(Vector3{0, 0, 1e9f})},
      {"rotation of zero length", 7, Value(Quaternion{0, 0, 0, 0})},
      {"NaN rotation", 7, Value(Quaternion{kNaN, 0, 0, 1})},
      {"absurd speed", 8, Value(Vector3{0, 0, 5000})},
      {"NaN velocity", 8, Value(Vector3{kNaN, 0, 0})},
      {"a number for a flag", 2, Value(std::int32_t{1})},
      {"a flag for the throttle", 0, Value(true)},
  };
  const Ref<PlayerSerializer> copy = Car({1, 0, 1});
  Runtime::RunFrames(1);  // started: it holds its own pose
  ASSERT_TRUE(copy->Read(Record({2, 0, 2})));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Array bad = Record({5, 0, 5}, {1, 0, 0});
    bad[std::size_t(c.index)] = c.value;
    Log::Clear();
    EXPECT_FALSE(copy->Read(bad));
    EXPECT_EQ(Log::Lines().size(), 1u) << "one line per refused record";
    ExpectNear(copy->correctPlayerPos, {2, 0, 2});
    EXPECT_FLOAT_EQ(copy->controls.throttle, 0.5f);
    copy->RemoteStep(0.02f);
    EXPECT_TRUE(std::isfinite(copy->transform().position().x));
  }
  Array shortRecord = Record({5, 0, 5});
  shortRecord.pop_back();
  EXPECT_FALSE(copy->Read(shortRecord));
  EXPECT_FALSE(copy->Read({}));
  ExpectNear(copy->correctPlayerPos, {2, 0, 2});
}

TEST_F(PlayerSerializerTest, ARemoteCarSlidesWithinFifteenUnitsAndSnapsBeyond) {
  struct Case {
    float away;
    bool snaps;
  };
  for (const Case c : {Case{14.9f, false}, Case{15, true}}) {
    SCOPED_TRACE(c.away);
    const Ref<PlayerSerializer> copy = Car({0, 0, 0});
    ASSERT_TRUE(copy->Read(Record({c.away, 0, 0})));
    copy->RemoteStep(0.02f);
    // A slide covers a tenth of the way per 0.02 s step (5 x step).
    ExpectNear(copy->transform().position(), {c.snaps ? c.away : c.away * 0.1f, 0, 0});
    if (c.snaps) ExpectSameRotation(copy->transform().rotation(), Quaternion::Euler(0, 90, 0));
  }
}

TEST_F(PlayerSerializerTest, WithoutNewRecordsTheTargetRunsOnAlongTheLastVelocity) {
  const Ref<PlayerSerializer> copy = Car({0, 0, 0});
  Time::clock().time = 1;
  ASSERT_TRUE(copy->Read(Record({0, 0, 0}, {0, 0, 10})));
  Time::clock().time = 2;  // one second later the target is 10 units on
  copy->RemoteStep(0.02f);
  ExpectNear(copy->transform().position(), {0, 0, 1});
  Time::clock().time = 3;  // 20 units on; the car, 1 unit from the received pose, still slides
  copy->RemoteStep(0.02f);
  ExpectNear(copy->transform().position(), {0, 0, 1 + (20 - 1) * 0.1f});
}

// The player's own car sends its driver's controls as they stand when the record goes out: the
// pedals, the handbrake and the boost as held or not.
TEST_F(PlayerSerializerTest, ThePlayersCarSendsItsDriversControls) {
  const Ref<PlayerSerializer> record = Car();
  const Ref<PlayerDriver> driver = record->gameObject().AddComponent<PlayerDriver>();
  driver->controls = {
      .throttle = 0.75f, .brake = 1, .steer = -0.5f, .handbrake = 1, .boost = 1.71f};
  driver->gasPressed = true;
  const Array sent = record->Write();
  EXPECT_FLOAT_EQ(*sent[0].AsFloat(), 0.75f);
  for (int held : {1, 2, 3, 4}) EXPECT_TRUE(*sent[std::size_t(held)].AsBool()) << held;
  EXPECT_FLOAT_EQ(*sent[5].AsFloat(), -0.5f);
  EXPECT_EQ(record->controls, driver->controls) << "the record keeps what it sent";

  driver->controls = {};
  driver->gasPressed = false;
  const Array rest = record->Write();
  EXPECT_FLOAT_EQ(*rest[0].AsFloat(), 0);
  for (int held : {1, 2, 3, 4}) EXPECT_FALSE(*rest[std::size_t(held)].AsBool()) << held;
}

TEST_F(PlayerSerializerTest, ARemoteCarGetsTheReceivedInputs) {
  const Ref<PlayerSerializer> copy = Car();
  const Ref<VehicleController> car = copy->gameObject().AddComponent<VehicleController>();
  Array record = Record({0, 0, 0});
  record[2] = Value(true);  // brake
  record[4] = Value(true);  // boost
  ASSERT_TRUE(copy->Read(record));
  copy->RemoteStep(0.02f);
  EXPECT_FLOAT_EQ(car->controls().throttle, 0.5f);
  EXPECT_FLOAT_EQ(car->controls().brake, 1);
  EXPECT_FLOAT_EQ(car->controls().steer, -0.25f);
  EXPECT_FLOAT_EQ(car->controls().boost, 1.51f) << "no extra boost is set for a remote car";
  EXPECT_FLOAT_EQ(car->controls().handbrake, 0) << "the handbrake is not driven";
  record[2] = Value(false);
  record[4] = Value(false);
  ASSERT_TRUE(copy->Read(record));
  copy->RemoteStep(0.02f);
  EXPECT_FLOAT_EQ(car->controls().brake, 0);
  EXPECT_FLOAT_EQ(car->controls().boost, 1);
}

TEST_F(PlayerSerializerTest, OfflineTheRecordAndTheViewGo) {
  TheManager::onlineMode = false;
  const Ref<PlayerSerializer> record = Car();
  Runtime::RunFrames(1);
  EXPECT_FALSE(record);
}

}  // namespace
}  // namespace game::tests
