/*
 * Builds one object per challenge kind and passes its ownership to the registry; the order of the
 * calls is the order of registration.
 */
#include "driving/ChallengeKinds.h"

namespace game {

void RegisterChallengeKinds() {
  RegisterChallengeKind(MakeTimeTrialKind());
  RegisterChallengeKind(MakeParkourKind());
  RegisterChallengeKind(MakeSpeedCameraKind());
  RegisterChallengeKind(MakeDriftExtremeKind());
  RegisterChallengeKind(MakeJumpXKind());
  RegisterChallengeKind(MakeStreetShowKind());
  RegisterChallengeKind(MakeDragRaceKind());
  RegisterChallengeKind(MakeFreeMoneyKind());
}

}  // namespace game
