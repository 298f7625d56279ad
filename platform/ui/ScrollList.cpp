/*
 * Moves a list by dragging, coasting or springing, all of which end in MoveRelative, where the
 * object and the panel's clip region shift in opposite directions. Drag adds to currentMomentum,
 * and Update spends it through Coast unless a spring is running, which takes the whole frame.
 * RestrictWithinBounds measures the child widgets against the clip region and corrects the
 * position at once or by starting a spring.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetCamera.h"

namespace platform {
namespace {

constexpr float kArrived = 1e-3f;

// How far the content must move on one axis to obey the clip region.
float ConstrainAxis(float contentMin, float contentMax, float clipMin, float clipMax) {
  // Content that fits is pushed inside the clip: 0..50 in a clip of 10..110 moves by 10. Larger
  // content may hang over but must leave no gap: 20..320 in a clip of 0..100 moves by -20.
  if (contentMax - contentMin <= clipMax - clipMin) {
    if (contentMin < clipMin) return clipMin - contentMin;
    if (contentMax > clipMax) return clipMax - contentMax;
  } else {
    if (contentMin > clipMin) return clipMin - contentMin;
    if (contentMax < clipMax) return clipMax - contentMax;
  }
  return 0;
}

}  // namespace

Ref<Panel> ScrollList::panel() const { return GetComponent<Panel>(); }

Vector3 ScrollList::Constrain(Vector3 offset) const {
  if (movement == ScrollMovement::Horizontal) offset.y = 0;
  if (movement == ScrollMovement::Vertical) offset.x = 0;
  offset.z = 0;
  return offset;
}

// Converts a delta, not a point, so the parent's position plays no part. Without a camera one
// pixel counts as one unit.
Vector3 ScrollList::ScreenToParent(Vector2 delta) const {
  Ref<WidgetCamera> cam = UI::CameraOf(gameObject());
  float k = cam ? cam->unitsPerPixel() : 1.0f;
  Vector3 world{delta.x * k, delta.y * k, 0};
  Ref<Transform> parent = transform().parent();
  return parent ? parent->InverseTransformVector(world) : world;
}

void ScrollList::MoveRelative(const Vector3& offset) {
  Transform& t = transform();
  t.set_localPosition(t.localPosition() + offset);
  if (Ref<Panel> p = panel()) {
    Vector3 s = t.localScale();
    // The clip offset is in the list's own space, so the parent-space offset is divided by the
    // scale: moving by 10 at scale 2 shifts the clip by -5. A zero scale leaves that axis alone.
    p->clipOffset -= Vector2{s.x != 0 ? offset.x / s.x : 0, s.y != 0 ? offset.y / s.y : 0};
  }
}

// Replaces the target and callback of a spring still under way; the earlier callback is then not
// run.
void ScrollList::SpringTo(const Vector3& localPosition, float strength,
                          std::function<void()> done) {
  springTarget_ = localPosition;
  springStrength_ = strength;
  springDone_ = std::move(done);
  springing_ = true;
}

bool ScrollList::RestrictWithinBounds(bool instant) {
  Ref<Panel> p = panel();
  if (!p) return false;
  bool any = false;
  Vector3 lo, hi;
  for (const Ref<Widget>& w : GetComponentsInChildren<Widget>()) {
    if (&w->gameObject() == &gameObject()) continue;
    for (const Vector3& c : w->worldCorners()) {
      Vector3 local = transform().InverseTransformPoint(c);
      // The first corner seeds both bounds; starting from zero would wrongly count the origin as
      // content.
      lo = any ? Vector3::Min(lo, local) : local;
      hi = any ? Vector3::Max(hi, local) : local;
      any = true;
    }
  }
  if (!any) return false;
  Rect clip = p->clipRect();
  Vector3 localOffset{ConstrainAxis(lo.x, hi.x, clip.xMin(), clip.xMax()),
                      ConstrainAxis(lo.y, hi.y, clip.yMin(), clip.yMax()), 0};
  Vector3 s = transform().localScale();
  // The overshoot was measured in the list's space; multiplying by the scale gives the
  // parent-space offset that MoveRelative and SpringTo work with. Constrain drops axes the list
  // may not move on.
  Vector3 offset = Constrain({localOffset.x * s.x, localOffset.y * s.y, 0});
  if (offset.sqrMagnitude() < 1e-10f) return false;
  currentMomentum = Vector3::zero;
  if (instant)
    MoveRelative(offset);
  else
    SpringTo(transform().localPosition() + offset, 13);
  return true;
}

void ScrollList::Press(bool down) {
  if (down) {
    pressed_ = true;
    springing_ = false;
    currentMomentum = Vector3::zero;
    return;
  }
  if (!pressed_) return;
  pressed_ = false;
  // An enabled CenterOnChild decides where the list settles, so the bounds are not checked here as
  // well.
  if (CenterOnChild* centre = centerOnChild_.get(); centre && centre->isActiveAndEnabled())
    centre->Recenter();
  else if (restrictWithinPanel)
    RestrictWithinBounds(dragEffect == DragEffect::None);
  onDragFinished.Invoke();
}

void ScrollList::Drag(Vector2 screenDelta) {
  if (!pressed_) return;
  Vector3 offset = Constrain(ScreenToParent(screenDelta));
  MoveRelative(offset);
  if (dragEffect != DragEffect::None) currentMomentum += offset * (0.0067f * momentumAmount);
  // Here the edge is hard: a correction also clears the momentum just added, so pushing against it
  // stores no flick.
  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring)
    RestrictWithinBounds(true);
}

void ScrollList::Coast(float dt) {
  if (currentMomentum.sqrMagnitude() < 1e-10f) {
    currentMomentum = Vector3::zero;
    return;
  }
  // Each step takes an exponential share of what is left, so the distance covered hardly depends
  // on frame rate. With dampen 9 and a dt of 0.1, a momentum of 100 moves about 59 and leaves 41.
  Vector3 step = currentMomentum * (1 - std::exp(-dampen * dt));
  currentMomentum -= step;
  if (pressed_) return;  // a held list loses its momentum without moving
  MoveRelative(step);
  if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring)
    RestrictWithinBounds(false);
}

void ScrollList::Update() {
  float dt = Time::unscaledDeltaTime();
  if (springing_) {
    Vector3 pos = transform().localPosition();
    Vector3 next = Vector3::LerpUnclamped(pos, springTarget_, 1 - std::exp(-springStrength_ * dt));
    bool arrived = (springTarget_ - next).magnitude() < kArrived;
    MoveAbsolute(arrived ? springTarget_ : next);
    if (arrived) {
      springing_ = false;
      // The callback is moved out after springing_ is cleared, so it can call SpringTo itself
      // without its new spring being lost.
      if (auto done = std::move(springDone_)) done();
    }
    return;
  }
  Coast(dt);
}

void ScrollList::Fields(FieldVisitor& v) {
  Field(v, "movement", movement);
  Field(v, "dragEffect", dragEffect);
  Field(v, "momentumAmount", momentumAmount);
  Field(v, "dampen", dampen);
  Field(v, "restrictWithinPanel", restrictWithinPanel);
  Field(v, "onDragFinished", onDragFinished.handlers);
}

}  // namespace platform
