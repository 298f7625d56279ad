/*
 * Writes a tween's shaped value to its own object. Blends are unclamped, so a curve that
 * overshoots 1 carries the result past the end value. The finished flag is ignored, and panels and
 * widgets are looked up on each update; when there is none, the alpha and colour tweens do
 * nothing.
 */
#include "platform/ui/Tweens.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace platform {

// A panel's alpha when the object has one, else its widget's.
void AlphaTween::OnUpdate(float value, bool) {
  float a = Mathf::LerpUnclamped(from, to, value);
  if (Ref<Panel> p = GetComponent<Panel>())
    p->set_alpha(a);
  else if (Ref<LayoutRect> r = GetComponent<LayoutRect>())
    r->set_alpha(a);
}

void PositionTween::OnUpdate(float value, bool) {
  Vector3 p = Vector3::LerpUnclamped(from, to, value);
  worldSpace ? transform().set_position(p) : transform().set_localPosition(p);
}

void ScaleTween::OnUpdate(float value, bool) {
  transform().set_localScale(Vector3::LerpUnclamped(from, to, value));
}

void RotationTween::OnUpdate(float value, bool) {
  // Angles are blended before the quaternion is built: from 0 to 720, value 0.25 gives 180
  // degrees, a path that blending two quaternions would lose.
  transform().set_localRotation(Quaternion::Euler(Vector3::LerpUnclamped(from, to, value)));
}

void ColorTween::OnUpdate(float value, bool) {
  if (Ref<Widget> w = GetComponent<Widget>()) w->color = Color::LerpUnclamped(from, to, value);
}

}  // namespace platform
