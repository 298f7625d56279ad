// The circuit's route (wrapping, smoothing, straight segments) and a car's progress and lap.
#include <gtest/gtest.h>

#include "platform/runtime/Time.h"
#include "tests/lapRace/LapRaceTest.h"

namespace game::tests {

// Shared base for the route tests and, through ProgressTest, for the tests of a car following the
// route. Circuits come from MakeCircuit, whose first argument picks curved or straight segments,
// and are measured against SquareCorners and kSide.
class WaypointCircuitTest : public testing_support::EngineTest {};

// Five nodes stand for four corners: the fifth repeats waypoint 0, so the last side has an end
// point. The distances accumulate along the nodes, which puts node 2 at two sides and node 4 at a
// full lap. Length() stays 0 until a position has been asked for, so code that divides by it or
// wraps with it has to query the route first.
TEST_F(WaypointCircuitTest, TheSquareCachesItsCornersAndItsLoopLength) {
  auto track = MakeCircuit(false);
  ASSERT_EQ(track->nodes.size(), 5u);
  ExpectNear(track->nodes[4], track->nodes[0]);  // the loop closes on waypoint 0
  EXPECT_FLOAT_EQ(track->distances[2], 2 * kSide);
  EXPECT_FLOAT_EQ(track->distances[4], TrackManager::kLapLength);
  EXPECT_EQ(track->Length(), 0);  // taken at the first query
  track->GetRoutePosition(1);
  EXPECT_FLOAT_EQ(track->Length(), TrackManager::kLapLength);
}

TEST_F(WaypointCircuitTest, DistancesWrapAroundTheLoopBothWays) {
  for (bool smooth : {false, true}) {
    auto track = MakeCircuit(smooth);
    const float length = TrackManager::kLapLength;
    ExpectNear(track->GetRoutePosition(0), SquareCorners()[0]);
    // Distances are reduced modulo the loop before the lookup, so length + 3 lands on 3 and, one
    // line down, -3 on length - 3. The tolerance is looser for the three-lap query because float
    // rounding grows with the distance.
    ExpectNear(track->GetRoutePosition(length + 3), track->GetRoutePosition(3), 1e-3f);
    ExpectNear(track->GetRoutePosition(-3), track->GetRoutePosition(length - 3), 1e-3f);
    ExpectNear(track->GetRoutePosition(3 * length + 100), track->GetRoutePosition(100), 1e-2f);
  }
}

TEST_F(WaypointCircuitTest, StraightSegmentsFollowTheSquareAndCurvesPassEveryCorner) {
  auto straight = MakeCircuit(false);
  auto smooth = MakeCircuit(true);
  const auto corners = SquareCorners();
  for (int k = 0; k < 4; ++k) {
    // The modulo closes the square: for k = 3 the side runs from corner 3 back to corner 0.
    const Vector3 next = corners[(k + 1) % 4];
    // Halfway along each side the straight route is on the side itself.
    ExpectNear(straight->GetRoutePosition(k * kSide + kSide / 2), (corners[k] + next) * 0.5f,
               1e-2f);
    // At whole multiples of kSide the smoothed route meets the corners themselves, so smoothing
    // changes the path between waypoints but not where they lie.
    ExpectNear(smooth->GetRoutePosition(k * kSide), corners[k], 1e-2f);
  }
  // Between corners the curve bulges outside the square's side.
  EXPECT_GT(smooth->GetRoutePosition(kSide / 2).x, 1);
}

// The second side heads left, towards negative x. That is why a larger x on the first side counts
// as outside the square in the bulge check above.
TEST_F(WaypointCircuitTest, TheRouteDirectionIsAUnitVectorAlongTheTravel) {
  auto track = MakeCircuit(false);
  const RoutePoint p = track->GetRoutePoint(10);
  ExpectNear(p.direction, Vector3::forward, 1e-3f);
  const RoutePoint q = track->GetRoutePoint(kSide + 10);
  ExpectNear(q.direction, Vector3::left, 1e-3f);
}

TEST_F(WaypointCircuitTest, TooFewWaypointsCacheNothingAndQueriesStayAtTheOrigin) {
  // One waypoint makes no segment, so the node cache stays empty although numNodes still reports
  // 1.
  auto track = MakeCircuit(false, 1);
  EXPECT_EQ(track->numNodes, 1);
  EXPECT_TRUE(track->nodes.empty());
  ExpectNear(track->GetRoutePosition(50), Vector3::zero);
  // A car tracking it neither crashes nor advances.
  auto car = GameObject::Create("Car");
  auto tracker = car->AddComponent<TrackManager>();
  tracker->_waypointManager = track;
  car->transform().set_position({0, 0, 30});
  Runtime::RunFrames(3);
  EXPECT_EQ(tracker->_progressDistance, 0);
}

// The lap is the number of whole lengths covered plus one. 1859.9 is still inside lap 1, 1860
// opens lap 2, and 5580 = 3 x 1860 opens lap 4. The progress is written directly, with no frame in
// between to change it.
TEST_F(WaypointCircuitTest, LapsCountWholeCircuitLengths) {
  auto tracker = GameObject::Create("Car")->AddComponent<TrackManager>();
  const struct {
    float progress;
    int lap;
  } cases[] = {{0, 1}, {1859.9f, 1}, {1860, 2}, {5579, 3}, {5580, 4}};
  for (const auto& c : cases) {
    tracker->_progressDistance = c.progress;
    EXPECT_EQ(tracker->CurrentLap(), c.lap) << c.progress;
  }
}

// Puts a tracker on a car and gives it a separate target object, whose position and heading the
// tracker sets as the car's progress changes.
class ProgressTest : public WaypointCircuitTest {
 protected:
  void SetUp() override {
    WaypointCircuitTest::SetUp();
    track = MakeCircuit(false);
    car = GameObject::Create("Car");
    target = GameObject::Create("Target");
    tracker = car->AddComponent<TrackManager>();
    tracker->_waypointManager = track;
    tracker->_target = Ref<Transform>(&target->transform());
  }
  // Places the car on the first side in one jump, then runs frames so the progress can close the
  // gap; the default 60 frames of 1/60 make one second.
  void DriveTo(float z, int frames = 60) {
    car->transform().set_position({0, 0, z});
    Runtime::RunFrames(frames, kFrame);
  }
  static constexpr float kFrame = 1.0f / 60;
  Ref<WaypointManager> track;
  Ref<GameObject> car, target;
  Ref<TrackManager> tracker;
};

TEST_F(ProgressTest, ProgressCatchesUpWithTheCarAndNeverGoesBack) {
  DriveTo(100);
  EXPECT_NEAR(tracker->_progressDistance, 100, 0.5f);
  // The target leads by the look-ahead and faces along the route.
  EXPECT_GT(target->transform().position().z, tracker->_progressDistance + 4.9f);
  ExpectNear(target->transform().forward(), Vector3::forward, 1e-3f);
  // Moving from 100 back to 20 leaves the progress at 100: it follows the car forwards and holds
  // when the car falls behind it.
  DriveTo(20);  // back down the straight
  EXPECT_NEAR(tracker->_progressDistance, 100, 0.5f);
  EXPECT_EQ(tracker->CurrentLap(), 1);
}

TEST_F(ProgressTest, TheFirstSpeedEstimateMeasuresFromTheOrigin) {
  car->transform().set_position({0, 0, 6});
  // A single step makes this the first estimate: 6 units over 0.5 s give 12, and moving half of
  // the way from 0 gives 6, although the car has not moved since it was placed.
  Runtime::Step(0.5f);
  // |origin - car| / dt = 12, smoothed from 0 by the frame time.
  EXPECT_NEAR(tracker->_speed, 6, 1e-3f);
}

}  // namespace game::tests
