#pragma once
// Online only: gives a car model a level-of-detail group of four levels, the model itself at two
// heights and two lower-detail copies made from `Lod1` and `Lod2`, so the room's other cars cost
// less from a distance.
#include <vector>

#include "core/Prelude.h"
#include "platform/render/LODGroup.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"

namespace game {

class SetLODs : public Behaviour {
  COMPONENT(SetLODs)

 public:
  // Screen heights below which each next level takes over.
  static constexpr float kLevels[4] = {1.0f, 0.5f, 1.0f / 3, 0.05f};

  Ref<GameObject> Lod1, Lod2;  // the lower-detail model templates
  Ref<LODGroup> group;
  std::vector<Ref<Renderer>> renderers;  // the one renderer of the level being built

  void Fields(FieldVisitor& v) override {
    Field(v, "Lod1", Lod1);
    Field(v, "Lod2", Lod2);
  }

 protected:
  void Start() override;

 private:
  LOD Level(const GameObject& object, float height);
};

}  // namespace game
