/*
 * Casts rays and spheres into small scenes and checks which collider answers, where, and with what
 * data. The fixture's set-up lines up one trigger and three solid walls on the z axis, which the
 * tests of filtering, order and hit data read. Other tests add their own objects and cast straight
 * down, clear of those walls. A step is run after objects are built and before they are queried.
 */
#include <gtest/gtest.h>

#include "platform/app/Log.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class QueryTest : public PhysicsTest {
 protected:
  // Four walls along +z on their own layers; a ray from the origin along +z meets them in turn.
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("default", {0, 0, 5}, {2, 2, 0.2f}, 0, 0);
    Box("ignored", {0, 0, 3}, {2, 2, 0.2f}, 0, Layers::kIgnoreRaycast);
    Box("cars", {0, 0, 10}, {2, 2, 0.2f}, 0, 8);
    Ref<GameObject> sensor = Box("sensor", {0, 0, 2}, {2, 2, 0.2f}, 0, 8);
    sensor->GetComponent<BoxCollider>()->isTrigger = true;
    Steps(1);
  }
  // Returns the name of the nearest collider that passes the mask and trigger filters, or "none",
  // so a table row can compare plain text.
  std::string FirstHit(int mask, QueryTriggers triggers = QueryTriggers::UseGlobal,
                       float distance = 100) {
    RaycastHit hit;
    if (!Physics::Raycast({}, Vector3::forward, hit, distance, mask, triggers)) return "none";
    return hit.gameObject->name();
  }
};

TEST_F(QueryTest, LayerMaskTable) {
  // The layer mask and the trigger mode filter independently. Bit 8 selects both the cars wall and
  // the sensor, so the trigger mode alone decides between them; layer 5 holds nothing, and an
  // empty mask matches nothing.
  struct Case {
    int mask;
    QueryTriggers triggers;
    float distance;
    const char* expected;
  } cases[] = {
      {Layers::kDefaultRaycast, QueryTriggers::UseGlobal, 100,
       "sensor"},  // triggers hit by default
      {Layers::kDefaultRaycast, QueryTriggers::Ignore, 100,
       "default"},  // the ignore-raycast layer is skipped
      {Layers::kAll, QueryTriggers::Ignore, 100, "ignored"},
      {1 << 8, QueryTriggers::Ignore, 100, "cars"},
      {1 << 8, QueryTriggers::Collide, 100, "sensor"},
      {1 << 5, QueryTriggers::Collide, 100, "none"},
      {0, QueryTriggers::Collide, 100, "none"},
      {Layers::kDefaultRaycast, QueryTriggers::Ignore, 4.85f, "none"},  // the wall's face is at 4.9
      {Layers::kDefaultRaycast, QueryTriggers::Ignore, 4.95f, "default"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstHit(c.mask, c.triggers, c.distance), c.expected)
        << c.mask << " " << int(c.triggers);
  // UseGlobal follows this setting. With it off, the sensor at z 2 is passed over even with all
  // layers in the mask, and the wall at z 3 answers.
  Physics::set_queriesHitTriggers(false);
  EXPECT_EQ(FirstHit(Layers::kAll), "ignored");
}

TEST_F(QueryTest, HitDescribesPointNormalAndDistance) {
  RaycastHit hit;
  ASSERT_TRUE(
      Physics::Raycast({0.5f, 0.2f, 0}, Vector3::forward, hit, 100, 1, QueryTriggers::Ignore));
  // The wall is centred at z 5 and 0.2 thick, so its near face is at 5 - 0.1 = 4.9.
  EXPECT_NEAR(hit.distance, 4.9f, 1e-4f);
  EXPECT_NEAR((hit.point - Vector3{0.5f, 0.2f, 4.9f}).magnitude(), 0, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  // The wall has no body, so the hit carries none and its transform is that of the object hit.
  EXPECT_FALSE(hit.rigidbody);
  EXPECT_EQ(hit.transform, Ref<Transform>(&hit.gameObject->transform()));
  // A zero direction or a negative distance gives no hit.
  EXPECT_FALSE(Physics::Raycast({}, Vector3::zero, hit));
  EXPECT_FALSE(Physics::Raycast({}, Vector3::forward, hit, -1));
}

TEST_F(QueryTest, RaycastAllIsSortedByDistance) {
  std::vector<RaycastHit> hits =
      Physics::RaycastAll({}, Vector3::forward, 100, Layers::kAll, QueryTriggers::Collide);
  std::vector<std::string> names;
  for (const RaycastHit& h : hits) names.push_back(h.gameObject->name());
  EXPECT_EQ(names, (std::vector<std::string>{"sensor", "ignored", "default", "cars"}));
}

TEST_F(QueryTest, SphereCastTouchesEarlierThanARay) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({1.4f, 0, 0}, 0.5f, Vector3::forward, hit, 100, 1,
                                  QueryTriggers::Ignore));
  // A ray from x 1.4 passes beside the wall; the sphere meets its edge at x 1 when 0.3 short of
  // z 4.9.
  EXPECT_FALSE(Physics::Raycast({1.4f, 0, 0}, Vector3::forward, 100, 1, QueryTriggers::Ignore));
  EXPECT_EQ(hit.gameObject->name(), "default");
  // The centre passes 0.4 beside the edge, so the 0.5 sphere touches it sqrt(0.25 - 0.16) = 0.3
  // before the face: 4.9 - 0.3 = 4.6.
  EXPECT_NEAR(hit.distance, 4.6f, 0.02f);
  EXPECT_FALSE(Physics::SphereCast({5, 0, 0}, 0.5f, Vector3::forward, hit, 100, 1));
}

TEST_F(QueryTest, ChildCollidersReportTheirBodyAndIgnoringSkipsIt) {
  Physics::set_gravity({});
  Ref<GameObject> car = Box("car", {0, 5, 0}, {1, 1, 1}, 1);
  Ref<GameObject> roof = Box("roof", {0, 6, 0}, {1, 0.2f, 1});
  roof->set_layer(4);
  roof->transform().SetParent(&car->transform());
  Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit));
  EXPECT_EQ(hit.gameObject->name(), "roof");
  // The roof has no body of its own and belongs to its parent's. The hit's game object is the one
  // with the collider, while its rigidbody and transform are those of the car.
  EXPECT_EQ(hit.rigidbody, car->GetComponent<RigidBody>());
  EXPECT_EQ(hit.transform, Ref<Transform>(&car->transform()));
  // Per-collider layers count in queries: skipping layer 4 finds the body's own box.
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down, hit, 100, ~(1 << 4)));
  EXPECT_EQ(hit.gameObject->name(), "car");
  // Ignoring the body leaves out each of its colliders, the roof on the child as well as the car's
  // box, and nothing else lies under this ray.
  EXPECT_FALSE(Physics::RaycastIgnoring(car->GetComponent<RigidBody>().get(), {0, 10, 0},
                                        Vector3::down, hit, 100, Layers::kAll));
}

TEST_F(QueryTest, MeshAndTerrainAnswerRays) {
  Ref<GameObject> ramp = GameObject::Create("ramp");
  ramp->transform().set_position({20, 0, 0});
  Ref<MeshCollider> mesh = ramp->AddComponent<MeshCollider>();
  // The surface climbs from y 0 at local x 0 to y 2 at local x 4, so the ray at world x 22, local
  // x 2, meets it at y 1.
  mesh->vertices = {{0, 0, 0}, {0, 0, 4}, {4, 2, 0}, {4, 2, 4}};
  mesh->indices = {0, 1, 2, 2, 1, 3};
  Ref<GameObject> hills = GameObject::Create("hills");
  hills->transform().set_position({40, 0, 0});
  Ref<TerrainCollider> terrain = hills->AddComponent<TerrainCollider>();
  terrain->resolutionX = 3;
  terrain->resolutionZ = 2;
  terrain->size = {10, 5, 10};
  // Heights are fractions of size.y, stored row by row along x. Three samples over 10 m stand at x
  // 0, 5 and 10, so local x 2.5 is halfway up the slope, at 2.5.
  terrain->heights = {0, 1, 0, 0, 1, 0};  // a ridge along z at x 5, 5 units high
  Steps(1);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({22, 10, 2}, Vector3::down, hit));
  EXPECT_EQ(hit.gameObject->name(), "ramp");
  EXPECT_NEAR(hit.point.y, 1, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({45, 10, 5}, Vector3::down, hit));
  EXPECT_EQ(hit.gameObject->name(), "hills");
  EXPECT_NEAR(hit.point.y, 5, 1e-3f);
  ASSERT_TRUE(Physics::Raycast({42.5f, 10, 5}, Vector3::down, hit));
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
  // The slope rises 5 over 5, so its normal leans 45 degrees and has a y of about 0.71.
  EXPECT_GT(hit.normal.y, 0.5f);
}

TEST_F(QueryTest, UnusableShapeDataIsLoggedOnceAndUsedOnceFixed) {
  Ref<GameObject> go = GameObject::Create("broken");
  Ref<MeshCollider> mesh = go->AddComponent<MeshCollider>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  // Index 7 is outside the three vertices. Three steps with the same bad data give a single
  // message.
  mesh->indices = {0, 1, 7};
  Steps(3);
  EXPECT_EQ(Log::Count("indices must be whole triangles"), 1);
  // Four indices do not divide into triangles. Changed data is checked again, so a second fault is
  // logged even though the first was already reported.
  mesh->indices = {0, 1, 2, 0};
  Steps(1);
  EXPECT_EQ(Log::Count("indices must be whole triangles"), 2);
  mesh->indices = {0, 2, 1};
  Steps(1);
  // The point (0.2, 0.2) lies inside the triangle, as 0.2 + 0.2 is less than 1, and the hit is 1 m
  // down.
  EXPECT_TRUE(Physics::Raycast({0.2f, 1, 0.2f}, Vector3::down, 5));
}

}  // namespace
}  // namespace physics_test
