#include "online/OnlineCarManager.h"

namespace game {

void OnlineCarManager::Awake() { Instance = Ref<OnlineCarManager>(this); }

void OnlineCarManager::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

void OnlineCarManager::GasInput(float input, bool pressed) {
  if (!mySerializer) return;
  mySerializer->throttle = input;
  mySerializer->throttlePressed = pressed;
}

void OnlineCarManager::SteerInput(float steerInput) {
  if (mySerializer) mySerializer->steering = steerInput;
}

void OnlineCarManager::BrakeInput(bool pressing) {
  if (mySerializer) mySerializer->brake = pressing;
}

void OnlineCarManager::HandBrakeInput(bool pressing) {
  if (mySerializer) mySerializer->handbrake = pressing;
}

void OnlineCarManager::NOSInput(bool pressing, float extraNos) {
  if (!mySerializer) return;
  mySerializer->nitro = pressing;
  mySerializer->extraNitro = extraNos;
}

}  // namespace game
