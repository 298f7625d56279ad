#pragma once
// The challenge rules that need no scene: the timer's text, online shares and levels, the speed
// label and the interstitial gates of the exits (the titles are each kind's, ChallengeKind.h).
#include <optional>
#include <string>

namespace game {

// "mm:ss:hh" of the time left; "00:00:00" at or below 0.
std::string TimerText(float seconds);
// An online reward shared by finishing place (1 the first): integer division.
int OnlineShare(int reward, int place);
// "<kind>Level" after a tenth win: 0 -> 1, 1 -> 2, 3 -> 0, any other value stays.
int NextOnlineLevel(int level);
// A dashboard slider's share of the target, 0..1; a target of 0 or less shows no progress (0,
// never the NaN or infinity of a division by it).
float ProgressShare(float points, float required);
// The speed-camera limit as shown: ceil(km/h x multiplier), a space and the unit.
std::string SpeedLabel(float requiredSpeed, float mileMultiplier, const std::string& unit);

// The interstitial gate of one way out of a challenge.
struct ExitGate {
  float threshold;          // seconds of noAdTime that must have passed (strictly more)
  const char* where;        // the analytics place text
  bool resetWhenNoneReady;  // noAdTime goes to 0 even when no interstitial was ready
};
inline constexpr ExitGate kRetryGate{60, "menuControllerRetyButton", false};
inline constexpr ExitGate kOnlineExitGate{60, "menuControllerRetyButtonOnline", false};
inline constexpr ExitGate kCancelGate{20, "menuControllerCancelEvent", false};
inline constexpr ExitGate kContinueGate{20, "menuControllerEventFinished", true};

// Runs the gate: unless adverts are removed and once noAdTime is past the threshold, asks the
// analytics for the request and shows an interstitial when one is ready. True when one showed.
bool RunExitGate(const ExitGate& gate);

}  // namespace game
