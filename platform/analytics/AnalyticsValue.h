#pragma once
// Values the analytics services take. The event logger's parameters are text or a 64-bit integer,
// kept in the order given; the runtime's custom events also take reals and flags. An integer
// stays an integer all the way to the journal file.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/text/EnumNames.h"

namespace platform {

using ParameterValue = std::variant<std::string, std::int64_t>;

struct EventParameter {
  std::string name;
  ParameterValue value;
};

using AnalyticsValue = std::variant<std::string, std::int64_t, double, bool>;

enum class AnalyticsServiceKind { EventLogger, CustomEvents, Attribution, Secondary };

std::string_view Name(AnalyticsServiceKind service);

struct AnalyticsRecord {
  AnalyticsServiceKind service;
  std::string event;
  std::vector<std::pair<std::string, AnalyticsValue>> params;  // in the order sent
};

}  // namespace platform

ENUM_NAMES(platform::AnalyticsServiceKind,
           {platform::AnalyticsServiceKind::EventLogger, "eventLogger"},
           {platform::AnalyticsServiceKind::CustomEvents, "customEvents"},
           {platform::AnalyticsServiceKind::Attribution, "attribution"},
           {platform::AnalyticsServiceKind::Secondary, "secondary"})
