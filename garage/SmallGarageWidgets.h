#pragma once
// Small components the garage's menus put on widgets: a help button, a hide button, a quit button,
// an empty marker, a fader that fades its widget out and removes it, and a pointer-ray filter that
// lets only active objects catch touches. Clicks arrive as the toolkit's "OnClick" message.
#include <string>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/RayFilter.h"

namespace game {

// Opens an explanation: shows its parent with a fade and writes the text.
class QuestionMarkButton : public Behaviour {
  COMPONENT(QuestionMarkButton)
  DECLARE_METHODS()

 public:
  std::string explanation;
  Ref<GameObject> questionParent;
  Ref<Label> questionLabel;

  void OnClick();
  void Fields(FieldVisitor& v) override;
};

class DisableObjectButton : public Behaviour {
  COMPONENT(DisableObjectButton)
  DECLARE_METHODS()

 public:
  Ref<GameObject> objectToDisable;

  void OnClick();
  void Fields(FieldVisitor& v) override { Field(v, "objectToDisable", objectToDisable); }
};

class QuitGameButton : public Behaviour {
  COMPONENT(QuitGameButton)
  DECLARE_METHODS()

 public:
  void OnClick();
};

// A marker some garage widgets carry; it does nothing.
class DestroyObjectButton : public Behaviour {
  COMPONENT(DestroyObjectButton)
};

// Fades the widget on its object out over `duration` seconds of game time, then removes the object.
class StartAlphaFaderUpdate : public Behaviour {
  COMPONENT(StartAlphaFaderUpdate)

 public:
  Ref<LayoutRect> widget;
  float value = 1;
  float duration = 1;

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;
};

// Touches pass through the object while it is inactive in the hierarchy.
class IgnoreUiRaycastWhenInactive : public Behaviour, public RayFilter {
  COMPONENT(IgnoreUiRaycastWhenInactive)

 public:
  bool IsRaycastLocationValid(Vector2 screenPoint, const WidgetCamera* eventCamera) override;
};

}  // namespace game
