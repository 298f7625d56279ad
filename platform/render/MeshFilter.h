#pragma once
// Holds the mesh a mesh renderer draws. `mesh()` gives this filter its own copy the first time
// (so editing it leaves the shared mesh alone); `sharedMesh()` never copies.
#include <memory>

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"

namespace platform {

class MeshFilter final : public Component {
  COMPONENT(MeshFilter)

 public:
  Ref<Mesh> sharedMesh() const { return sharedMesh_; }
  void set_sharedMesh(const Ref<Mesh>& mesh) { sharedMesh_ = mesh; }
  // This filter's own mesh: a copy of the shared one named "<name> Instance" (an empty mesh when
  // there is none), made on first access.
  Ref<Mesh> mesh();
  // Gives this filter a mesh built in code; it is owned here and drawn from now on.
  Ref<Mesh> set_mesh(std::unique_ptr<Mesh> mesh);

  void Fields(FieldVisitor& v) override { Field(v, "mesh", sharedMesh_); }

 private:
  Ref<Mesh> sharedMesh_;
  std::unique_ptr<Mesh> owned_;
};

}  // namespace platform
