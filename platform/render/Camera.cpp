/*
 * Converts points between world, viewport and screen space, and keeps the list of enabled cameras
 * that lookups and drawing order come from. The conversions meet in viewport space: screen methods
 * only scale by the pixel size, and HalfExtents supplies the view's size to both directions.
 * OnEnable and OnDisable maintain the list, while hooks registered at start-up clear it on a reset
 * and render at the end of a frame.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Screen.h"
#include "platform/render/RenderBackend.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {
namespace {

// In enabling order, which decides the camera main() picks. The function-local static is built on
// first use, whatever order other files' globals are initialized in.
std::vector<Ref<Camera>>& Enabled() {
  static std::vector<Ref<Camera>> cameras;
  return cameras;
}

// Exists for the side effect of its initializer, which registers the hooks before the value is
// ever read.
const bool kHooks = [] {
  Runtime::AddResetHook("render.cameras", [] { Enabled().clear(); });
  Runtime::AddEndOfFrameHook("render.frame", [] { Rendering::RenderFrame(); });
  return true;
}();

// Points on the camera plane have no direction; keep them just in front.
float Depth(float z) { return std::abs(z) < 1e-6f ? (z < 0 ? -1e-6f : 1e-6f) : z; }

}  // namespace

float Camera::aspect() const {
  // Zero or less means "not set", which is how ResetAspect brings back the target's own ratio.
  if (aspect_ > 0) return aspect_;
  return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::Width(); }
int Camera::pixelHeight() const {
  return targetTexture ? targetTexture->height() : Screen::Height();
}

Vector2 Camera::HalfExtents() const {
  // With a field of view of 60 the half height is tan 30° = 0.577 at distance 1; an aspect of 2
  // makes the half width 1.155.
  float halfHeight =
      orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
  Vector2 half = HalfExtents();
  // At 90 degrees and aspect 1, a local point (1, 0, 2) lands at x = 0.5 + 0.5 * 1 / 2 = 0.75.
  // Behind a perspective camera the scale is negative and x and y come out mirrored, so look at
  // the sign of z first.
  float scale = orthographic ? 1.0f : Depth(local.z);
  return {0.5f + 0.5f * local.x / (half.x * scale), 0.5f + 0.5f * local.y / (half.y * scale),
          local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector2 half = HalfExtents();
  // In perspective z must be a real distance: at z = 0 every viewport point collapses onto the
  // camera's position.
  float scale = orthographic ? 1.0f : viewport.z;
  Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x * scale,
                (viewport.y - 0.5f) * 2.0f * half.y * scale, viewport.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  // The incoming z is ignored. Orthographic rays run parallel to the view, perspective ones fan
  // out from the camera.
  Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  Vector3 direction = orthographic ? transform().forward() : onNear - transform().position();
  return Ray(onNear, direction);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // Unit scale keeps the object's own scale out of the view, in step with WorldToViewportPoint,
  // which uses only position and rotation.
  return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  if (!orthographic)
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  Vector2 half = HalfExtents();
  return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

void Camera::Render() {
  ++renderCount_;
  if (targetTexture) targetTexture->Create();
  Rendering::Backend().RenderCamera(*this);
}

void Camera::OnEnable() {
  auto& cameras = Enabled();
  // A second entry would make allCameras list the camera twice.
  if (std::find(cameras.begin(), cameras.end(), Ref<Camera>(this)) == cameras.end())
    cameras.push_back(Ref<Camera>(this));
}

void Camera::OnDisable() { std::erase(Enabled(), Ref<Camera>(this)); }

Ref<Camera> Camera::main() {
  for (const Ref<Camera>& c : Enabled())
    if (Camera* cam = c.get(); cam && cam->CompareTag(kMainCameraTag) && cam->isActiveAndEnabled())
      return c;
  return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
  std::vector<Ref<Camera>> out;
  for (const Ref<Camera>& c : Enabled())
    if (Camera* cam = c.get(); cam && cam->isActiveAndEnabled()) out.push_back(c);
  // Stable, so cameras of equal depth keep their enabling order. Null references were left out
  // above, so the comparison can dereference both sides.
  std::stable_sort(out.begin(), out.end(),
                   [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
  return out;
}

void Camera::Fields(FieldVisitor& v) {
  Field(v, "fieldOfView", fieldOfView);
  Field(v, "nearClipPlane", nearClipPlane);
  Field(v, "farClipPlane", farClipPlane);
  Field(v, "depth", depth);
  Field(v, "orthographic", orthographic);
  Field(v, "orthographicSize", orthographicSize);
  Field(v, "backgroundColor", backgroundColor);
  Field(v, "cullingMask", cullingMask);
  Field(v, "targetTexture", targetTexture);
}

}  // namespace platform
