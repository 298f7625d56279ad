#pragma once
// The four analytics services over one shared journal, as the game uses them together.
#include <memory>

#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/AttributionService.h"
#include "platform/analytics/CustomEvents.h"
#include "platform/analytics/EventLogger.h"
#include "platform/analytics/SecondaryAnalytics.h"

namespace platform {

struct AnalyticsServices {
  std::shared_ptr<AnalyticsJournal> journal = std::make_shared<AnalyticsJournal>();
  EventLogger logger{journal};
  CustomEvents customEvents{journal};
  AttributionService attribution{journal};
  SecondaryAnalytics secondary{journal};
};

}  // namespace platform
