// The orbit camera's pitch window, its snap at the stops and its ease towards the drag; the
// showroom camera's width on a narrow screen.
#include <gtest/gtest.h>

#include <cmath>

#include "garage/GarageCameras.h"
#include "platform/app/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "tests/garage/GarageTest.h"

namespace game::tests {

class GarageCamerasTest : public GarageTest {
 protected:
  void SetUp() override {
    GarageTest::SetUp();
    pivot = GameObject::Create("Pivot")->AddComponent<CameraRotateAroundObject>();
    pivot->b = pivot->gameObject().self();
    Runtime::Step(kFrame);
  }
  // The drag as the widget camera sees it: started at 0, now at (x, y).
  void DragTo(float x, float y, int frames) {
    pivot->xCurrent = x;
    pivot->yCurrent = y;
    Runtime::RunFrames(frames, kFrame);
  }
  float Pitch() const { return pivot->transform().eulerAngles().x; }
  float Yaw() const { return pivot->transform().eulerAngles().y; }

  static constexpr float kFrame = 1.0f / 60;
  Ref<CameraRotateAroundObject> pivot;
};

TEST_F(GarageCamerasTest, ADragToSixtyDegreesStopsAtTheTopAndAnyMoveBackTiltsBack) {
  DragTo(0, -2, 120);  // -2 x -30 = 60 degrees asked
  EXPECT_NEAR(Pitch(), CameraRotateAroundObject::kTopStop, 1e-3f);
  DragTo(0, -3, 30);  // further the same way: the stop holds (each snap re-bases the drag)
  EXPECT_NEAR(Pitch(), CameraRotateAroundObject::kTopStop, 1e-3f);
  DragTo(0, -2.9f, 1);  // a little back: it tilts back at once
  EXPECT_LT(Pitch(), CameraRotateAroundObject::kTopStop - 0.1f);
}

TEST_F(GarageCamerasTest, TheBottomStopIsJustBelowLevel) {
  DragTo(0, 1, 120);  // -30 degrees asked
  EXPECT_NEAR(Pitch(), CameraRotateAroundObject::kBottomStop, 1e-3f);
}

TEST_F(GarageCamerasTest, ItEasesATenthOfTheRemainingTurnPerFrame) {
  DragTo(0.2f, 0, 1);  // 10 degrees of yaw asked
  EXPECT_NEAR(Yaw(), 1, 0.02f);
  DragTo(0.2f, 0, 1);
  EXPECT_NEAR(Yaw(), 1.9f, 0.03f);
}

TEST_F(GarageCamerasTest, ResetOrHiddenAreasIgnoreTheDrag) {
  pivot->reset = true;
  DragTo(1, 0, 30);
  EXPECT_NEAR(Yaw(), 0, 1e-4f);
  pivot->reset = false;
  pivot->b = nullptr;  // neither object shown
  DragTo(1, 0, 30);
  EXPECT_NEAR(Yaw(), 0, 1e-4f);
  pivot->bi = GameObject::Create("Shown");
  DragTo(1, 0, 30);
  EXPECT_GT(Yaw(), 10);
}

// The camera shows the same width at 4:3 as at 16:9: the horizontal half-angle's tangent stays.
TEST_F(GarageCamerasTest, ANarrowScreenWidensTheShowroomCameraToTheReferenceWidth) {
  Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->fieldOfView = 40;
  camera->gameObject().AddComponent<WidthKeepingCamera>();
  const float wide = std::tan(20 * 3.14159265f / 180) * 16 / 9;
  struct Case {
    int width, height;
    float fov;
  } cases[] = {{1920, 1080, 40}, {2560, 1080, 40}, {1280, 720, 40}, {800, 600, 0}, {1024, 1024, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Screen::SetSize(c.width, c.height);
    Runtime::Step(kFrame);
    if (c.fov > 0) {
      EXPECT_NEAR(camera->fieldOfView, c.fov, 1e-3f) << "as wide as the reference or wider";
    } else {
      const float half = camera->fieldOfView * 0.5f * 3.14159265f / 180;
      EXPECT_NEAR(std::tan(half) * c.width / c.height, wide, 1e-4f);
    }
  }
  Screen::Reset();
}

}  // namespace game::tests
