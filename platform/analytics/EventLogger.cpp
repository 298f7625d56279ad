/*
 * Passes events to the shared journal while collection is on, with parameters in the caller's
 * order and repeated names kept.
 */
#include "platform/analytics/EventLogger.h"

namespace platform {

void EventLogger::SetCollectionEnabled(bool enabled) {
  enabled_ = enabled;
  // Recorded even when switching off, as this does not go through the check in LogEvent.
  journal_->Append({AnalyticsServiceKind::EventLogger, "collection", {{"enabled", enabled}}});
}

void EventLogger::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
  if (!enabled_) return;
  AnalyticsRecord record{AnalyticsServiceKind::EventLogger, std::string(name), {}};
  for (const EventParameter& p : parameters)
    record.params.emplace_back(
        p.name, std::visit([](const auto& v) { return AnalyticsValue(v); }, p.value));
  journal_->Append(std::move(record));
}

}  // namespace platform
