/*
 * Works out a widget's rectangle and its effective alpha. The geometry starts from pivotOffset:
 * localRect lays the size out around the pivot, and the corners, centre and hit test take that
 * rectangle through the transform. ApplyEdges goes the other way and finds size and position from
 * wanted edges.
 */
#include "platform/ui/Widget.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/Panel.h"

namespace platform {

float Widget::finalAlpha() const {
  Ref<Panel> p = panel();
  return color.a * (p ? p->finalAlpha() : 1.0f);
}

bool Widget::isVisible() const { return isActiveAndEnabled() && finalAlpha() > 0.001f; }

Ref<Panel> Widget::panel() const { return GetComponentInParent<Panel>(); }

Vector2 Widget::pivotOffset() const {
  // Depends on the order of the Pivot values, three to a row from the top: Right is 5, so 5 % 3 =
  // 2 gives x = 1 and 5 / 3 = 1 gives y = 0.5.
  int i = static_cast<int>(pivot);
  return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

Rect Widget::localRect() const {
  Vector2 p = pivotOffset();
  float w = static_cast<float>(width), h = static_cast<float>(height);
  return {-p.x * w, -p.y * h, w, h};
}

std::array<Vector3, 4> Widget::worldCorners() const {
  Rect r = localRect();
  return WorldCornersOf(transform(), r.xMin(), r.yMin(), r.xMax(), r.yMax());
}

Vector3 Widget::worldCenter() const {
  Vector2 c = localRect().center();
  return transform().TransformPoint({c.x, c.y, 0});
}

bool Widget::ContainsWorldPoint(const Vector3& world) const {
  Vector3 local = transform().InverseTransformPoint(world);
  Rect r = localRect();
  // Edges count as inside, and local z is not tested, so a point in front of or behind the widget
  // still hits.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void Widget::ApplyEdges(std::optional<float> left, std::optional<float> bottom,
                        std::optional<float> right, std::optional<float> top) {
  Transform& t = transform();
  Vector3 pos = t.localPosition();
  Vector3 scale = t.localScale();
  Vector2 p = pivotOffset();
  auto place = [](std::optional<float> lo, std::optional<float> hi, float s, float piv, int& size,
                  float& at) {
    // Only a pair of edges changes the size, rounded to whole virtual pixels: edges 10 and 110.4
    // at scale 1 give 100. The low edge is then kept exactly and the high one lands on 110. With
    // one edge the size stays and the widget moves; with neither, this axis is untouched.
    if (lo && hi) size = static_cast<int>(std::lround((*hi - *lo) / (s != 0 ? s : 1)));
    float extent = size * s;
    if (lo)
      at = *lo + piv * extent;
    else if (hi)
      at = *hi - (1 - piv) * extent;
  };
  place(left, right, scale.x, p.x, width, pos.x);
  place(bottom, top, scale.y, p.y, height, pos.y);
  t.set_localPosition(pos);
}

void Widget::Fields(FieldVisitor& v) {
  LayoutRect::Fields(v);
  Field(v, "color", color);
  Field(v, "depth", depth);
  Field(v, "width", width);
  Field(v, "height", height);
  Field(v, "pivot", pivot);
  Field(v, "hitBox", hitBox);
}

}  // namespace platform
