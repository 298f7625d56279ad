/*
 * Checks the camera's conversions between world, screen and viewport, its aspect ratio, the choice
 * of the main camera, and rendering by frame and on request. The screen is fixed at 800 by 600
 * because the expected pixels and the default aspect follow from it. Rendering is judged by
 * counters and by the state of the target texture, not by pixels.
 */
#include <gtest/gtest.h>

#include "platform/app/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RuntimeAssets.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpect.h"

using namespace platform;

namespace {

class CameraTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(800, 600);
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the screen size first, then the engine.
    Screen::Reset();
    EngineTest::TearDown();
  }
  // The pose is off the origin and turned about all three axes, so a swapped axis or a missing
  // offset shows up in the conversions.
  Ref<Camera> MakeCamera(bool orthographic) {
    auto go = GameObject::Create("cam");
    go->transform().set_position({3, 2, -10});
    go->transform().set_rotation(Quaternion::Euler(10, 30, 5));
    auto cam = go->AddComponent<Camera>();
    cam->orthographic = orthographic;
    return cam;
  }
};

TEST_F(CameraTest, WorldScreenAndViewportRoundTrip) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Ref<Camera> cam = MakeCamera(ortho);
    const Vector3 points[] = {{0, 0, 0}, {4, 3, 5}, {-2, 1, 30}};
    for (Vector3 world : points) {
      // The z of the result is the depth in front of the camera; ScreenToWorldPoint needs it to
      // find the way back.
      Vector3 screen = cam->WorldToScreenPoint(world);
      ExpectNear(cam->ScreenToWorldPoint(screen), world);
      Vector3 viewport = cam->WorldToViewportPoint(world);
      ExpectNear(cam->ViewportToWorldPoint(viewport), world);
      ExpectNear(cam->ViewportToScreenPoint(viewport), screen);
      ExpectNear(cam->ScreenToViewportPoint(screen), viewport);
    }
  }
}

TEST_F(CameraTest, PointStraightAheadIsTheScreenCentre) {
  auto cam = GameObject::Create("cam")->AddComponent<Camera>();
  Vector3 s = cam->WorldToScreenPoint({0, 0, 10});
  // Half of 800 by 600, with the distance of 10 as z.
  ExpectNear(s, {400, 300, 10});
  // The top edge of the view at distance 10: tan(30°) × 10 up.
  Vector3 top = cam->WorldToViewportPoint({0, std::tan(30 * Mathf::Deg2Rad) * 10, 10});
  // Viewport y runs to 1 at the top edge. The point is about 5.77 up at distance 10, which is 30
  // degrees, half of a 60 degree view.
  EXPECT_NEAR(top.y, 1.0f, 1e-4);
  // A point to the right lands right of centre.
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 10}).x, 400);
}

TEST_F(CameraTest, ScreenPointToRayPassesThroughThePoint) {
  Ref<Camera> cam = MakeCamera(false);
  Vector3 target{4, 3, 5};
  Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(target));
  // With a direction of unit length, this is how far along the ray the point nearest the target
  // lies; the two coincide only if the ray goes through it.
  float along = Vector3::Dot(target - ray.origin, ray.direction);
  ExpectNear(ray.GetPoint(along), target);
  // The ray starts on the near plane, not at the camera. Away from the centre that is slightly
  // more than nearClipPlane, hence the wide tolerance.
  EXPECT_NEAR(Vector3::Distance(ray.origin, cam->transform().position()), cam->nearClipPlane, 0.1f);
}

TEST_F(CameraTest, AspectFollowsTheTargetTexture) {
  auto cam = GameObject::Create("cam")->AddComponent<Camera>();
  EXPECT_FLOAT_EQ(cam->aspect(), 800.0f / 600.0f);
  cam->targetTexture = RuntimeAssets::Make<RenderTexture>(200, 100, 24);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  EXPECT_EQ(cam->pixelWidth(), 200);
  cam->set_aspect(1.5f);
  EXPECT_FLOAT_EQ(cam->aspect(), 1.5f);
  cam->ResetAspect();
  // Back to following the texture, 200 / 100 = 2, and not to the screen's 4 / 3.
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  auto other = GameObject::Create("other")->AddComponent<Camera>();
  // This camera is enabled but has no tag, so it does not count as the main one.
  EXPECT_FALSE(Camera::main());
  auto go = GameObject::Create("main");
  go->set_tag("MainCamera");
  auto cam = go->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), cam);
  cam->set_enabled(false);
  EXPECT_FALSE(Camera::main());
  cam->set_enabled(true);
  // The camera itself is enabled again; its inactive object alone must rule it out.
  go->SetActive(false);
  EXPECT_FALSE(Camera::main());
  EXPECT_EQ(Camera::allCameras().size(), 1u);
  EXPECT_EQ(Camera::allCameras()[0], other);
}

TEST_F(CameraTest, EveryFrameRendersEnabledCamerasInDepthOrder) {
  auto back = GameObject::Create("back")->AddComponent<Camera>();
  auto front = GameObject::Create("front")->AddComponent<Camera>();
  back->depth = 1;
  // The lower depth comes first although this camera was created second.
  front->depth = -1;
  auto all = Camera::allCameras();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], front);
  Runtime::RunFrames(3);
  EXPECT_EQ(back->renderCount(), 3);
  front->set_enabled(false);
  front->Render();  // a disabled camera still renders on request
  Runtime::RunFrames(1);
  // Three frames plus the explicit call make 4; the last frame skips the disabled camera.
  EXPECT_EQ(front->renderCount(), 4);
  EXPECT_EQ(back->renderCount(), 4);
  ASSERT_TRUE(Rendering::Null());
  // The backend counts both cameras together: 4 + 4.
  EXPECT_EQ(Rendering::Null()->renderCount(), 8);
}

TEST_F(CameraTest, RenderingIntoATextureCreatesIt) {
  auto cam = GameObject::Create("cam")->AddComponent<Camera>();
  Ref<RenderTexture> rt = RuntimeAssets::Make<RenderTexture>(64, 32, 24);
  cam->targetTexture = rt;
  // Assigning the texture as a target does not create it; the first render does.
  EXPECT_FALSE(rt->IsCreated());
  cam->Render();
  EXPECT_TRUE(rt->IsCreated());
  EXPECT_FALSE(rt->SetSize(10, 10));  // not while created
  // Release ends the created state, which lets the size change again.
  rt->Release();
  EXPECT_TRUE(rt->SetSize(10, 10));
  EXPECT_EQ(rt->width(), 10);
}

}  // namespace
