#pragma once
// The garage scene's controller: references to every garage widget, camera object and showroom
// car, the showroom state, the menu state and the operations of the garage. Reached through the
// static Instance while "MainGarage" is loaded (a Ref, so it reads as null once the scene is gone).
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class MainGarageManager : public Behaviour {
  COMPONENT(MainGarageManager)
  DECLARE_METHODS()

 public:
  static inline Ref<MainGarageManager> Instance;

  Ref<GameObject> careerLoadedParent;
  Ref<GameObject> careerWillBeSavedParent;

  void CareerWillBeSaved();
  void UpdateMainLabels();
  // Fades in the career-loaded notice (the cloud profile wrote a restore).
  void ShowCareerLoaded();
};

}  // namespace game
