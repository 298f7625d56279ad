// Static colliders are read again only when their transform (or a parent's) changed: every way
// of moving one must reach the next ray cast after a step, and one that stays put keeps answering.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

struct Move {
  std::string name;
  std::function<void(Transform& post, Transform& holder)> apply;
  friend void PrintTo(const Move& m, std::ostream* os) { *os << m.name; }
};

// A 1 m post at x = 0 under a holder at the origin; each move puts it at x = 10 (or widens it
// there), so rays straight down at x = 0 and x = 10 tell where the world thinks it is.
const Move kMoves[] = {
    {"position",
     [](Transform& p, Transform&) {
       p.set_position({10, 0.5f, 0});
     }},
    {"localPosition",
     [](Transform& p, Transform&) {
       p.set_localPosition({10, 0.5f, 0});
     }},
    {"translate",
     [](Transform& p, Transform&) {
       p.Translate({10, 0, 0}, Space::World);
     }},
    {"holder moves",
     [](Transform&, Transform& h) {
       h.set_position({10, 0, 0});
     }},
    {"rotate around",
     [](Transform& p, Transform&) {
       p.RotateAround({5, 0.5f, 0}, {0, 1, 0}, 180);
     }},
    {"new parent, local pose kept",
     [](Transform& p, Transform&) {
       Ref<GameObject> far = GameObject::Create("far");
       far->transform().set_position({10, 0, 0});
       p.SetParent(&far->transform(), false);
     }},
    {"holder scaled",
     [](Transform&, Transform& h) {
       h.set_localScale({25, 1, 1});
     }},
};

class StaticMoveTest : public PhysicsTest, public ::testing::WithParamInterface<Move> {};

bool HitsAt(float x) {
  RaycastHit hit;
  return Physics::Raycast({x, 5, 0}, Vector3::down, hit, 10) && hit.gameObject->name() == "post";
}

}  // namespace

TEST_P(StaticMoveTest, TheNextRayCastAfterAStepSeesTheMove) {
  Ref<GameObject> holder = GameObject::Create("holder");
  Ref<GameObject> post = GameObject::Create("post", holder->transform());
  post->transform().set_localPosition({0, 0.5f, 0});
  post->AddComponent<BoxCollider>();
  Steps(10);  // settled: read, and every copy the world keeps of it made
  ASSERT_TRUE(HitsAt(0));
  ASSERT_FALSE(HitsAt(10));

  GetParam().apply(post->transform(), holder->transform());
  Steps(1);
  EXPECT_TRUE(HitsAt(10));
  if (GetParam().name != "holder scaled") {
    EXPECT_FALSE(HitsAt(0));
  }
  Steps(5);  // and it stays where it went
  EXPECT_TRUE(HitsAt(10));
}

INSTANTIATE_TEST_SUITE_P(Moves, StaticMoveTest, ::testing::ValuesIn(kMoves),
                         [](const ::testing::TestParamInfo<Move>& info) {
                           std::string name;
                           for (char c : info.param.name)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

// Scenery marked static is no longer polled for edits in place: moves still reach it, a new size
// only with Refresh.
TEST_F(PhysicsTest, AStaticObjectsShapeIsReadOnMovesAndOnRefresh) {
  Ref<GameObject> post = Box("post", {0, 0.5f, 0}, {1, 1, 1});
  post->set_isStatic(true);
  Steps(2);
  post->GetComponent<BoxCollider>()->size = {30, 1, 1};
  Steps(2);
  EXPECT_FALSE(HitsAt(10)) << "an edit in place waits for Refresh";
  post->GetComponent<BoxCollider>()->Refresh();
  Steps(1);
  EXPECT_TRUE(HitsAt(10));
  post->transform().set_position({30, 0.5f, 0});
  Steps(1);
  EXPECT_FALSE(HitsAt(0));
  EXPECT_TRUE(HitsAt(20));
}

// A car-like body rolling past a thousand untouched static posts still meets the one that moved
// into its path.
TEST_F(PhysicsTest, ABodyMeetsAStaticColliderMovedIntoItsPath) {
  Ground();
  for (int i = 0; i < 1000; ++i)
    Box("post", {-20.0f + i % 40, 0.5f, 20.0f + i / 40}, {0.2f, 1, 0.2f});
  Ref<GameObject> wall = Box("wall", {0, 1, -30}, {10, 2, 1});
  Ref<GameObject> ball = Ball("ball", {0, 0.5f, 0});
  Steps(5);
  ball->GetComponent<RigidBody>()->set_velocity({0, 0, 5});
  wall->transform().set_position({0, 1, 3});
  Steps(50);
  EXPECT_LT(ball->transform().position().z, 3.0f);
}

}  // namespace physics_test
