#pragma once
// The game clock. Scaled time stops at timeScale 0; unscaled and real time go on.
namespace platform {

class Time {
 public:
  static float deltaTime();  // scaled; the fixed step inside FixedUpdate
  static float unscaledDeltaTime();
  static float time();  // scaled; the fixed clock inside FixedUpdate
  static float unscaledTime();
  static float fixedDeltaTime();
  static float fixedTime();
  static float timeScale();
  static void set_timeScale(float scale);
  static void set_fixedDeltaTime(float step);
  static int frameCount();
  static float realtimeSinceStartup();  // the unscaled clock (headless: advances by frame time)
  static float maximumDeltaTime();
  static bool inFixedTimeStep();

  // The frame loop's controls.
  struct Clock {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f, timeScale = 1, maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;
  };
  static Clock& clock();
  static void Reset();
};

}  // namespace platform
