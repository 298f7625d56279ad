#pragma once
// One advert unit's state machine: Idle → Loading → Loaded → Showing → Idle, or Loading → Idle on a
// failed load. Showing consumes the loaded advert. The script says how each next advert goes.
#include <deque>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"

namespace platform {

class AdUnit {
 public:
  AdUnit(AdUnitKind kind, std::string id) : kind_(kind), id_(std::move(id)) {}

  AdUnitKind kind() const { return kind_; }
  const std::string& id() const { return id_; }
  AdState state() const { return state_; }
  bool registered() const { return registered_; }
  void MarkRegistered() { registered_ = true; }

  void Script(ScriptedAd ad) { script_.push_back(std::move(ad)); }

  // Idle → Loading; takes the next scripted advert (a completed one when none is queued).
  std::optional<ScriptedAd> BeginLoad();
  // Loading → Loaded, or → Idle when the advert did not fill.
  void EndLoad();
  // Loaded → Showing; hands over the loaded advert.
  std::optional<ScriptedAd> BeginShow();
  // Showing → Idle.
  void EndShow();

 private:
  AdUnitKind kind_;
  std::string id_;
  AdState state_ = AdState::Idle;
  bool registered_ = false;
  std::deque<ScriptedAd> script_;
  std::optional<ScriptedAd> current_;
};

}  // namespace platform
