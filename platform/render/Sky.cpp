/*
 * Advances an hour of day with game time and wraps it at 24.
 */
#include "platform/render/Sky.h"

#include <cmath>

#include "platform/runtime/Time.h"
#include "platform/scene/FieldVisitor.h"

namespace platform {

void Sky::set_hour(float hour) {
  if (!std::isfinite(hour)) return;
  hour_ = std::fmod(hour, 24.0f);
  // fmod keeps the sign: -1 becomes 23, while 25 is already 1.
  if (hour_ < 0) hour_ += 24.0f;
}

void Sky::Update() {
  // A 10-minute day moves 0.04 hours per second; zero or less stops the clock.
  if (dayLengthMinutes > 0)
    set_hour(hour_ + Time::deltaTime() * 24.0f / (dayLengthMinutes * 60.0f));
}

void Sky::Fields(FieldVisitor& v) {
  Field(v, "hour", hour_);
  Field(v, "sunriseHour", sunriseHour);
  Field(v, "sunsetHour", sunsetHour);
  Field(v, "dayLengthMinutes", dayLengthMinutes);
}

}  // namespace platform
