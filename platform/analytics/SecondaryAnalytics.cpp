/*
 * Records one "initialize" entry per object, with a flag that stops repeats.
 */
#include "platform/analytics/SecondaryAnalytics.h"

namespace platform {

void SecondaryAnalytics::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  journal_->Append({AnalyticsServiceKind::Secondary, "initialize", {}});
}

}  // namespace platform
