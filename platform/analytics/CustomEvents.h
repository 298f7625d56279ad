#pragma once
// The runtime's own custom-event analytics: an event name with a map of values.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsJournal.h"

namespace platform {

class CustomEvents {
 public:
  explicit CustomEvents(std::shared_ptr<AnalyticsJournal> journal) : journal_(std::move(journal)) {}

  // False for an empty name (nothing is recorded).
  bool CustomEvent(std::string_view name, const std::map<std::string, AnalyticsValue>& values = {});

 private:
  std::shared_ptr<AnalyticsJournal> journal_;
};

}  // namespace platform
