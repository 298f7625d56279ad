/*
 * Gives the advert enums their text for logs and the journal, each lookup passing a fallback name.
 */
#include "platform/ads/AdTypes.h"

namespace platform {

std::string_view Name(AdUnitKind kind) { return EnumNameOr(kind, "Rewarded"); }

std::string_view Name(AdState state) { return EnumNameOr(state, "Idle"); }

std::string_view Name(AdOutcome outcome) { return EnumNameOr(outcome, "Completed"); }

std::string_view Name(AdEvent event) { return EnumNameOr(event, "Requested"); }

}  // namespace platform
