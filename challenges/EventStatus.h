#pragma once
// The completion statistic of the city's challenges: starters per kind counted in the resource
// folders, completed levels summed from the stored level keys, and the shares (0..1).
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class EventStatus : public Behaviour {
  COMPONENT(EventStatus)

 public:
  static inline Ref<EventStatus> Instance;

  int driftEventCount = 0, parkourEventCount = 0, speedCameraEventCount = 0,
      timeTrialEventCount = 0, jumpXEventCount = 0, streetShowEventCount = 0, totalEventCount = 0;
  int driftEventCompletedCount = 0, parkourEventCompletedCount = 0,
      speedCameraEventCompletedCount = 0, timeTrialEventCompletedCount = 0,
      jumpXEventCompletedCount = 0, streetShowEventCompletedCount = 0, totalEventCompletedCount = 0;
  float driftEventCompletedPercentage = 0, parkourEventCompletedPercentage = 0,
        speedCameraEventCompletedPercentage = 0, timeTrialEventCompletedPercentage = 0,
        jumpXEventCompletedPercentage = 0, streetShowEventCompletedPercentage = 0,
        totalEventCompletedPercentage = 0;

  // One index n counts both the level folder n and the level key of event number n, for
  // n = 0..5 offline (0..3 online).
  void GetEventsStatus();
  // completed / count clamped to 0..1; 0 for a count of 0.
  static float Share(int completed, int count);
  // The live statistic's total share; 0 in a scene that carries none.
  static float CompletedShare() { return Instance ? Instance->totalEventCompletedPercentage : 0; }

 protected:
  void Awake() override {
    if (!Instance) Instance = Ref<EventStatus>(this);
  }
  void Start() override { GetEventsStatus(); }
};

}  // namespace game
