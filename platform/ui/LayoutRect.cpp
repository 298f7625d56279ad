/*
 * Places a rectangle by up to four anchors, each tied to a target. ResetAnchors looks up what kind
 * of target each anchor has, Edge turns an anchor into a coordinate in the parent's space, and
 * UpdateAnchors passes the four results to the subclass through ApplyEdges. Start does both steps,
 * and updateAnchors then decides whether enabling or each update repeats the second.
 */
#include "platform/ui/LayoutRect.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/UIRoot.h"

namespace platform {

std::array<Vector3, 4> WorldCornersOf(const Transform& t, float xMin, float yMin, float xMax,
                                      float yMax) {
  return {t.TransformPoint({xMin, yMin, 0}), t.TransformPoint({xMin, yMax, 0}),
          t.TransformPoint({xMax, yMax, 0}), t.TransformPoint({xMax, yMin, 0})};
}

// The root's origin is the middle of the screen, so the corners lie half the virtual size to
// either side.
std::array<Vector3, 4> ScreenCorners(const UIRoot& root) {
  Vector2 half = root.virtualSize() * 0.5f;
  return WorldCornersOf(root.transform(), -half.x, -half.y, half.x, half.y);
}

bool LayoutRect::isAnchored() const {
  return leftAnchor.isSet() || rightAnchor.isSet() || bottomAnchor.isSet() || topAnchor.isSet();
}

void LayoutRect::SetAnchor(Transform& target, float left, float bottom, float right, float top) {
  leftAnchor.Set(target, 0, left);
  bottomAnchor.Set(target, 0, bottom);
  // Edge adds the absolute part, so right and top insets are negated to point inwards: for a
  // target spanning 0 to 400, right = 10 gives 0 + 400 * 1 - 10 = 390.
  rightAnchor.Set(target, 1, -right);
  topAnchor.Set(target, 1, -top);
  ResetAnchors();
  UpdateAnchors();
}

void LayoutRect::ResetAnchors() {
  // UpdateAnchors indexes resolved_ in this same order: left, bottom, right, top. Change both
  // together.
  const Anchor* anchors[4] = {&leftAnchor, &bottomAnchor, &rightAnchor, &topAnchor};
  for (int i = 0; i < 4; ++i) {
    resolved_[i] = {};
    if (Transform* t = anchors[i]->target.get()) {
      resolved_[i].rect = t->GetComponent<LayoutRect>();
      resolved_[i].root = t->GetComponent<UIRoot>();
    }
  }
  resolvedOnce_ = true;
}

std::optional<float> LayoutRect::Edge(const Anchor& a, const Resolved& r, bool horizontal) const {
  Transform* target = a.target.get();
  if (!target) return std::nullopt;
  std::array<Vector3, 4> corners;
  // A target with neither a LayoutRect nor a UIRoot counts as a single point, so lo equals hi
  // below and the relative part has no effect.
  if (LayoutRect* rect = r.rect.get())
    corners = rect->worldCorners();
  else if (UIRoot* root = r.root.get())
    corners = ScreenCorners(*root);
  else
    corners.fill(target->position());
  Ref<Transform> parent = transform().parent();
  float lo = 0, hi = 0;
  for (int i = 0; i < 4; ++i) {
    Vector3 p = parent ? parent->InverseTransformPoint(corners[i]) : corners[i];
    float v = horizontal ? p.x : p.y;
    lo = i == 0 ? v : std::min(lo, v);
    hi = i == 0 ? v : std::max(hi, v);
  }
  // With lo = 100, hi = 300, relative = 0.5 and absolute = 8 the edge is 100 + 200 * 0.5 + 8 =
  // 208. A rotated target counts by its bounding box in the parent's space.
  return lo + (hi - lo) * a.relative + a.absolute;
}

void LayoutRect::UpdateAnchors() {
  if (!isAnchored()) return;
  if (!resolvedOnce_) ResetAnchors();
  ApplyEdges(Edge(leftAnchor, resolved_[0], true), Edge(bottomAnchor, resolved_[1], false),
             Edge(rightAnchor, resolved_[2], true), Edge(topAnchor, resolved_[3], false));
}

void LayoutRect::Start() {
  ResetAnchors();
  UpdateAnchors();
}

void LayoutRect::OnEnable() {
  if (updateAnchors == AnchorUpdate::OnEnable) UpdateAnchors();
}

void LayoutRect::Update() {
  if (updateAnchors == AnchorUpdate::OnUpdate) UpdateAnchors();
}

void LayoutRect::Fields(FieldVisitor& v) {
  Field(v, "leftAnchor", leftAnchor);
  Field(v, "rightAnchor", rightAnchor);
  Field(v, "bottomAnchor", bottomAnchor);
  Field(v, "topAnchor", topAnchor);
  Field(v, "updateAnchors", updateAnchors);
}

}  // namespace platform
