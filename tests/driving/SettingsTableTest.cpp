// The pause menu's settings table and the cinematic point rule.
#include <gtest/gtest.h>

#include "driving/MenuController.h"

namespace game::tests {
namespace {

TEST(SettingsTable, SliderEdgesGiveTheStoredValuesAndWhatTheySet) {
  // Camera distance: slider to stored, then the distance and height factors at resume.
  struct Camera {
    float slider, stored, distance, height;
  } cameras[] = {{0, 0.87f, 1, 0.991f}, {1, 1.37f, 1.75f, 1.141f}, {0.5f, 1.12f, 1.375f, 1.066f}};
  for (const Camera& c : cameras) {
    const float stored = MenuController::CameraDistanceStored(c.slider);
    EXPECT_NEAR(stored, c.stored, 1e-5f);
    EXPECT_NEAR(MenuController::CameraDistanceFactor(stored), c.distance, 1e-5f);
    EXPECT_NEAR(MenuController::CameraHeightFactor(stored), c.height, 1e-5f);
  }
  // Sensitivities: the slider stores v - 0.5.
  struct Sensitivity {
    float slider, arrows, wheel, tilt;
  } sensitivities[] = {{0.5f, 2, 300, 0.8f}, {1, 3.5f, 171.43f, 1.55f}, {0, 0.5f, 1200, 0.05f}};
  for (const Sensitivity& c : sensitivities) {
    const float stored = c.slider - 0.5f;
    EXPECT_NEAR(MenuController::ArrowSensitivityFor(stored), c.arrows, 1e-4f) << c.slider;
    EXPECT_NEAR(MenuController::WheelMaxAngleFor(stored), c.wheel, 0.01f) << c.slider;
    EXPECT_NEAR(MenuController::TiltSensitivityFor(stored), c.tilt, 1e-4f) << c.slider;
  }
}

TEST(SettingsTable, CinematicJumpsUseAllButTheLastPoint) {
  EXPECT_EQ(MenuController::NextCinematicPoint(2, 4, 4), 0);
  EXPECT_EQ(MenuController::NextCinematicPoint(0, 1, 4), 1);
  for (int previous = 0; previous < 4; ++previous)
    for (int step = 1; step < 5; ++step)
      EXPECT_LT(MenuController::NextCinematicPoint(previous, step, 4), 3);
}

}  // namespace
}  // namespace game::tests
