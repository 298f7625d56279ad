#pragma once
// The local consent-management service: started with two asset keys, asked once per garage start,
// it answers on the main thread in a later frame with an answer kind (and keeps a consent string)
// or with an error. Answers are scripted; the keys are kept only as "present" and never logged.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ServiceEvent.h"
#include "platform/text/EnumNames.h"

namespace platform {

enum class ConsentAnswer {
  FullApproval,
  PartialApproval,
  Refusal,
  SaleAllowed,
  SaleDenied,
  NoAnswer
};

std::string_view Name(ConsentAnswer answer);
// Refusal, SaleDenied and NoAnswer withhold consent; the others give it.
bool GivesConsent(ConsentAnswer answer);

struct ConsentError {
  std::string message;
  const std::string& ToString() const { return message; }
};

// What the next Ask ends with: an answer and the consent string it leaves, or an error.
struct ScriptedConsent {
  ConsentAnswer answer = ConsentAnswer::FullApproval;
  std::string consentString = "local-consent-string";
  std::optional<std::string> error;
  int frames = 1;
};

enum class ConsentStep { Started, Asked, Answered, Failed, AdvertModuleStarted };

struct ConsentRecord {
  ConsentStep step;
  std::string detail;  // answer name or error text
};

class ConsentService {
 public:
  ConsentService() = default;
  ConsentService(const ConsentService&) = delete;
  ConsentService& operator=(const ConsentService&) = delete;

  // Both keys are needed; a missing one leaves the service unstarted and every Ask fails.
  void Start(std::string_view firstAssetKey, std::string_view secondAssetKey);
  bool started() const { return started_; }
  void Ask();
  // The consent string left by the last answer (empty before any).
  const std::string& ConsentString() const { return consentString_; }
  void StartAdvertModule();
  bool advertModuleStarted() const { return advertModuleStarted_; }

  ServiceEvent<ConsentAnswer> askComplete;
  ServiceEvent<const ConsentError&> askError;

  // The local service's controls. With nothing scripted, Ask answers FullApproval.
  void Script(ScriptedConsent next) { script_.push_back(std::move(next)); }
  const std::vector<ConsentRecord>& Journal() const { return journal_; }

 private:
  bool started_ = false;
  bool advertModuleStarted_ = false;
  std::string consentString_;
  std::deque<ScriptedConsent> script_;
  std::vector<ConsentRecord> journal_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform

ENUM_NAMES(platform::ConsentAnswer, {platform::ConsentAnswer::FullApproval, "FullApproval"},
           {platform::ConsentAnswer::PartialApproval, "PartialApproval"},
           {platform::ConsentAnswer::Refusal, "Refusal"},
           {platform::ConsentAnswer::SaleAllowed, "SaleAllowed"},
           {platform::ConsentAnswer::SaleDenied, "SaleDenied"},
           {platform::ConsentAnswer::NoAnswer, "NoAnswer"})
