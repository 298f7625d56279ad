#pragma once
// A camera: projection settings, a target (the screen or a render texture) and the conversions
// between world, viewport (0..1 from the lower left, z = distance along the view) and screen
// pixels. Cameras render at the end of every frame, lowest depth first; Render() draws one now.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Ray.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera final : public Behaviour {
  COMPONENT(Camera)

 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float depth = 0;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
  int cullingMask = -1;
  Ref<RenderTexture> targetTexture;

  // Width ÷ height of the target unless set; ResetAspect goes back to that.
  float aspect() const;
  void set_aspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }
  // The target's size in pixels (the render texture's, else the screen's).
  int pixelWidth() const;
  int pixelHeight() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point, away from the camera.
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  // Draws this camera now through the backend (it need not be enabled).
  void Render();
  int renderCount() const { return renderCount_; }

  // The first enabled camera on an active object tagged "MainCamera"; null when none.
  static Ref<Camera> main();
  // Enabled cameras on active objects, lowest depth first.
  static std::vector<Ref<Camera>> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldVisitor& v) override;

 private:
  // Half the view's width and height at distance 1 (perspective) or in world units (orthographic).
  Vector2 HalfExtents() const;

  float aspect_ = 0;
  int renderCount_ = 0;
};

}  // namespace platform
