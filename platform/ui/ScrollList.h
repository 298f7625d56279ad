#pragma once
// A panel whose content is dragged: it moves the panel's object and shifts the clip region back
// so the visible window stays put. After a release the list coasts on its momentum and, with
// `restrictWithinPanel`, springs back so that the content covers the clip region (or stays
// inside it when it is smaller). Clocked in real time, so it works while the game is paused.
#include <functional>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/text/EnumNames.h"
#include "platform/ui/HandlerList.h"
#include "platform/ui/WidgetListener.h"

namespace platform {

class Panel;
class CenterOnChild;

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };
enum class DragEffect { None, Momentum, MomentumAndSpring };

class ScrollList : public Behaviour, public WidgetListener {
  COMPONENT(ScrollList)

 public:
  ScrollMovement movement = ScrollMovement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  float momentumAmount = 35;  // how far a flick coasts: 0 is no coasting at all
  float dampen = 9;           // per second
  bool restrictWithinPanel = true;
  // Coasting distance still to go, in the parent's space; zero it to stop the list.
  Vector3 currentMomentum;
  HandlerList onDragFinished;

  Ref<Panel> panel() const;
  bool isDragging() const { return pressed_; }

  // Moves the list (and the clip region the other way) by an offset in the parent's space.
  void MoveRelative(const Vector3& offset);
  void MoveAbsolute(const Vector3& localPosition) {
    MoveRelative(localPosition - transform().localPosition());
  }
  // Glides the list's local position to a target; `done` runs on arrival.
  void SpringTo(const Vector3& localPosition, float strength, std::function<void()> done = {});
  void StopSpring() { springing_ = false; }
  bool isSpringing() const { return springing_; }
  // Brings the content back inside the rules; true when it had to move.
  bool RestrictWithinBounds(bool instant);

  // The drag entry points (this object's hit box, or DragScrollList on the content).
  void Press(bool down);
  void Drag(Vector2 screenDelta);

  void OnPress(bool down) override { Press(down); }
  void OnDrag(Vector2 delta) override { Drag(delta); }
  void Update() override;
  void Fields(FieldVisitor& v) override;

 private:
  friend class CenterOnChild;
  Vector3 ScreenToParent(Vector2 delta) const;
  Vector3 Constrain(Vector3 offset) const;
  void Coast(float dt);

  Ref<CenterOnChild> centerOnChild_;
  bool pressed_ = false;
  bool springing_ = false;
  Vector3 springTarget_;
  float springStrength_ = 8;
  std::function<void()> springDone_;
};

}  // namespace platform

ENUM_NAMES(platform::ScrollMovement, {platform::ScrollMovement::Horizontal, "Horizontal"},
           {platform::ScrollMovement::Vertical, "Vertical"},
           {platform::ScrollMovement::Unrestricted, "Unrestricted"})
ENUM_NAMES(platform::DragEffect, {platform::DragEffect::None, "None"},
           {platform::DragEffect::Momentum, "Momentum"},
           {platform::DragEffect::MomentumAndSpring, "MomentumAndSpring"})
