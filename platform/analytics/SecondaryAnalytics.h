#pragma once
// A further analytics service the game only initialises; it receives no events.
#include <memory>

#include "platform/analytics/AnalyticsJournal.h"

namespace platform {

class SecondaryAnalytics {
 public:
  explicit SecondaryAnalytics(std::shared_ptr<AnalyticsJournal> journal)
      : journal_(std::move(journal)) {}

  // Repeated calls are harmless: the first one is recorded.
  void Initialize();
  bool initialized() const { return initialized_; }

 private:
  std::shared_ptr<AnalyticsJournal> journal_;
  bool initialized_ = false;
};

}  // namespace platform
