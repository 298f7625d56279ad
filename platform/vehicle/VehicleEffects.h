#pragma once
// What a car shows and sounds like, from its controller's state: the speed and rpm needles, the
// engine sound's pitch and volume, and the off-road and nitro effects. The game wires the objects;
// the controller hands over its state every step and every frame.
#include <string>

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/Ref.h"

namespace platform {

class AudioSource;
class GameObject;
class Transform;

struct VehicleEffects {
  float maxEngineSoundPitch = 1.5f;
  float maxEngineSoundVolume = 1;
  std::string skidMaterial;          // the skid-mark material's name, for the render layer
  Ref<GameObject> offroadParticles;  // shown while driving off-road
  Ref<GameObject> offroadSound;
  Ref<GameObject> nitroEffect;            // shown while nitro burns
  Ref<Transform> speedNeedle, rpmNeedle;  // turned about their local z
  Ref<AudioSource> engineSound;           // takes the engine sound's pitch and volume each frame
  float needleMaxSpeed = 280;             // km/h at the end of the dial
  float needleSweep = 270;                // degrees of the dial

  // The car's state they show.
  struct State {
    float speed = 0;  // km/h
    float rpm = 0, minRpm = 800, maxRpm = 7000;
    float pedal = 0;  // the pedal that drives: throttle forwards, brake in reverse
    bool engineRunning = true, offroad = false, boosting = false;
  };

  // Listed with the controller's own fields, under these names.
  void Fields(FieldVisitor& v);
  float EnginePitch(const State& car) const;
  float EngineVolume(const State& car) const;
  void ShowEffects(const State& car);  // off-road and nitro, each physics step
  void ShowGauges(const State& car);   // needles and engine sound, each frame
};

}  // namespace platform
