#include "platform/ads/AdTypes.h"

namespace platform {

std::string_view Name(AdUnitKind kind) {
  return kind == AdUnitKind::Interstitial ? "Interstitial" : "Rewarded";
}

std::string_view Name(AdState state) {
  switch (state) {
    case AdState::Idle:
      return "Idle";
    case AdState::Loading:
      return "Loading";
    case AdState::Loaded:
      return "Loaded";
    case AdState::Showing:
      return "Showing";
  }
  return "Idle";
}

std::string_view Name(AdOutcome outcome) {
  switch (outcome) {
    case AdOutcome::Completed:
      return "Completed";
    case AdOutcome::Skipped:
      return "Skipped";
    case AdOutcome::FailedToPlay:
      return "FailedToPlay";
    case AdOutcome::NoFill:
      return "NoFill";
  }
  return "Completed";
}

std::string_view Name(AdEvent event) {
  switch (event) {
    case AdEvent::Requested:
      return "Requested";
    case AdEvent::RequestIgnored:
      return "RequestIgnored";
    case AdEvent::Loaded:
      return "Loaded";
    case AdEvent::FailedToLoad:
      return "FailedToLoad";
    case AdEvent::ShowRequested:
      return "ShowRequested";
    case AdEvent::FailedToPlay:
      return "FailedToPlay";
    case AdEvent::Shown:
      return "Shown";
    case AdEvent::Impression:
      return "Impression";
    case AdEvent::RewardReceived:
      return "RewardReceived";
    case AdEvent::Closed:
      return "Closed";
    case AdEvent::ConsentGranted:
      return "ConsentGranted";
    case AdEvent::ConsentRevoked:
      return "ConsentRevoked";
  }
  return "Requested";
}

}  // namespace platform
