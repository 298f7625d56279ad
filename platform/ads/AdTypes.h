#pragma once
// The advert service's vocabulary: unit kinds, per-unit states, scripted outcomes, requests,
// rewards and the journal the local service keeps.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/EnumNames.h"

namespace platform {

enum class AdUnitKind { Interstitial, Rewarded };

enum class AdState { Idle, Loading, Loaded, Showing };

// How the next advert of a unit goes: NoFill fails its load; the others load and then play out
// to the end, are closed early, or fail to play.
enum class AdOutcome { Completed, Skipped, FailedToPlay, NoFill };

struct ScriptedAd {
  AdOutcome outcome = AdOutcome::Completed;
  int loadFrames = 1;  // request → loaded / failed to load
  int showFrames = 2;  // shown → reward and close
  std::string error;   // error text for NoFill and FailedToPlay (a default when empty)
};

struct AdRequestOptions {
  std::string keywords;
  std::string userDataKeywords;
  std::map<std::string, std::string> mediationSettings;
  std::optional<double> latitude;
  std::optional<double> longitude;
  std::string customerId;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

struct ImpressionData {
  std::string adUnitId;
  std::string adFormat;  // "INTER" or "REWARDED"
  double revenue = 0.0;
};

// The local service's own set-up: which unit id serves which kind, and what a rewarded video pays.
struct AdServiceSettings {
  std::string interstitialUnitId;
  std::string rewardedUnitId;
  AdReward reward{"Reward", 1};
};

enum class AdEvent {
  Requested,
  RequestIgnored,  // already loading, loaded or showing
  Loaded,
  FailedToLoad,
  ShowRequested,
  FailedToPlay,
  Shown,
  Impression,
  RewardReceived,
  Closed,  // interstitial dismissed, rewarded video closed
  ConsentGranted,
  ConsentRevoked,
};

// Journal entries name the unit by kind, never by id.
struct AdRecord {
  std::optional<AdUnitKind> unit;
  AdEvent event;
  std::string detail;  // keywords of a request, error text, reward label
};

std::string_view Name(AdUnitKind kind);
std::string_view Name(AdState state);
std::string_view Name(AdOutcome outcome);
std::string_view Name(AdEvent event);

}  // namespace platform

ENUM_NAMES(platform::AdUnitKind, {platform::AdUnitKind::Interstitial, "Interstitial"},
           {platform::AdUnitKind::Rewarded, "Rewarded"})
ENUM_NAMES(platform::AdState, {platform::AdState::Idle, "Idle"},
           {platform::AdState::Loading, "Loading"}, {platform::AdState::Loaded, "Loaded"},
           {platform::AdState::Showing, "Showing"})
ENUM_NAMES(platform::AdOutcome, {platform::AdOutcome::Completed, "Completed"},
           {platform::AdOutcome::Skipped, "Skipped"},
           {platform::AdOutcome::FailedToPlay, "FailedToPlay"},
           {platform::AdOutcome::NoFill, "NoFill"})
ENUM_NAMES(platform::AdEvent, {platform::AdEvent::Requested, "Requested"},
           {platform::AdEvent::RequestIgnored, "RequestIgnored"},
           {platform::AdEvent::Loaded, "Loaded"}, {platform::AdEvent::FailedToLoad, "FailedToLoad"},
           {platform::AdEvent::ShowRequested, "ShowRequested"},
           {platform::AdEvent::FailedToPlay, "FailedToPlay"}, {platform::AdEvent::Shown, "Shown"},
           {platform::AdEvent::Impression, "Impression"},
           {platform::AdEvent::RewardReceived, "RewardReceived"},
           {platform::AdEvent::Closed, "Closed"},
           {platform::AdEvent::ConsentGranted, "ConsentGranted"},
           {platform::AdEvent::ConsentRevoked, "ConsentRevoked"})
