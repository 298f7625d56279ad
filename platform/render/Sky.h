#pragma once
// The sky: an hour of the day (0..24) that the game sets and reads, and whether it is day or
// night. With a day length the hour runs on with the scaled clock.
#include "platform/scene/Component.h"

namespace platform {

class Sky final : public Behaviour {
  COMPONENT(Sky)

 public:
  float hour() const { return hour_; }
  // Wrapped into [0, 24).
  void set_hour(float hour);

  float sunriseHour = 6;
  float sunsetHour = 18;
  // Real minutes for a whole day; 0 keeps the hour where it is set.
  float dayLengthMinutes = 0;

  bool isDay() const { return hour_ >= sunriseHour && hour_ < sunsetHour; }
  bool isNight() const { return !isDay(); }

  void Update() override;
  void Fields(FieldVisitor& v) override;

 private:
  float hour_ = 12;
};

}  // namespace platform
