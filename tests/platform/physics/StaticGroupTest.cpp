// Static props of simple shapes share compounds in the world (one per layer and material). Each
// must still answer queries and contacts as its own collider, also after others left the group,
// changed layer, grew or moved.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/physics/PhysicMaterial.h"
#include "platform/scene/World.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// Props along +z at z = 2, 4, ... 2n: boxes, spheres and capsules in turn, 1 m across.
std::vector<Ref<GameObject>> Row(int n) {
  std::vector<Ref<GameObject>> row;
  for (int i = 0; i < n; ++i) {
    Ref<GameObject> go = GameObject::Create("prop" + std::to_string(i));
    go->transform().set_position({0, 0, 2.0f * (i + 1)});
    go->set_isStatic(true);
    if (i % 3 == 0) go->AddComponent<BoxCollider>();
    if (i % 3 == 1) go->AddComponent<SphereCollider>();
    if (i % 3 == 2) go->AddComponent<CapsuleCollider>();
    row.push_back(go);
  }
  return row;
}

std::string FirstAlongZ(int mask = Layers::kDefaultRaycast) {
  RaycastHit hit;
  if (!Physics::Raycast({0, 0, 0}, Vector3::forward, hit, 100, mask)) return "none";
  return hit.gameObject->name();
}

std::vector<std::string> AllAlongZ() {
  std::vector<std::string> names;
  for (const RaycastHit& h : Physics::RaycastAll({0, 0, 0}, Vector3::forward, 100))
    names.push_back(h.gameObject->name());
  return names;
}

// A 20 × 20 field of props, turned and sized at random, some of them touching.
void Field() {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0, 1);
  for (int i = 0; i < 400; ++i) {
    Ref<GameObject> go = GameObject::Create("prop" + std::to_string(i));
    go->set_isStatic(true);
    go->transform().set_position({float(i % 20) * 1.5f, unit(random) * 2, float(i / 20) * 1.5f});
    go->transform().set_rotation(Quaternion::Euler(0, unit(random) * 90, unit(random) * 20));
    const float size = 0.5f + unit(random);
    if (i % 7 == 3)
      go->AddComponent<SphereCollider>()->radius = size / 2;
    else if (i % 7 == 5)
      go->AddComponent<CapsuleCollider>()->radius = size / 3;
    else
      go->AddComponent<BoxCollider>()->size = {size, size * 2, size / 2};
  }
}

// Every answer of a fan of rays across the field, down to the bit.
std::string CastFan() {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> unit(0, 1);
  std::ostringstream out;
  auto bits = [](const Vector3& v) {
    std::uint32_t b[3];
    std::memcpy(b, &v, sizeof b);
    return std::to_string(b[0]) + "," + std::to_string(b[1]) + "," + std::to_string(b[2]);
  };
  for (int i = 0; i < 300; ++i) {
    const Vector3 from{unit(random) * 40 - 5, unit(random) * 3, unit(random) * 40 - 5};
    const Vector3 dir{unit(random) * 2 - 1, unit(random) - 0.5f, unit(random) * 2 - 1};
    RaycastHit hit;
    if (Physics::Raycast(from, dir, hit, 25))
      out << hit.gameObject->name() << " " << bits(hit.point) << " " << bits(hit.normal) << "\n";
    else
      out << "none\n";
    for (const RaycastHit& h : Physics::RaycastAll(from, dir, 25))
      out << " " << h.gameObject->name() << " " << bits(h.point);
    out << "\n";
  }
  return out.str();
}

}  // namespace

// Rays walk a compact copy of a settled group's tree: the answers are those of Bullet's own tree
// and stay so when a prop moves and the copy waits to be made again.
TEST_F(PhysicsTest, RaysAnswerAlikeOnASettledGroupAndOnAChangingOne) {
  Field();
  Steps(1);
  const std::string fresh = CastFan();
  Steps(20);
  EXPECT_EQ(CastFan(), fresh);

  auto seenAt = [](Vector3 at) {
    RaycastHit hit;
    return Physics::Raycast(at + Vector3{0, 10, 0}, Vector3::down, hit, 20) ? hit.gameObject->name()
                                                                            : "none";
  };
  GameObject::Find("prop0")->transform().set_position({-3, 0, -3});
  Steps(1);
  EXPECT_EQ(seenAt({-3, 0, -3}), "prop0");
  const std::string changed = CastFan();
  Steps(20);
  EXPECT_EQ(seenAt({-3, 0, -3}), "prop0");
  EXPECT_EQ(CastFan(), changed);
}

TEST_F(PhysicsTest, GroupedPropsAnswerQueriesOneByOne) {
  std::vector<Ref<GameObject>> row = Row(9);
  Steps(1);
  EXPECT_EQ(FirstAlongZ(), "prop0");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 4}, Vector3::down, hit, 10));
  EXPECT_EQ(hit.gameObject->name(), "prop1") << "a sphere, answered by Bullet";
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  ASSERT_TRUE(Physics::SphereCast({0, 5, 6}, 0.2f, Vector3::down, hit, 10));
  EXPECT_EQ(hit.gameObject->name(), "prop2");
  EXPECT_EQ(AllAlongZ().size(), 9u);

  // Leaving the group moves another child into the freed place; every name still holds.
  World::DestroyNow(row[0].get());
  row[4]->SetActive(false);
  Steps(1);
  EXPECT_EQ(FirstAlongZ(), "prop1");
  const std::vector<std::string> expected{"prop1", "prop2", "prop3", "prop5",
                                          "prop6", "prop7", "prop8"};
  EXPECT_EQ(AllAlongZ(), expected);

  // A new layer takes it to another group; a move and a new scale reach the next query.
  row[1]->set_layer(8);
  row[2]->transform().set_position({0, 0, 50});
  row[3]->transform().set_localScale({10, 1, 1});
  Steps(1);
  EXPECT_EQ(FirstAlongZ(1 << 8), "prop1");
  EXPECT_EQ(FirstAlongZ(1), "prop3");
  ASSERT_TRUE(Physics::Raycast({4.5f, 5, 8}, Vector3::down, hit, 10));
  EXPECT_EQ(hit.gameObject->name(), "prop3") << "10 m wide now";
  ASSERT_TRUE(Physics::Raycast({0, 5, 50}, Vector3::down, hit, 10));
  EXPECT_EQ(hit.gameObject->name(), "prop2");
  EXPECT_FALSE(Physics::Raycast({0, 5, 6}, Vector3::down, hit, 10, 1)) << "prop2 left";
}

TEST_F(PhysicsTest, ABallMeetsTheGroupedPropItFallsOn) {
  std::vector<Ref<GameObject>> row = Row(6);
  Steps(1);
  World::DestroyNow(row[0].get());                    // prop5 takes its place in the group
  Ref<GameObject> ball = Ball("ball", {0, 1.5f, 4});  // above the sphere prop1
  ContactLog* log = ball->AddComponent<ContactLog>().get();
  Ref<GameObject> other = Ball("other", {0, 1.5f, 12});  // above prop5, a capsule
  ContactLog* otherLog = other->AddComponent<ContactLog>().get();
  Steps(30);
  EXPECT_GE(log->Count("CollisionEnter"), 1);
  EXPECT_EQ(log->lastCollision.gameObject->name(), "prop1");
  EXPECT_GE(otherLog->Count("CollisionEnter"), 1);
  EXPECT_EQ(otherLog->lastCollision.gameObject->name(), "prop5");
}

TEST_F(PhysicsTest, GroupedPadsKeepTheirOwnFriction) {
  PhysicMaterial ice, rubber;
  ice.friction = 0;
  rubber.friction = 1;
  struct Pad {
    float x;
    PhysicMaterial* material;
  } pads[] = {{0, &ice}, {4, &rubber}, {8, nullptr}};
  std::vector<Ref<GameObject>> sliders;
  for (const Pad& p : pads) {
    Ref<GameObject> pad = Box("pad", {p.x, -0.5f, 10}, {3, 1, 30});
    if (p.material) pad->GetComponent<BoxCollider>()->material = Ref<PhysicMaterial>(p.material);
    sliders.push_back(Box("slider", {p.x, 0.5f, 0}, {1, 1, 1}, 1));
  }
  Steps(5);
  for (const Ref<GameObject>& s : sliders) s->GetComponent<RigidBody>()->set_velocity({0, 0, 5});
  Steps(50);
  const float onIce = sliders[0]->transform().position().z;
  const float onRubber = sliders[1]->transform().position().z;
  const float onDefault = sliders[2]->transform().position().z;
  EXPECT_GT(onIce, 3.0f) << "ice averaged with the slider's 0.6 is 0.3: about 3.5 m in a second";
  EXPECT_LT(onRubber, onDefault);
  EXPECT_LT(onDefault, onIce);
}

}  // namespace physics_test
