#pragma once
// Switches shadow casting and receiving of every mesh renderer on its object and its active
// descendants. Runs by itself at creation or at the first frame unless callManually is set.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class MeshShadowEditor : public Behaviour {
  COMPONENT(MeshShadowEditor)
  DECLARE_METHODS()

 public:
  bool editCastingShadows = false;
  bool editReceivingShadows = false;
  bool castShadows = false;
  bool receiveShadows = false;
  bool useStart = false;
  bool callManually = false;

  void EditRenderers();

  void Fields(FieldVisitor& v) override;
  void Start() override;

 protected:
  void Awake() override;
};

}  // namespace game
