#pragma once
// The install-attribution service: initialised with a developer key and an application id,
// started, then sent events with a map of texts. The key and id are used only to check that they
// are there: neither is kept, logged or written to the journal.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsJournal.h"

namespace platform {

class AttributionService {
 public:
  explicit AttributionService(std::shared_ptr<AnalyticsJournal> journal)
      : journal_(std::move(journal)) {}

  // False when the key or the id is empty.
  bool Init(std::string_view devKey, std::string_view appId);
  void Start();
  // Handed over whether or not the service was started, as the real one queues them.
  void SendEvent(std::string_view name, const std::map<std::string, std::string>& values = {});

  bool initialized() const { return initialized_; }
  bool started() const { return started_; }

 private:
  std::shared_ptr<AnalyticsJournal> journal_;
  bool initialized_ = false;
  bool started_ = false;
};

}  // namespace platform
