#pragma once
// The rules of the drift challenge's dashboard, the drag race's shift rating and the speed
// camera's figures, apart from any scene.
#include <string>

namespace game {

// The rating of an up-shift by the shift bar's fill (engine rpm / maximum rpm).
enum class ShiftRating { Early, Good, Perfect, Late };
ShiftRating RateShift(float fill);
const char* ShiftRatingText(ShiftRating rating);

// The speed-camera panels' figures, in the player's unit (km/h x multiplier), format "#"
// (plain digits, empty for 0): the captured speed rounded up, the limit rounded to the nearest
// (halves to even), the too-slow speed rounded down.
std::string CapturedSpeedText(float speed, float mileMultiplier);
std::string RequiredSpeedText(float requiredSpeed, float mileMultiplier);
std::string TooSlowSpeedText(float speed, float mileMultiplier);

// Below this speed (km/h) a camera or a ramp takes no notice of the car.
inline constexpr float kSlowestNoticedSpeed = 30;

}  // namespace game
