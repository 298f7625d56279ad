/*
 * Gives a filter its own mesh on demand: mesh() copies the shared one, or starts an empty one, and
 * set_mesh takes ownership. Later calls return that copy while sharedMesh_ still points to it.
 */
#include "platform/render/MeshFilter.h"

namespace platform {

Ref<Mesh> MeshFilter::mesh() {
  if (owned_ && sharedMesh_ == Ref<Mesh>(owned_.get())) return sharedMesh_;
  auto copy = sharedMesh_ ? std::make_unique<Mesh>(*sharedMesh_) : std::make_unique<Mesh>();
  if (sharedMesh_) copy->set_name(sharedMesh_->name() + " Instance");
  return set_mesh(std::move(copy));
}

Ref<Mesh> MeshFilter::set_mesh(std::unique_ptr<Mesh> mesh) {
  owned_ = std::move(mesh);
  sharedMesh_ = Ref<Mesh>(owned_.get());
  return sharedMesh_;
}

}  // namespace platform
