/*
 * Plays scripted consent answers: Start checks the keys, Ask picks the outcome at once and posts
 * its delivery, and the events report it. Each step is journalled.
 */
#include "platform/ads/ConsentService.h"

#include "platform/app/Log.h"
#include "platform/runtime/MainThread.h"

namespace platform {

std::string_view Name(ConsentAnswer answer) { return EnumNameOr(answer, "NoAnswer"); }

bool GivesConsent(ConsentAnswer answer) {
  return answer == ConsentAnswer::FullApproval || answer == ConsentAnswer::PartialApproval ||
         answer == ConsentAnswer::SaleAllowed;
}

void ConsentService::Start(std::string_view firstAssetKey, std::string_view secondAssetKey) {
  // Starting again re-evaluates the keys, so a later call with a missing key stops the service.
  started_ = !firstAssetKey.empty() && !secondAssetKey.empty();
  if (!started_) Log::Warning("consent: cannot start without both asset keys");
  journal_.push_back({ConsentStep::Started, started_ ? "ok" : "missing key"});
}

void ConsentService::Ask() {
  journal_.push_back({ConsentStep::Asked, {}});
  ScriptedConsent next;
  // An unstarted service fails without using up a scripted answer.
  if (!started_) {
    next.error = "consent service not started";
  } else if (!script_.empty()) {
    next = std::move(script_.front());
    script_.pop_front();
  }
  std::weak_ptr<int> alive = alive_;
  MainThread::Post(
      [this, alive, next = std::move(next)] {
        // The service may be gone by the time this runs, so the check precedes any member access.
        if (alive.expired()) return;
        // An error leaves the previous consent string in place.
        if (next.error) {
          journal_.push_back({ConsentStep::Failed, *next.error});
          askError.Raise(ConsentError{*next.error});
          return;
        }
        // Stored before the event, so a handler reads the new string.
        consentString_ = next.consentString;
        journal_.push_back({ConsentStep::Answered, std::string(Name(next.answer))});
        askComplete.Raise(next.answer);
      },
      next.frames);
}

void ConsentService::StartAdvertModule() {
  advertModuleStarted_ = true;
  journal_.push_back({ConsentStep::AdvertModuleStarted, {}});
}

}  // namespace platform
