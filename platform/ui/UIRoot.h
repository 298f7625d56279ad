#pragma once
// The root of a widget tree. Widgets below it are laid out in virtual pixels: the root scales
// itself so that `manualHeight` virtual pixels fill its camera's view from bottom to top,
// whatever the screen size.
#include <string>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace platform {

class WidgetCamera;

class UIRoot : public Behaviour {
  COMPONENT(UIRoot)

 public:
  int manualHeight = 1080;  // 0: one virtual pixel per screen pixel

  // A root with its widget camera on the same object.
  static Ref<UIRoot> Create(std::string name = "UI Root", int manualHeight = 1080);

  int activeHeight() const;
  // The screen in virtual pixels, centred on the root.
  Vector2 virtualSize() const;
  // Virtual pixels per screen pixel.
  float pixelSizeAdjustment() const;
  Ref<WidgetCamera> camera() const;
  // Keeps the scale in step with the screen; run at creation and every frame.
  void ApplyScale();

  // Also hooks the toolkit into input (widget presses by path, the mouse and touches).
  void Awake() override;
  void Update() override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace platform
