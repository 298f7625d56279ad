// The city in the window: the ground, the roads and the player's car draw, not just the sky.
#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "platform/app/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scenes/SceneManager.h"
#include "tests/core/CarPurchaseRecord.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace window_test {

TEST_F(WindowTest, TheCityDrawsMoreThanItsSky) {
  ASSERT_TRUE(Open());
  game::tests::BuyCar("010");
  game::SceneLoaderManager::sceneNameToLoad = "Freeroam";
  ASSERT_TRUE(SceneManager::LoadScene("SceneLoader"));
  // Gives the loader at most ten frames to reach Freeroam and stops as soon as it is active; the
  // assertion after the loop turns a timeout into a failure that prints the errors.
  for (int k = 0; k < 10 && SceneManager::GetActiveScene().name() != "Freeroam"; ++k) Frames(1);
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "Freeroam") << Errors();
  Frames(60);
  ASSERT_FALSE(Camera::allCameras().empty());
  Ref<Camera> camera = Camera::allCameras().front();
  const Color sky = camera->backgroundColor;
  const int w = Screen::Width(), h = Screen::Height();
  std::vector<Color> below = Pixels(0, 0, w, h / 3);
  long notSky = std::count_if(below.begin(), below.end(), [&](Color c) {
    // The three channel gaps are summed, so 0.06 in each (0.18) counts as not sky, while 0.04 in
    // each (0.12) still passes for sky.
    return std::abs(c.r - sky.r) + std::abs(c.g - sky.g) + std::abs(c.b - sky.b) > 0.15f;
  });
  // In a 1280 by 720 window the third holds 307200 pixels, so more than 153600 must differ.
  EXPECT_GT(notSky, long(below.size() / 2)) << "the lower third shows the ground, not the sky";
  EXPECT_EQ(Errors(), "");
}

}  // namespace window_test
