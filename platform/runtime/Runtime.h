#pragma once
// The frame, in a fixed order (deterministic with a fixed frame time and a seeded random):
//  1. creation callbacks ran when objects were made; Start runs before each phase for newcomers
//  2. main-thread work posted by services
//  3. fixed steps of Time::fixedDeltaTime scaled seconds: FixedUpdate, physics step, contacts
//  4. Update (also at time scale 0), routines resumed, timed calls fired
//  5. LateUpdate
//  6. end of frame: end-of-frame waits, pending destroys, end-of-frame hooks (scene loads)
#include <functional>
#include <string>

namespace platform {

class Runtime {
 public:
  // One frame of `unscaledDelta` real seconds.
  static void Step(float unscaledDelta);
  static void RunFrames(int frames, float frameTime = 1.0f / 60.0f);
  static void RunSeconds(float seconds, float frameTime = 1.0f / 60.0f);

  // The physics step and its contact callbacks run here, once per fixed step.
  static void SetPhysicsStep(std::function<void(float step)> step);
  // Runs after the pending destroys at the end of each frame (scene loads, saves).
  static void AddEndOfFrameHook(std::string name, std::function<void()> hook);
  // Runs on Reset, so each module can drop its own state (tests start clean).
  static void AddResetHook(std::string name, std::function<void()> hook);

  // Destroys every object and clears clocks, routines, timed calls and queues.
  static void Reset();
};

}  // namespace platform
