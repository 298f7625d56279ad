#pragma once
// What widgets and panels share: an alpha, world corners and four optional anchors.
#include <array>
#include <optional>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/text/EnumNames.h"
#include "platform/ui/Anchor.h"

namespace platform {

class UIRoot;

enum class AnchorUpdate { OnEnable, OnUpdate };

class LayoutRect : public Behaviour {
 public:
  Anchor leftAnchor, rightAnchor, bottomAnchor, topAnchor;
  AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;

  virtual float alpha() const = 0;
  virtual void set_alpha(float a) = 0;
  // Own alpha times that of every panel above.
  virtual float finalAlpha() const = 0;
  // Bottom-left, top-left, top-right, bottom-right.
  virtual std::array<Vector3, 4> worldCorners() const = 0;

  bool isAnchored() const;
  // Ties all four edges to the target's edges with the given pixel insets.
  void SetAnchor(Transform& target, float left = 0, float bottom = 0, float right = 0,
                 float top = 0);
  // Looks the anchor targets up again (after they or this rect moved to another parent).
  void ResetAnchors();
  // Moves and sizes this rect to its anchors now.
  void UpdateAnchors();

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void Fields(FieldVisitor& v) override;

 protected:
  // Edges in the parent's space; a missing one keeps its side where it is.
  virtual void ApplyEdges(std::optional<float> left, std::optional<float> bottom,
                          std::optional<float> right, std::optional<float> top) = 0;

 private:
  struct Resolved {
    Ref<LayoutRect> rect;
    Ref<UIRoot> root;
  };
  std::optional<float> Edge(const Anchor& a, const Resolved& r, bool horizontal) const;
  std::array<Resolved, 4> resolved_;
  bool resolvedOnce_ = false;
};

// The corners of a local rectangle in world space, in the order of worldCorners().
std::array<Vector3, 4> WorldCornersOf(const Transform& t, float xMin, float yMin, float xMax,
                                      float yMax);
// The corners of the screen as the root sees them, in world space.
std::array<Vector3, 4> ScreenCorners(const UIRoot& root);

}  // namespace platform

ENUM_NAMES(platform::AnchorUpdate, {platform::AnchorUpdate::OnEnable, "OnEnable"},
           {platform::AnchorUpdate::OnUpdate, "OnUpdate"})
