#pragma once
// A button that opens the scene named in its field through the transit scene. A button that leads
// back to the garage also ends online play, or drops the online manager when offline.
#include <string>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"

namespace game {

class SceneOpenerButton : public Behaviour {
  COMPONENT(SceneOpenerButton)
  DECLARE_METHODS()

 public:
  static constexpr std::string_view kGarageScene = "MainGarage";

  std::string sceneName;  // set in the scene, or by the city's shop-entry trigger

  // The click handler of the button (bound in the scene).
  void OnClick();
  // sceneNameToLoad = sceneName, time scale 1, load the transit scene.
  void loadSelectedScene();

  void Fields(FieldVisitor& v) override { Field(v, "sceneName", sceneName); }
};

}  // namespace game
