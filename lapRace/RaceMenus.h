#pragma once
// The lap race's pause and menus: MenuPause sits on the pause toggle and stops the game (time
// scale and listener volume to 0) while it is on, MainMenu on the menu above it resumes, restarts
// or quits, and Menu instantiates a menu template once.
#include <vector>

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/ui/RayFilter.h"
#include "platform/ui/ScreenKit.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetCamera.h"

namespace game {

class MenuPause : public Behaviour, public RayFilter {
  COMPONENT(MenuPause)
  DECLARE_METHODS()

 public:
  static constexpr const char* kUnreadableTexture =
      "This script need an Image with a readbale Texture2D to work.";

  Ref<Toggle> menuToggle;
  float timeScaleRef = 1;
  float volumeRef = 1;
  bool paused = false;
  Ref<Image> image;

  void MenuOn();
  void MenuOff();
  void OnMenuStatusChange();
  // True where the toggle's picture is opaque enough (alpha above 0.1) under the screen point, so
  // a touch in its clear corners passes through. A picture that could not be read vetoes nothing.
  bool IsRaycastLocationValid(Vector2 sp, const WidgetCamera* eventCamera) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<Color> pixels_;  // the picture's texture, read once
};

class MainMenu : public Behaviour {
  COMPONENT(MainMenu)
  DECLARE_METHODS()

 public:
  Ref<MenuPause> menuPause;

  void SceneLoad();
  void Resume();
  void Quit();

 protected:
  void Awake() override;
};

class Menu : public Behaviour {
  COMPONENT(Menu)

 public:
  Ref<GameObject> prefabMenu;
  Ref<GameObject> instMenuUI;

  void Fields(FieldVisitor& v) override { Field(v, "prefabMenu", prefabMenu); }

 protected:
  void Awake() override;
};

}  // namespace game
