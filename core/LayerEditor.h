#pragma once
// Puts every descendant of its object (not the object itself) on one render layer. Runs by itself
// at creation or at the first frame unless callManually is set; code that adds one sets the
// options and calls EditLayers itself.
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class LayerEditor : public Behaviour {
  COMPONENT(LayerEditor)
  DECLARE_METHODS()

 public:
  int layerNo = 0;
  bool useStart = false;
  bool callManually = false;

  void EditLayers();

  void Fields(FieldVisitor& v) override;
  void Start() override;

 protected:
  void Awake() override;
};

}  // namespace game
