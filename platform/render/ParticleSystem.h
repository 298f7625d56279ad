#pragma once
// A particle effect's settings and play state. The null backend spawns no particles; the play
// state follows the scaled clock (a one-shot effect stops after its duration and lifetime).
// Its material sits on the ParticleSystemRenderer of the same object.
#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"

namespace platform {

class ParticleSystemRenderer final : public Renderer {
  COMPONENT(ParticleSystemRenderer)
};

class ParticleSystem final : public Component {
  COMPONENT(ParticleSystem)

 public:
  struct MainModule {
    float duration = 5;
    bool loop = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white;
    float gravityModifier = 0;
    float simulationSpeed = 1;
    bool playOnAwake = true;
    int maxParticles = 1000;
    void Fields(FieldVisitor& v);
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;
    float rateOverDistance = 0;
    void Fields(FieldVisitor& v);
  };
  struct VelocityOverLifetimeModule {
    bool enabled = false;
    float x = 0, y = 0, z = 0;
    float xMultiplier = 1, yMultiplier = 1, zMultiplier = 1;
    void Fields(FieldVisitor& v);
  };

  MainModule& main() { return main_; }
  EmissionModule& emission() { return emission_; }
  VelocityOverLifetimeModule& velocityOverLifetime() { return velocity_; }
  const MainModule& main() const { return main_; }
  const EmissionModule& emission() const { return emission_; }

  // Play, Stop and Pause also reach the particle systems below this one unless told not to.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true) {}

  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !isPlaying() && !paused_; }
  // Playing, emission on, and (for a one-shot) still within its duration.
  bool isEmitting() const;
  // Seconds into the current cycle.
  float time() const;

  Ref<ParticleSystemRenderer> renderer() const { return GetComponent<ParticleSystemRenderer>(); }

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  template <class F>
  void ForEach(bool withChildren, F f);
  void PlaySelf();
  void StopSelf();
  void PauseSelf();
  double elapsed() const;

  MainModule main_;
  EmissionModule emission_;
  VelocityOverLifetimeModule velocity_;
  bool playing_ = false;
  bool paused_ = false;
  double banked_ = 0;     // simulated seconds before the last resume
  double resumedAt_ = 0;  // scaled clock at the last resume
};

}  // namespace platform
