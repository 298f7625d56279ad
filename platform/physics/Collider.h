#pragma once
// The base of every collider. A collider with a RigidBody on its object or a parent belongs to
// that body's compound shape; otherwise it is static. Triggers report overlaps and never push.
// Colliders are behaviours so that enabling, disabling and (de)activation reach the world at once.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/scene/Component.h"

class btCollisionShape;

namespace platform {

class RigidBody;
namespace physics_detail {
struct ColliderEntry;
struct ShapeData;
}  // namespace physics_detail

class Collider : public Behaviour {
 public:
  bool isTrigger = false;
  Vector3 center;                // in the collider's own object space
  Ref<PhysicMaterial> material;  // null: friction 0.6, bounciness 0

  void Fields(FieldVisitor& v) override;

  // The body this collider belongs to, null when static or not in the world.
  Ref<RigidBody> attachedRigidbody() const;
  // Rebuilds the shape on the next step (after editing mesh or height data in place).
  void Refresh();

  float friction() const { return material ? material->friction : 0.6f; }
  float bounciness() const { return material ? material->bounciness : 0.0f; }

  // Internal: the Bullet shape for the collider at this world scale (null with `error` set when
  // the data cannot make one), and a summary of the values it was built from (a change rebuilds
  // it).
  virtual std::unique_ptr<physics_detail::ShapeData> BuildShape(const Vector3& scale,
                                                                std::string& error) const = 0;
  virtual void ShapeKey(std::vector<float>& key) const;
  // Volume for the automatic centre of mass (0: does not count).
  virtual float Volume(const Vector3& scale) const { return 0; }

  physics_detail::ColliderEntry* entry() const { return entry_; }
  bool TakeRefreshRequest() {
    bool r = refreshRequested_;
    refreshRequested_ = false;
    return r;
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct physics_detail::ColliderEntry;
  physics_detail::ColliderEntry* entry_ = nullptr;  // owned by the physics world
  bool refreshRequested_ = false;
};

class BoxCollider final : public Collider {
  COMPONENT(BoxCollider)
 public:
  Vector3 size = Vector3::one;
  void Fields(FieldVisitor& v) override;
  std::unique_ptr<physics_detail::ShapeData> BuildShape(const Vector3& scale,
                                                        std::string& error) const override;
  void ShapeKey(std::vector<float>& key) const override;
  float Volume(const Vector3& scale) const override;
};

class SphereCollider final : public Collider {
  COMPONENT(SphereCollider)
 public:
  float radius = 0.5f;
  void Fields(FieldVisitor& v) override;
  std::unique_ptr<physics_detail::ShapeData> BuildShape(const Vector3& scale,
                                                        std::string& error) const override;
  void ShapeKey(std::vector<float>& key) const override;
  float Volume(const Vector3& scale) const override;
};

class CapsuleCollider final : public Collider {
  COMPONENT(CapsuleCollider)
 public:
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included
  int direction = 1;    // axis: 0 x, 1 y, 2 z
  void Fields(FieldVisitor& v) override;
  std::unique_ptr<physics_detail::ShapeData> BuildShape(const Vector3& scale,
                                                        std::string& error) const override;
  void ShapeKey(std::vector<float>& key) const override;
  float Volume(const Vector3& scale) const override;
};

// A static triangle mesh. Under a moving body it still collides, but only as a hollow surface.
class MeshCollider final : public Collider {
  COMPONENT(MeshCollider)
 public:
  std::vector<Vector3> vertices;
  std::vector<int> indices;  // three per triangle
  void Fields(FieldVisitor& v) override;
  std::unique_ptr<physics_detail::ShapeData> BuildShape(const Vector3& scale,
                                                        std::string& error) const override;
  void ShapeKey(std::vector<float>& key) const override;
};

// A height field whose corner is at the object's origin (plus center): heights are fractions
// of size.y, resolutionX × resolutionZ samples in rows along x, spread over size.x by size.z.
class TerrainCollider final : public Collider {
  COMPONENT(TerrainCollider)
 public:
  int resolutionX = 2;
  int resolutionZ = 2;
  std::vector<float> heights;
  Vector3 size{100, 10, 100};
  void Fields(FieldVisitor& v) override;
  std::unique_ptr<physics_detail::ShapeData> BuildShape(const Vector3& scale,
                                                        std::string& error) const override;
  void ShapeKey(std::vector<float>& key) const override;
  // Height at a grid sample, 0 outside the data.
  float SampleHeight(int x, int z) const;
};

}  // namespace platform
