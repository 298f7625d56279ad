/*
 * Keeps the play state of a particle effect as a clock rather than as particles. Simulated seconds
 * are a banked amount plus the scaled time since the last resume, and the state queries are worked
 * out from that when asked, so nothing has to run each frame. Play, Stop and Pause go through one
 * helper that applies the matching single-system step to this system or to those found from its
 * object down.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/runtime/Time.h"
#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"

namespace platform {

void ParticleSystem::MainModule::Fields(FieldVisitor& v) {
  Field(v, "duration", duration);
  Field(v, "loop", loop);
  Field(v, "startLifetime", startLifetime);
  Field(v, "startSpeed", startSpeed);
  Field(v, "startSize", startSize);
  Field(v, "startColor", startColor);
  Field(v, "gravityModifier", gravityModifier);
  Field(v, "simulationSpeed", simulationSpeed);
  Field(v, "playOnAwake", playOnAwake);
  Field(v, "maxParticles", maxParticles);
}

void ParticleSystem::EmissionModule::Fields(FieldVisitor& v) {
  Field(v, "enabled", enabled);
  Field(v, "rateOverTime", rateOverTime);
  Field(v, "rateOverDistance", rateOverDistance);
}

void ParticleSystem::VelocityOverLifetimeModule::Fields(FieldVisitor& v) {
  Field(v, "enabled", enabled);
  Field(v, "x", x);
  Field(v, "y", y);
  Field(v, "z", z);
  Field(v, "xMultiplier", xMultiplier);
  Field(v, "yMultiplier", yMultiplier);
  Field(v, "zMultiplier", zMultiplier);
}

void ParticleSystem::Fields(FieldVisitor& v) {
  Field(v, "main", main_);
  Field(v, "emission", emission_);
  Field(v, "velocityOverLifetime", velocity_);
}

void ParticleSystem::Awake() {
  // Starts this system alone; systems on child objects go by their own playOnAwake.
  if (main_.playOnAwake) PlaySelf();
}

// f is a pointer to one of the private ...Self methods, so the choice of targets is written once.
template <class F>
void ParticleSystem::ForEach(bool withChildren, F f) {
  if (!withChildren) {
    (this->*f)();
    return;
  }
  for (const Ref<ParticleSystem>& ps : gameObject().GetComponentsInChildren<ParticleSystem>(true))
    if (ps) (ps.get()->*f)();
}

void ParticleSystem::Play(bool withChildren) { ForEach(withChildren, &ParticleSystem::PlaySelf); }
void ParticleSystem::Stop(bool withChildren) { ForEach(withChildren, &ParticleSystem::StopSelf); }
void ParticleSystem::Pause(bool withChildren) { ForEach(withChildren, &ParticleSystem::PauseSelf); }

void ParticleSystem::PlaySelf() {
  if (playing_ && !paused_) return;
  // Resuming from a pause keeps the banked seconds; a fresh start begins at zero.
  if (!playing_) banked_ = 0;
  playing_ = true;
  paused_ = false;
  resumedAt_ = Time::time();
}

void ParticleSystem::StopSelf() {
  playing_ = false;
  paused_ = false;
  banked_ = 0;
}

void ParticleSystem::PauseSelf() {
  if (!playing_ || paused_) return;
  // Must run before paused_ is set, since elapsed() returns the old banked_ once paused.
  banked_ = elapsed();
  paused_ = true;
}

double ParticleSystem::elapsed() const {
  if (!playing_ || paused_) return banked_;
  // At speed 2, playing from clock 10 to a pause at 13 banks 6 seconds; resumed at 20, the value
  // at 21 is 6 + 2 = 8.
  return banked_ + (Time::time() - resumedAt_) * main_.simulationSpeed;
}

bool ParticleSystem::isPlaying() const {
  if (!playing_ || paused_) return false;
  // A one-shot effect lives until its last particle, emitted at the end of its duration, dies.
  return main_.loop || elapsed() < main_.duration + main_.startLifetime;
}

bool ParticleSystem::isEmitting() const {
  // With duration 2 and lifetime 3, a one-shot emits until 2 and counts as playing until 5.
  return isPlaying() && emission_.enabled && (main_.loop || elapsed() < main_.duration);
}

float ParticleSystem::time() const {
  double t = elapsed();
  // Also keeps fmod from dividing by zero, which would give NaN. With duration 5 and 12 seconds
  // elapsed, a loop reports 2 and a one-shot 5.
  if (main_.duration <= 0) return 0;
  return static_cast<float>(main_.loop ? std::fmod(t, double(main_.duration))
                                       : std::min(t, double(main_.duration)));
}

}  // namespace platform
