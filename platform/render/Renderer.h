#pragma once
// What draws an object: its material slots, shadow settings and world bounds.
//
// Material slots hold shared materials. `material()` / `materials()` give this renderer its own
// copies the first time (named "<name> (Instance)", owned by the renderer and freed with it), so
// a change shows on this object only; `sharedMaterial()` / `sharedMaterials()` never copy, and a
// change to a shared material shows on every renderer that uses it.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/text/EnumNames.h"

namespace platform {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class Renderer : public Component {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }
  // Enabled on an active object.
  bool isVisible() const;

  Ref<Material> sharedMaterial() const {
    return materials_.empty() ? Ref<Material>() : materials_[0];
  }
  void set_sharedMaterial(const Ref<Material>& material);
  const std::vector<Ref<Material>>& sharedMaterials() const { return materials_; }
  void set_sharedMaterials(std::vector<Ref<Material>> materials) {
    materials_ = std::move(materials);
  }

  // The first slot's own copy (null when the slot is empty).
  Ref<Material> material();
  // Puts `material` in the first slot as is; a later material() copies it unless it is already
  // this renderer's own.
  void set_material(const Ref<Material>& material) { set_sharedMaterial(material); }
  // Every slot's own copy.
  std::vector<Ref<Material>> materials();
  void set_materials(std::vector<Ref<Material>> materials) {
    set_sharedMaterials(std::move(materials));
  }

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  int sortingOrder = 0;

  // World-space box around what this renderer draws.
  Bounds bounds() const;
  // Box in the object's own space (the mesh's bounds).
  virtual Bounds localBounds() const { return {}; }

  void Fields(FieldVisitor& v) override;

 private:
  Ref<Material> OwnCopy(std::size_t slot);
  bool Owns(const Material* material) const;
  Ref<Material> Adopt(const Material& original, std::string name);

  bool enabled_ = true;
  std::vector<Ref<Material>> materials_;
  std::vector<std::unique_ptr<Material>> copies_;
};

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer final : public Renderer {
  COMPONENT(MeshRenderer)

 public:
  Bounds localBounds() const override;
};

// Draws its own mesh, deformed by bones elsewhere; here it is drawn as it stands.
class SkinnedMeshRenderer final : public Renderer {
  COMPONENT(SkinnedMeshRenderer)

 public:
  Ref<Mesh> sharedMesh;
  bool updateWhenOffscreen = false;

  Bounds localBounds() const override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace platform

ENUM_NAMES(platform::ShadowCastingMode, {platform::ShadowCastingMode::Off, "Off"},
           {platform::ShadowCastingMode::On, "On"},
           {platform::ShadowCastingMode::TwoSided, "TwoSided"},
           {platform::ShadowCastingMode::ShadowsOnly, "ShadowsOnly"})
