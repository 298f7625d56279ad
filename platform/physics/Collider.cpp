/*
 * Turns collider settings into Bullet shapes, volumes and the keys that reveal a changed setting.
 * Each type's BuildShape and Volume work from the same scaled dimensions where both are defined,
 * so a change to one needs the same change in the other. The center goes into the key but is not
 * applied to the shapes built here. Enabling and disabling pass the collider to the physics world
 * and take it out again.
 */
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"

namespace platform {
using physics_detail::ShapeData;

namespace {

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(const Vector3& v) { return std::max({v.x, v.y, v.z}); }

// For shapes that hold their own dimensions; mesh and terrain fill in a ShapeData themselves
// because their shapes read from arrays stored beside them.
std::unique_ptr<ShapeData> WithShape(std::unique_ptr<btCollisionShape> shape) {
  auto data = std::make_unique<ShapeData>();
  data->shape = std::move(shape);
  return data;
}

}  // namespace

// --- base -----------------------------------------------------------------------------------

void Collider::Fields(FieldVisitor& v) {
  Field(v, "isTrigger", isTrigger);
  Field(v, "center", center);
  Field(v, "material", material);
}

// Overrides call this first and then append their own values. The scale is not part of the key.
void Collider::ShapeKey(std::vector<float>& key) const {
  key.insert(key.end(), {center.x, center.y, center.z});
}

// Needed when data changes without changing ShapeKey, such as moving a vertex in place. The flag
// stays set until TakeRefreshRequest reads and clears it.
void Collider::Refresh() {
  refreshRequested_ = true;
  physics_detail::ColliderEntry::Unsettle(*this);
}

Ref<RigidBody> Collider::attachedRigidbody() const {
  return entry_ && entry_->host ? entry_->host->body : Ref<RigidBody>();
}

void Collider::OnEnable() { physics_detail::PhysicsWorld::Get().AddCollider(*this); }

void Collider::OnDisable() {
  // Without an entry there is nothing in the world to remove.
  if (!entry_) return;
  // Still enabled and active while being disabled means the component is being destroyed.
  const bool destroying = enabled() && gameObject().activeInHierarchy();
  physics_detail::PhysicsWorld::Get().RemoveCollider(*this, destroying);
}

// --- box ------------------------------------------------------------------------------------

void BoxCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  Field(v, "size", size);
}

void BoxCollider::ShapeKey(std::vector<float>& key) const {
  Collider::ShapeKey(key);
  key.insert(key.end(), {size.x, size.y, size.z});
}

std::unique_ptr<ShapeData> BoxCollider::BuildShape(const Vector3& scale, std::string& error) const {
  // Bullet takes half extents, and the absolute values let a mirrored object keep a valid box.
  // Size (2, 1, 1) at scale (-1, 3, 1) gives half extents (1, 1.5, 0.5).
  const Vector3 half = Vector3::Scale(Abs(size), Abs(scale)) * 0.5f;
  return WithShape(std::make_unique<btBoxShape>(physics_detail::ToBt(half)));
}

float BoxCollider::Volume(const Vector3& scale) const {
  const Vector3 s = Vector3::Scale(Abs(size), Abs(scale));
  return s.x * s.y * s.z;
}

// --- sphere ---------------------------------------------------------------------------------

void SphereCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  Field(v, "radius", radius);
}

void SphereCollider::ShapeKey(std::vector<float>& key) const {
  Collider::ShapeKey(key);
  key.push_back(radius);
}

std::unique_ptr<ShapeData> SphereCollider::BuildShape(const Vector3& scale,
                                                      std::string& error) const {
  // A sphere cannot stretch along one axis, so the largest scale counts: radius 0.5 at scale (1,
  // 3, 2) becomes 1.5.
  return WithShape(std::make_unique<btSphereShape>(std::fabs(radius) * MaxOf(Abs(scale))));
}

float SphereCollider::Volume(const Vector3& scale) const {
  const float r = std::fabs(radius) * MaxOf(Abs(scale));
  return 4.0f / 3.0f * Mathf::PI * r * r * r;
}

// --- capsule --------------------------------------------------------------------------------

void CapsuleCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  Field(v, "radius", radius);
  Field(v, "height", height);
  Field(v, "direction", direction);
}

void CapsuleCollider::ShapeKey(std::vector<float>& key) const {
  Collider::ShapeKey(key);
  key.insert(key.end(), {radius, height, float(direction)});
}

namespace {
// Radius and cylinder length of a capsule at a scale.
std::pair<float, float> CapsuleSize(float radius, float height, int direction,
                                    const Vector3& scale) {
  const Vector3 s = Abs(scale);
  // A direction out of range falls to the nearest axis, so 5 means z. BuildShape clamps the same
  // way, which keeps the size and the chosen shape on one axis.
  const int axis = std::clamp(direction, 0, 2);
  const float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
  const float across = axis == 0   ? std::max(s.y, s.z)
                       : axis == 1 ? std::max(s.x, s.z)
                                   : std::max(s.x, s.y);
  const float r = std::fabs(radius) * across;
  // Bullet wants the length between the cap centres, so both caps come off the height. Radius 0.5
  // and height 2 at scale 1 give a length of 1. At scale (3, 1, 1) along y the radius is 1.5 and 2
  // - 3 is negative, so the length is 0 and the capsule becomes a sphere 3 high.
  return {r, std::max(0.0f, std::fabs(height) * along - 2 * r)};
}
}  // namespace

std::unique_ptr<ShapeData> CapsuleCollider::BuildShape(const Vector3& scale,
                                                       std::string& error) const {
  auto [r, length] = CapsuleSize(radius, height, direction, scale);
  switch (std::clamp(direction, 0, 2)) {
    case 0:
      return WithShape(std::make_unique<btCapsuleShapeX>(r, length));
    case 2:
      return WithShape(std::make_unique<btCapsuleShapeZ>(r, length));
    default:
      // Bullet's plain capsule runs along y.
      return WithShape(std::make_unique<btCapsuleShape>(r, length));
  }
}

float CapsuleCollider::Volume(const Vector3& scale) const {
  auto [r, length] = CapsuleSize(radius, height, direction, scale);
  // Cylinder plus the two caps as one sphere, with the common factor taken out. Radius 0.5 and
  // length 1 give about 1.31.
  return Mathf::PI * r * r * (length + 4.0f / 3.0f * r);
}

// --- mesh -----------------------------------------------------------------------------------

void MeshCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  Field(v, "vertices", vertices);
  Field(v, "indices", indices);
}

void MeshCollider::ShapeKey(std::vector<float>& key) const {
  Collider::ShapeKey(key);
  // Only the counts enter the key, so edits that keep both counts need Refresh to be noticed.
  key.insert(key.end(), {float(vertices.size()), float(indices.size())});
}

std::unique_ptr<ShapeData> MeshCollider::BuildShape(const Vector3& scale,
                                                    std::string& error) const {
  const int count = int(vertices.size());
  const bool indicesFit =
      std::all_of(indices.begin(), indices.end(), [&](int i) { return i >= 0 && i < count; });
  // Bullet reads the vertices by index without checking, so an index outside the array must be
  // stopped here. An empty index list fails too.
  if (indices.empty() || indices.size() % 3 != 0 || !indicesFit) {
    error = "indices must be whole triangles of known vertices";
    return nullptr;
  }
  auto data = std::make_unique<ShapeData>();
  data->indices = indices;
  data->vertices.reserve(vertices.size() * 3);
  for (const Vector3& p : vertices) {
    // The scale keeps its sign here, unlike in the box, so a negative scale mirrors the mesh.
    const Vector3 s = Vector3::Scale(p, scale);
    data->vertices.insert(data->vertices.end(), {s.x, s.y, s.z});
  }
  // Bullet keeps pointers to these arrays and does not copy them. The copies in data must stay
  // alive and must not be resized for as long as the shape exists, and the same holds for the mesh
  // object that the shape refers to.
  data->mesh = std::make_unique<btTriangleIndexVertexArray>(
      int(indices.size() / 3), data->indices.data(), int(3 * sizeof(int)), count,
      data->vertices.data(), int(3 * sizeof(btScalar)));
  data->shape = std::make_unique<btBvhTriangleMeshShape>(data->mesh.get(), true);
  return data;
}

// --- terrain --------------------------------------------------------------------------------

void TerrainCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  Field(v, "resolutionX", resolutionX);
  Field(v, "resolutionZ", resolutionZ);
  Field(v, "heights", heights);
  Field(v, "size", size);
}

void TerrainCollider::ShapeKey(std::vector<float>& key) const {
  Collider::ShapeKey(key);
  key.insert(key.end(), {float(resolutionX), float(resolutionZ), float(heights.size()), size.x,
                         size.y, size.z});
}

float TerrainCollider::SampleHeight(int x, int z) const {
  if (x < 0 || z < 0 || x >= resolutionX || z >= resolutionZ) return 0;
  // Rows run along x, so with resolutionX 3 the sample (1, 2) is at index 7.
  const std::size_t i = std::size_t(z) * resolutionX + x;
  return i < heights.size() ? heights[i] : 0;
}

std::unique_ptr<ShapeData> TerrainCollider::BuildShape(const Vector3& scale,
                                                       std::string& error) const {
  // The minimum of 2 also keeps the divisions by resolution - 1 below from dividing by zero.
  if (resolutionX < 2 || resolutionZ < 2 ||
      heights.size() != std::size_t(resolutionX) * resolutionZ) {
    error = "needs resolutionX × resolutionZ heights, both at least 2";
    return nullptr;
  }
  const Vector3 s = Vector3::Scale(Abs(size), Abs(scale));
  auto data = std::make_unique<ShapeData>();
  data->heights.reserve(heights.size());
  // Heights are stored already scaled, which is why the y scaling of the shape is 1. The shape
  // points into this array, so it must not change size afterwards.
  for (float h : heights) data->heights.push_back(h * s.y);
  const auto [lo, hi] = std::minmax_element(data->heights.begin(), data->heights.end());
  // Flat ground would have bounds of no thickness, so the top is raised to at least 0.001 above
  // the bottom. Heights from 2 to 6 are centred on 4 by Bullet, and the offset of 4 puts them back
  // at 2 to 6.
  const float minH = *lo, maxH = std::max(*hi, *lo + 1e-3f);
  auto shape = std::make_unique<btHeightfieldTerrainShape>(
      resolutionX, resolutionZ, data->heights.data(), minH, maxH, 1, false);
  // N samples span N - 1 cells: 5 samples over a size of 100 are 25 apart.
  shape->setLocalScaling(btVector3(s.x / (resolutionX - 1), 1, s.z / (resolutionZ - 1)));
  // Bullet centres the field on its bounds; ours starts at the corner.
  data->offset.setOrigin(btVector3(s.x * 0.5f, (minH + maxH) * 0.5f, s.z * 0.5f));
  data->shape = std::move(shape);
  return data;
}

}  // namespace platform
