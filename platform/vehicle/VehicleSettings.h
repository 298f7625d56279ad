#pragma once
// Settings shared by every car: the automatic-gear switch (off: gears change only through
// VehicleController::ChangeGear). Runtime::Reset puts them back.
namespace platform {

struct VehicleSettings {
  static inline bool automaticGear = true;
  static void Reset() { automaticGear = true; }
};

}  // namespace platform
