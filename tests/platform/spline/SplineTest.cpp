/*
 * Checks spline paths and the carts that ride on them, using a square whose lengths and corners
 * can be worked out by hand. Path tests turn distances into positions and directions and back
 * again. Cart tests step the runtime and follow the cart's position, which wraps on a looped path
 * and stops at the ends of an open one. The last test checks that registration makes both
 * components known by name.
 */
#include <gtest/gtest.h>

#include "platform/content/ComponentRegistry.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Transform.h"
#include "platform/spline/SplineCart.h"
#include "platform/spline/SplineRegistration.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpect.h"

using namespace platform;

namespace {

class SplineTest : public testing_support::EngineTest {
 protected:
  // A 10 × 10 square on the ground, corners in order, zero tangents (as the game's courses are).
  Ref<SplinePath> Square(bool looped) {
    auto path = GameObject::Create("path")->AddComponent<SplinePath>();
    path->set_waypoints({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 0, 10}}, {{0, 0, 10}}});
    path->set_looped(looped);
    return path;
  }
  // The cart's object is a child of the path's object, so instantiating the path copies the cart
  // along with it.
  Ref<SplineCart> CartOn(const Ref<SplinePath>& path, float speed) {
    auto cart = GameObject::Create("cart", path->transform())->AddComponent<SplineCart>();
    cart->path = path;
    cart->speed = speed;
    return cart;
  }
};

TEST_F(SplineTest, SquarePathLength) {
  // Looped, the closing side counts: four sides of 10. Open, only three remain.
  EXPECT_NEAR(Square(true)->pathLength(), 40, 1e-3);
  EXPECT_NEAR(Square(false)->pathLength(), 30, 1e-3);
}

TEST_F(SplineTest, PositionAndDirectionAtADistance) {
  Ref<SplinePath> path = Square(true);
  ExpectNear(path->EvaluatePositionAtDistance(0), {0, 0, 0});
  ExpectNear(path->EvaluatePositionAtDistance(10), {10, 0, 0});
  ExpectNear(path->EvaluatePositionAtDistance(15), {10, 0, 5}, 0.05f);
  // The loop is 40 long, so 45 is the same place as 5.
  ExpectNear(path->EvaluatePositionAtDistance(45), path->EvaluatePositionAtDistance(5));  // wraps
  ExpectNear(path->EvaluateTangentAtDistance(15), Vector3::forward);
  ExpectNear(path->EvaluateTangentAtDistance(0),
             Vector3::right);  // a corner leaves along the chord
  // The path moves and turns with its object.
  path->transform().set_position({100, 0, 0});
  // The yaw turns the local point (10,0,0) to (0,0,-10), and the object's position then adds 100
  // in x. The length stays in place because nothing is scaled.
  path->transform().set_rotation(Quaternion::Euler(0, 90, 0));
  ExpectNear(path->EvaluatePositionAtDistance(10), {100, 0, -10});
  EXPECT_NEAR(path->pathLength(), 40, 1e-3);
}

TEST_F(SplineTest, ClosestPointGivesTheDistanceAlongThePath) {
  Ref<SplinePath> path = Square(true);
  // The nearest point is (5,0,0), halfway along the first side.
  EXPECT_NEAR(path->FindClosestDistance({5, 3, -2}), 5, 0.05f);
  // The nearest point is (10,0,6): one full side plus 6 gives 16.
  EXPECT_NEAR(path->FindClosestDistance({12, 0, 6}), 16, 0.05f);
  // The nearest point is (0,0,4) on the last side, which runs from z 10 down to 0: 30 plus 6 gives
  // 36.
  EXPECT_NEAR(path->FindClosestDistance({-1, 0, 4}), 36, 0.05f);
}

TEST_F(SplineTest, CatmullRomPassesThroughItsWaypointsAndCurves) {
  Ref<SplinePath> path = Square(true);
  path->set_interpolation(SplineInterpolation::CatmullRom);
  // Units count waypoints, not distance: 1 is the second corner, and 0.5 lies midway between the
  // first two.
  ExpectNear(path->LocalPositionAtUnit(1), {10, 0, 0});
  ExpectNear(path->LocalPositionAtUnit(2), {10, 0, 10});
  // Rounded corners bulge out past the square's sides between the corners.
  EXPECT_LT(path->LocalPositionAtUnit(0.5f).z, 0);
  EXPECT_GT(path->pathLength(), 40);
}

TEST_F(SplineTest, DegeneratePathsStayPut) {
  auto path = GameObject::Create("p")->AddComponent<SplinePath>();
  // With no waypoints, length and closest distance are 0.
  EXPECT_EQ(path->pathLength(), 0);
  EXPECT_EQ(path->FindClosestDistance({5, 5, 5}), 0);
  path->set_waypoints({{{3, 4, 5}}});
  ExpectNear(path->EvaluatePositionAtDistance(12), {3, 4, 5});
  // A single point has no length to wrap around, so every distance has to collapse to 0.
  EXPECT_EQ(path->StandardizeDistance(7), 0);
}

TEST_F(SplineTest, CartOnALoopGrowsAndWraps) {
  auto cart = CartOn(Square(true), 30);  // 0.5 per frame at 60 fps
  // Starts below 0 so that the first frame passes the growth check.
  float last = -1;
  int wraps = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Runtime::Step(1.0f / 60);
    // A falling position can only mean that the cart passed the start of the loop.
    if (cart->position < last)
      ++wraps;
    else
      EXPECT_GT(cart->position, last) << frame;
    last = cart->position;
    EXPECT_LT(cart->position, 40);
  }
  EXPECT_EQ(wraps, 1);  // 60 units in all: once round the 40-unit loop
  // 60 travelled minus one round of 40 leaves 20, two sides along, at the corner (10,0,10).
  EXPECT_NEAR(cart->position, 20, 0.01f);
  ExpectNear(cart->transform().position(), {10, 0, 10}, 0.01f);
}

TEST_F(SplineTest, CartOnAnOpenPathStopsAtTheEnd) {
  auto cart = CartOn(Square(false), 30);
  float last = -1;
  // 90 frames would cover 45 units, well past the end at 30, so the later frames show the cart
  // standing still. That is why the check in the loop allows equal positions.
  for (int frame = 0; frame < 90; ++frame) {
    Runtime::Step(1.0f / 60);
    EXPECT_GE(cart->position, last);
    last = cart->position;
  }
  EXPECT_FLOAT_EQ(cart->position, 30);
  EXPECT_TRUE(cart->atEnd());
  ExpectNear(cart->transform().position(), {0, 0, 10});
  // Facing along the last side, towards −x.
  ExpectNear(cart->transform().forward(), Vector3::left);
  // Two seconds backwards would cover 60 units, twice the path, so the cart must stop at 0 and not
  // go negative.
  cart->speed = -30;
  Runtime::RunFrames(120);
  EXPECT_EQ(cart->position, 0);
}

TEST_F(SplineTest, CartFollowsTheGameClock) {
  auto cart = CartOn(Square(true), 10);
  Time::set_timeScale(0.5f);
  // One second at half time scale is 0.5 s of game time, which at speed 10 gives 5.
  Runtime::RunSeconds(1, 0.02f);
  EXPECT_NEAR(cart->position, 5, 0.01f);
}

TEST_F(SplineTest, ACopiedPathCarriesItsOwnCart) {
  auto cart = CartOn(Square(true), 20);
  Ref<GameObject> copy = Instantiate(cart->path->gameObject().self());
  auto copiedCart = copy->transform().GetChild(0)->GetComponent<SplineCart>();
  ASSERT_TRUE(copiedCart);
  // The copied cart must ride the copied path; if it kept the old reference, it would follow the
  // original.
  EXPECT_EQ(copiedCart->path, copy->GetComponent<SplinePath>());
  // A length of 40, not 30, shows that the loop flag was copied together with the waypoints.
  EXPECT_NEAR(copiedCart->path->pathLength(), 40, 1e-3);
  Runtime::RunFrames(30);
  EXPECT_NEAR(copiedCart->position, 10, 0.01f);
}

}  // namespace

TEST(SplineRegistration, NamesBothComponents) {
  RegisterSplineComponents();
  EXPECT_TRUE(ComponentRegistry::Has("SplinePath"));
  EXPECT_TRUE(ComponentRegistry::Has("SplineCart"));
}
