/*
 * Checks a custom event's name, then copies its values into a record for the shared journal, in
 * key order because they come from a std::map.
 */
#include "platform/analytics/CustomEvents.h"

#include "platform/app/Log.h"

namespace platform {

bool CustomEvents::CustomEvent(std::string_view name,
                               const std::map<std::string, AnalyticsValue>& values) {
  if (name.empty()) {
    Log::Warning("analytics: custom event without a name dropped");
    return false;
  }
  AnalyticsRecord record{AnalyticsServiceKind::CustomEvents, std::string(name), {}};
  for (const auto& [key, value] : values) record.params.emplace_back(key, value);
  journal_->Append(std::move(record));
  return true;
}

}  // namespace platform
