// The car's online component and its property table: writing the owner's, sending it once and
// reading the one a copy receives.
#include "core/CloudSaving.h"
#include "core/TheManager.h"
#include "online/TheManagerOnline.h"
#include "platform/app/Log.h"
#include "platform/rooms/NetworkView.h"

namespace game {

using platform::rooms::Table;
using platform::rooms::Value;

platform::rooms::Table TheManagerOnline::GetPlayerProperties() const {
  const std::string userName = CloudSaving::Instance ? CloudSaving::Instance->username : "";
  return CarPropertyTable::Write(
      CarPropertyTable::FromStoredRecord(TheManager::currentCarID, userName));
}

void TheManagerOnline::SendProperties(const Table& userProperties) {
  if (!_networkView ||
      !_networkView->Call("RPCProperties", platform::rooms::CallTarget::BufferedOthers,
                          {Value(userProperties)}))
    Log::Warning("RPCProperties could not be sent for " + gameObject().name());
}

void TheManagerOnline::RPCProperties(const Table& userProperties) {
  SetCarProperties(userProperties);
}

void TheManagerOnline::GetCarValues(const Table& customProperties) {
  CarPropertyTable::Read(customProperties, *this);
}

}  // namespace game
