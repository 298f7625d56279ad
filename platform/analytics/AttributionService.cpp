/*
 * Records the set-up, start and events of install attribution in the shared journal; Start and
 * SendEvent do not check that Init came first.
 */
#include "platform/analytics/AttributionService.h"

#include "platform/app/Log.h"

namespace platform {

bool AttributionService::Init(std::string_view devKey, std::string_view appId) {
  // Worked out anew on each call, so a later Init with an empty argument turns it back to false;
  // either outcome is recorded.
  initialized_ = !devKey.empty() && !appId.empty();
  if (!initialized_)
    Log::Warning("analytics: attribution needs a developer key and an application id");
  journal_->Append({AnalyticsServiceKind::Attribution, "init", {{"ok", initialized_}}});
  return initialized_;
}

void AttributionService::Start() {
  started_ = true;
  journal_->Append({AnalyticsServiceKind::Attribution, "start", {}});
}

void AttributionService::SendEvent(std::string_view name,
                                   const std::map<std::string, std::string>& values) {
  AnalyticsRecord record{AnalyticsServiceKind::Attribution, std::string(name), {}};
  // The map yields its keys sorted, so parameters go out in key order.
  for (const auto& [key, value] : values) record.params.emplace_back(key, value);
  journal_->Append(std::move(record));
}

}  // namespace platform
