#pragma once
// A fresh game for a benchmark, as at launch: the runtime reset, the log quiet, the store in
// memory, the game's state cleared and the car and driving components registered.
#include "core/CarComponents.h"
#include "core/TheManager.h"
#include "driving/DrivingComponents.h"
#include "platform/app/Log.h"
#include "platform/modules/PlatformComponents.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Runtime.h"

namespace bench {

inline void FreshGame() {
  platform::Runtime::Reset();
  platform::Log::SetEcho(false);
  platform::Prefs::UseMemory();
  game::TheManager::ResetForTests();
  platform::RegisterPlatformComponents();
  game::RegisterCarComponents();
  game::RegisterDrivingComponents();
}

}  // namespace bench
