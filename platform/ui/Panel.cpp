/*
 * Works out a panel's alpha, clip region and corners. Alpha and visibility recurse through the
 * nearest panel above, so a point shows only when it lies inside each clipping panel on the way
 * up. The clip region is held in local space as a centre plus a scroll offset, which clipRect adds
 * together and ApplyEdges separates again.
 */
#include "platform/ui/Panel.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UIRoot.h"

namespace platform {

Ref<Panel> Panel::parentPanel() const {
  // Searching from the parent object keeps this panel out of the result; finding itself would make
  // finalAlpha and IsVisible recurse without end.
  GameObject* parent = gameObject().parent();
  return parent ? parent->GetComponentInParent<Panel>() : Ref<Panel>();
}

float Panel::finalAlpha() const {
  Ref<Panel> parent = parentPanel();
  return alpha_ * (parent ? parent->finalAlpha() : 1.0f);
}

Rect Panel::clipRect() const {
  Vector2 c = clipCenter + clipOffset;
  return {c.x - clipSize.x * 0.5f, c.y - clipSize.y * 0.5f, clipSize.x, clipSize.y};
}

Vector3 Panel::clipWorldCenter() const {
  Vector2 c = clipCenter + clipOffset;
  return transform().TransformPoint({c.x, c.y, 0});
}

bool Panel::IsVisible(const Vector3& world) const {
  if (clipping) {
    Vector3 local = transform().InverseTransformPoint(world);
    Rect r = clipRect();
    if (local.x < r.xMin() || local.x > r.xMax() || local.y < r.yMin() || local.y > r.yMax())
      return false;
  }
  Ref<Panel> parent = parentPanel();
  return !parent || parent->IsVisible(world);
}

std::array<Vector3, 4> Panel::worldCorners() const {
  if (!clipping) {
    if (Ref<UIRoot> root = GetComponentInParent<UIRoot>()) return ScreenCorners(*root);
  }
  Rect r = clipRect();
  return WorldCornersOf(transform(), r.xMin(), r.yMin(), r.xMax(), r.yMax());
}

// Anchors size the clip region; the panel itself stays where it is.
void Panel::ApplyEdges(std::optional<float> left, std::optional<float> bottom,
                       std::optional<float> right, std::optional<float> top) {
  Vector3 pos = transform().localPosition();
  Rect r = clipRect();
  // Edges arrive in the parent's space, so the panel's position is taken off: left = 50 with pos.x
  // = 20 gives x0 = 30.
  float x0 = left ? *left - pos.x : r.xMin(), x1 = right ? *right - pos.x : r.xMax();
  float y0 = bottom ? *bottom - pos.y : r.yMin(), y1 = top ? *top - pos.y : r.yMax();
  clipSize = {x1 - x0, y1 - y0};
  // clipRect adds clipOffset back, so it is removed here; otherwise a scrolled panel's region
  // would miss its anchors by that offset.
  clipCenter = Vector2{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f} - clipOffset;
}

void Panel::Fields(FieldVisitor& v) {
  LayoutRect::Fields(v);
  Field(v, "alpha", alpha_);
  Field(v, "depth", depth);
  Field(v, "clipping", clipping);
  Field(v, "clipCenter", clipCenter);
  Field(v, "clipSize", clipSize);
  Field(v, "clipOffset", clipOffset);
}

}  // namespace platform
