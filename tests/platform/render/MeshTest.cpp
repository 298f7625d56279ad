/*
 * Checks mesh data at three levels: the built-in primitives, meshes filled in by hand, and the
 * private copy a MeshFilter makes. Winding matters throughout, as the order of a triangle's
 * corners decides which way it faces. The hand-made meshes also show that setting vertices
 * refreshes the bounds and drops triangles that no longer fit.
 */
#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineTest.h"

using namespace platform;

namespace {

class MeshTest : public testing_support::EngineTest {};

// Every face points away from the shape: the sum of normal · centroid over triangles is positive
// for each triangle of a convex shape about the origin (flat shapes: along their face).
TEST_F(MeshTest, PrimitivesAreClosedUpAndFaceOutwards) {
  struct Case {
    PrimitiveType type;
    Vector3 size;
  } cases[] = {{PrimitiveType::Cube, {1, 1, 1}},    {PrimitiveType::Sphere, {1, 1, 1}},
               {PrimitiveType::Capsule, {1, 2, 1}}, {PrimitiveType::Cylinder, {1, 2, 1}},
               {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}}};
  for (const Case& c : cases) {
    auto mesh = Mesh::CreatePrimitive(c.type);
    SCOPED_TRACE(mesh->name());
    Vector3 size = mesh->bounds().size();
    EXPECT_NEAR(size.x, c.size.x, 1e-4);
    EXPECT_NEAR(size.y, c.size.y, 1e-4);
    EXPECT_NEAR(size.z, c.size.z, 1e-4);
    ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
    ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    ASSERT_FALSE(t.empty());
    for (std::size_t i = 0; i < t.size(); i += 3) {
      // The cross product of two edges gives the facing that the winding implies, independently of
      // the stored normals.
      Vector3 n = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      if (n.sqrMagnitude() < 1e-12f) continue;  // a pole's empty triangle
      Vector3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
      // On a flat shape through the origin the centroid lies in the face itself and its dot
      // product with the normal is 0, so those two need a fixed direction.
      Vector3 outward = c.type == PrimitiveType::Plane  ? Vector3::up
                        : c.type == PrimitiveType::Quad ? Vector3::back
                                                        : centroid;
      ASSERT_GT(Vector3::Dot(n, outward), 0) << "triangle " << i / 3;
    }
  }
}

TEST_F(MeshTest, ProceduralMeshRecalculatesNormalsAndBounds) {
  Mesh m;
  m.set_vertices({{0, 0, 0}, {0, 0, 2}, {2, 0, 0}});
  // The edges are (0, 0, 2) and (2, 0, 0); their cross product is (0, 4, 0), straight up.
  EXPECT_TRUE(m.set_triangles({0, 1, 2}));
  m.RecalculateNormals();
  ASSERT_EQ(m.normals().size(), 3u);
  EXPECT_NEAR(m.normals()[0].y, 1, 1e-6);  // clockwise seen from above faces up
  EXPECT_EQ(m.bounds().max(), (Vector3{2, 0, 2}));
  // No recalculation is asked for here: set_vertices itself brings the bounds up to date.
  m.set_vertices({{0, 0, 0}, {1, 1, 1}, {-1, 0, 3}});
  EXPECT_EQ(m.bounds().min(), (Vector3{-1, 0, 0}));
}

TEST_F(MeshTest, BadTrianglesAreRefused) {
  Mesh m;
  m.set_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // Three ways to be refused: a count that is not a multiple of 3, an index equal to the vertex
  // count, and a negative index. None of them leaves anything stored.
  EXPECT_FALSE(m.set_triangles({0, 1}));
  EXPECT_FALSE(m.set_triangles({0, 1, 3}));
  EXPECT_FALSE(m.set_triangles({0, -1, 2}));
  EXPECT_TRUE(m.triangles().empty());
  ASSERT_TRUE(m.set_triangles({0, 1, 2}));
  m.set_vertices({{0, 0, 0}});  // the triangle now points past the end
  EXPECT_TRUE(m.triangles().empty());
}

TEST_F(MeshTest, FilterCopiesTheSharedMeshOnFirstAccess) {
  auto filter = GameObject::Create("f")->AddComponent<MeshFilter>();
  Ref<Mesh> shared = Mesh::BuiltIn(PrimitiveType::Cube);
  filter->set_sharedMesh(shared);
  Ref<Mesh> own = filter->mesh();
  EXPECT_FALSE(own == shared);
  EXPECT_EQ(own->name(), "Cube Instance");
  EXPECT_EQ(filter->mesh(), own);
  // Emptying the copy must leave the built-in cube whole, with its 6 faces of 4 vertices each,
  // because other filters can draw that same mesh.
  own->Clear();
  EXPECT_EQ(shared->vertexCount(), 24);
}

}  // namespace
