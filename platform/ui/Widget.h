#pragma once
// A rectangle of the widget tree, in virtual pixels of its local space around its pivot. A plain
// Widget draws nothing: with `hitBox` on it is an invisible touch area. Its alpha is the colour's.
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/text/EnumNames.h"
#include "platform/ui/LayoutRect.h"

namespace platform {

class Panel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Widget : public LayoutRect {
  COMPONENT(Widget)

 public:
  Color color = Color::white;
  int depth = 0;  // higher draws on top and is hit first, within its panel
  int width = 100, height = 100;
  Pivot pivot = Pivot::Center;
  bool hitBox = false;  // pointer hits reach this widget's object

  float alpha() const override { return color.a; }
  void set_alpha(float a) override { color.a = a; }
  float finalAlpha() const override;
  // Enabled, active and not faded out.
  bool isVisible() const;
  // The nearest panel at or above this object.
  Ref<Panel> panel() const;

  // The pivot as a fraction of the size: (0, 0) lower-left, (1, 1) upper-right.
  Vector2 pivotOffset() const;
  Rect localRect() const;
  std::array<Vector3, 4> worldCorners() const override;
  Vector3 worldCenter() const;
  bool ContainsWorldPoint(const Vector3& world) const;

  void Fields(FieldVisitor& v) override;

 protected:
  void ApplyEdges(std::optional<float> left, std::optional<float> bottom,
                  std::optional<float> right, std::optional<float> top) override;
};

}  // namespace platform

ENUM_NAMES(platform::Pivot, {platform::Pivot::TopLeft, "TopLeft"}, {platform::Pivot::Top, "Top"},
           {platform::Pivot::TopRight, "TopRight"}, {platform::Pivot::Left, "Left"},
           {platform::Pivot::Center, "Center"}, {platform::Pivot::Right, "Right"},
           {platform::Pivot::BottomLeft, "BottomLeft"}, {platform::Pivot::Bottom, "Bottom"},
           {platform::Pivot::BottomRight, "BottomRight"})
