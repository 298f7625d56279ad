#pragma once
// The challenge kinds the city runs, one file each (the file named beside its maker), and their
// registration. A new kind is a new file with its ChallengeKind, a maker declared here and one
// line in RegisterChallengeKinds, plus its content (starters, courses, panels).
#include <memory>

#include "challenges/ChallengeKind.h"

namespace game {

// Registers every kind, in the order the city places their starters (called by
// RegisterDrivingComponents).
void RegisterChallengeKinds();

std::unique_ptr<ChallengeKind> MakeTimeTrialKind();     // MenuControllerChallengeTimeTrial.cpp
std::unique_ptr<ChallengeKind> MakeParkourKind();       // MenuControllerParkour.cpp
std::unique_ptr<ChallengeKind> MakeSpeedCameraKind();   // MenuControllerSpeedCamera.cpp
std::unique_ptr<ChallengeKind> MakeDriftExtremeKind();  // MenuControllerDriftExtreme.cpp
std::unique_ptr<ChallengeKind> MakeJumpXKind();         // MenuControllerSpeedCamera.cpp
std::unique_ptr<ChallengeKind> MakeStreetShowKind();    // MenuControllerStreetShow.cpp
std::unique_ptr<ChallengeKind> MakeDragRaceKind();      // MenuControllerDrag.cpp
std::unique_ptr<ChallengeKind> MakeFreeMoneyKind();     // FreeMoneyKind.cpp

}  // namespace game
