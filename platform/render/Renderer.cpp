/*
 * Manages a renderer's material slots and works out its bounds. Slots refer to materials owned
 * elsewhere until material() or materials() replaces them with copies kept in copies_. Bounds come
 * from the subclass's mesh box, carried into world space by the object's transform.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <array>

#include "platform/render/MeshFilter.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {

bool Renderer::isVisible() const { return enabled_ && gameObject().activeInHierarchy(); }

// Only the first slot changes; an empty list grows to one slot, and further slots keep their
// materials.
void Renderer::set_sharedMaterial(const Ref<Material>& material) {
  if (materials_.empty())
    materials_.push_back(material);
  else
    materials_[0] = material;
}

// Compares addresses, so an equal material held by another renderer does not count as owned.
bool Renderer::Owns(const Material* material) const {
  return std::any_of(copies_.begin(), copies_.end(),
                     [&](const auto& c) { return c.get() == material; });
}

// The flag marks the copy so that another renderer's Fields can recognise it. Growing copies_
// moves only the owning pointers, so materials already handed out keep their addresses.
Ref<Material> Renderer::Adopt(const Material& original, std::string name) {
  auto copy = std::make_unique<Material>(original);
  copy->set_name(std::move(name));
  copy->rendererCopy_ = true;
  copies_.push_back(std::move(copy));
  return Ref<Material>(copies_.back().get());
}

// The slot must exist. A shared "Body" becomes "Body (Instance)" on the first call; the second
// call finds it owned and returns it, with no further copy or suffix.
Ref<Material> Renderer::OwnCopy(std::size_t slot) {
  Material* current = materials_[slot].get();
  if (!current) return {};
  if (Owns(current)) return materials_[slot];
  materials_[slot] = Adopt(*current, current->name() + std::string(Material::kInstanceSuffix));
  return materials_[slot];
}

Ref<Material> Renderer::material() { return materials_.empty() ? Ref<Material>() : OwnCopy(0); }

std::vector<Ref<Material>> Renderer::materials() {
  std::vector<Ref<Material>> out;
  for (std::size_t i = 0; i < materials_.size(); ++i) out.push_back(OwnCopy(i));
  return out;
}

Bounds Renderer::bounds() const {
  return localBounds().Transformed(transform().localToWorldMatrix());
}

void Renderer::Fields(FieldVisitor& v) {
  Field(v, "enabled", enabled_);
  // Visited before the loop below, because a filling visitor may have just put another renderer's
  // copies into the slots. Those are copied under their present name, without a second suffix.
  Field(v, "materials", materials_);
  // A renderer being filled before it wakes (an object's copy in the making) takes its own copies
  // of another renderer's copies: those die with their renderer. Awake renderers are left alone,
  // so reading the fields never changes what they draw.
  if (!awoken())
    for (Ref<Material>& slot : materials_)
      if (Material* m = slot.get(); m && m->rendererCopy_ && !Owns(m)) slot = Adopt(*m, m->name());
  Field(v, "shadowCastingMode", shadowCastingMode);
  Field(v, "receiveShadows", receiveShadows);
  Field(v, "sortingOrder", sortingOrder);
}

// With no MeshFilter or no mesh this gives default bounds.
Bounds MeshRenderer::localBounds() const {
  Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  Ref<Mesh> mesh = filter ? filter->sharedMesh() : Ref<Mesh>();
  return mesh ? mesh->bounds() : Bounds{};
}

Bounds SkinnedMeshRenderer::localBounds() const {
  return sharedMesh ? sharedMesh->bounds() : Bounds{};
}

void SkinnedMeshRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  Field(v, "mesh", sharedMesh);
  Field(v, "updateWhenOffscreen", updateWhenOffscreen);
}

}  // namespace platform
