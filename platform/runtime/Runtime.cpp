/*
 * Advances the clocks, then drives lifecycle calls, posted work, fixed steps, routines and hooks
 * in one fixed sequence per frame. Hooks, the physics callback and leftover fixed-step time live
 * in a single shared State. Reset clears what a run has built up but keeps the installed hooks and
 * physics callback.
 */
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <vector>

#include "platform/math/Random.h"
#include "platform/runtime/MainThread.h"
#include "platform/runtime/NamedHooks.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

struct State {
  std::function<void(float)> physicsStep;
  std::vector<NamedHook> endOfFrame;
  std::vector<NamedHook> reset;
  double fixedAccumulator = 0;
};

State& S() {
  static State s;
  return s;
}

void FixedSteps() {
  Time::Clock& c = Time::clock();
  State& s = S();
  s.fixedAccumulator += c.deltaTime;
  // Float slack so that 0.02 s frames give exactly one step each.
  while (s.fixedAccumulator >= c.fixedDeltaTime - 1e-7) {
    s.fixedAccumulator -= c.fixedDeltaTime;
    c.fixedTime += c.fixedDeltaTime;
    c.inFixedStep = true;
    Lifecycle::RunFixedUpdate();
    if (s.physicsStep) s.physicsStep(c.fixedDeltaTime);
    Scheduler::ResumeFixedStep();
    c.inFixedStep = false;
  }
}

}  // namespace

void Runtime::Step(float unscaledDelta) {
  Time::Clock& c = Time::clock();
  c.unscaledDeltaTime = unscaledDelta;
  // The cap applies before scaling and only to game time: a 0.5 s delta with a 0.1 cap and scale
  // 0.5 gives 0.05, while unscaledTime still gains 0.5.
  c.deltaTime = std::min(unscaledDelta, c.maximumDeltaTime) * c.timeScale;
  c.unscaledTime += unscaledDelta;
  c.time += c.deltaTime;
  c.frameCount += 1;
  World::SetTime(static_cast<float>(c.time));

  Lifecycle::RunStarts();
  MainThread::Pump();
  FixedSteps();
  Lifecycle::RunUpdate();
  Scheduler::ResumeFrameWaits();
  Scheduler::FireInvokes();
  Lifecycle::RunLateUpdate();

  Scheduler::ResumeEndOfFrame();
  // Comes after the end-of-frame waits, so objects those routines destroy are included in this
  // flush.
  World::FlushDestroys(static_cast<float>(c.time));
  for (std::size_t i = 0; i < S().endOfFrame.size(); ++i) S().endOfFrame[i].hook();
  Lifecycle::Compact();
}

void Runtime::RunFrames(int frames, float frameTime) {
  for (int i = 0; i < frames; ++i) Step(frameTime);
}

void Runtime::RunSeconds(float seconds, float frameTime) {
  // Adding 0.5 rounds to the nearest frame, so one second at 1/60 gives 60 frames even if the
  // division lands just below 60.
  int frames = static_cast<int>(seconds / frameTime + 0.5f);
  RunFrames(frames, frameTime);
}

void Runtime::SetPhysicsStep(std::function<void(float)> step) { S().physicsStep = std::move(step); }

// Hooks run in the order their names were first added; replacing one keeps its place.
void Runtime::AddEndOfFrameHook(std::string name, std::function<void()> hook) {
  AddNamedHook(S().endOfFrame, std::move(name), std::move(hook));
}

void Runtime::AddResetHook(std::string name, std::function<void()> hook) {
  AddNamedHook(S().reset, std::move(name), std::move(hook));
}

void Runtime::Reset() {
  World::Reset();
  Scheduler::Reset();
  MainThread::Clear();
  Time::Reset();
  Random::Seed(Random::kDefaultSeed);
  // Without this, leftover time could bring on an extra fixed step in the next run.
  S().fixedAccumulator = 0;
  // Module hooks run last, so they see the world, scheduler, clocks and random seed already reset.
  for (std::size_t i = 0; i < S().reset.size(); ++i) S().reset[i].hook();
}

}  // namespace platform
