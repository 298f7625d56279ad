#pragma once
// Levels of detail of an object: each level lists its renderers and the screen height below
// which the next level takes over. ForceLOD pins one level (−1 lets distance choose again).
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"

namespace platform {

struct LOD {
  float screenRelativeTransitionHeight = 0;
  std::vector<Ref<Renderer>> renderers;

  void Fields(FieldVisitor& v) {
    Field(v, "screenRelativeTransitionHeight", screenRelativeTransitionHeight);
    Field(v, "renderers", renderers);
  }
};

class LODGroup final : public Component {
  COMPONENT(LODGroup)

 public:
  std::vector<LOD> lods;
  bool enabled = true;

  int lodCount() const { return static_cast<int>(lods.size()); }
  // index −1 (or any index outside the levels) clears the pin.
  void ForceLOD(int index) { forcedLOD_ = index >= 0 && index < lodCount() ? index : -1; }
  int forcedLOD() const { return forcedLOD_; }

  void Fields(FieldVisitor& v) override {
    Field(v, "lods", lods);
    Field(v, "enabled", enabled);
  }

 private:
  int forcedLOD_ = -1;
};

}  // namespace platform
