#pragma once
// The event logger: events with an ordered list of named parameters, each text or a 64-bit
// integer. While collection is off, events are dropped.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/analytics/AnalyticsJournal.h"

namespace platform {

class EventLogger {
 public:
  explicit EventLogger(std::shared_ptr<AnalyticsJournal> journal) : journal_(std::move(journal)) {}

  void SetCollectionEnabled(bool enabled);
  bool collectionEnabled() const { return enabled_; }
  void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters = {});

 private:
  std::shared_ptr<AnalyticsJournal> journal_;
  bool enabled_ = true;
};

}  // namespace platform
