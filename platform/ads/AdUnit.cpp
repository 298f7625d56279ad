/*
 * Guards each transition by the state it starts from, so a call out of turn changes nothing.
 */
#include "platform/ads/AdUnit.h"

namespace platform {

std::optional<ScriptedAd> AdUnit::BeginLoad() {
  if (state_ != AdState::Idle) return std::nullopt;
  ScriptedAd ad;
  // The script is consumed only by a load that really starts; an empty queue leaves the default,
  // completed advert.
  if (!script_.empty()) {
    ad = std::move(script_.front());
    script_.pop_front();
  }
  state_ = AdState::Loading;
  current_ = ad;
  return ad;
}

void AdUnit::EndLoad() {
  if (state_ != AdState::Loading) return;
  const bool filled = current_ && current_->outcome != AdOutcome::NoFill;
  state_ = filled ? AdState::Loaded : AdState::Idle;
  if (!filled) current_.reset();
}

std::optional<ScriptedAd> AdUnit::BeginShow() {
  if (state_ != AdState::Loaded) return std::nullopt;
  state_ = AdState::Showing;
  std::optional<ScriptedAd> ad = std::move(current_);
  // Moving from an optional leaves it engaged, so it is cleared explicitly.
  current_.reset();
  return ad;
}

void AdUnit::EndShow() {
  if (state_ == AdState::Showing) state_ = AdState::Idle;
}

}  // namespace platform
