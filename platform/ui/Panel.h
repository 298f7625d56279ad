#pragma once
// A group of widgets: its alpha multiplies theirs (and nested panels multiply on), its depth
// orders whole groups, and with clipping on, only the part inside its clip region shows and
// takes hits. The clip region stays put in the world while a scroll list moves the panel.
#include "platform/math/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/ui/LayoutRect.h"

namespace platform {

class Panel : public LayoutRect {
  COMPONENT(Panel)

 public:
  int depth = 0;
  bool clipping = false;
  Vector2 clipCenter;  // in local pixels
  Vector2 clipSize{100, 100};
  Vector2 clipOffset;  // moved opposite to the panel by scrolling

  float alpha() const override { return alpha_; }
  void set_alpha(float a) override { alpha_ = a; }
  float finalAlpha() const override;
  Ref<Panel> parentPanel() const;

  // The clip region in local space, offset included.
  Rect clipRect() const;
  Vector3 clipWorldCenter() const;
  // Inside this panel's clip region and those of the clipping panels above.
  bool IsVisible(const Vector3& world) const;
  // The clip region when clipping, else the screen of the root above.
  std::array<Vector3, 4> worldCorners() const override;

  void Fields(FieldVisitor& v) override;

 protected:
  void ApplyEdges(std::optional<float> left, std::optional<float> bottom,
                  std::optional<float> right, std::optional<float> top) override;

 private:
  float alpha_ = 1;
};

}  // namespace platform
