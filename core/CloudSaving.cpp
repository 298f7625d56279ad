/*
 * Keeps the player's name and moves cloud copies of the wallet and purchase flags into the local
 * store. Awake claims the shared instance and settles the name. A cloud store calls DeliverCopies,
 * which fills the statics, and UpdatePlayerPrefs then writes them out; SetGetValues runs that step
 * itself on a first connection when enabledCloud is set. The statics outlive any one component, so
 * a reset hook clears them.
 */
#include "core/CloudSaving.h"

#include <random>

#include "core/CareerHooks.h"
#include "core/PersistentInstance.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Methods.h"

namespace game {

DEFINE_METHODS(CloudSaving, Behaviour, {"SetGetValues", Method(&CloudSaving::SetGetValues)},
               {"UpdatePlayerPrefs", Method(&CloudSaving::UpdatePlayerPrefs)},
               {"UpdateToCloud", Method(&CloudSaving::UpdateToCloud)})

namespace {
// The statics belong to the process; tests start each run clean.
const bool kResetHook = [] {
  Runtime::AddResetHook("CloudSaving", [] {
    CloudSaving::Instance = nullptr;
    CloudSaving::cash = CloudSaving::diamond = CloudSaving::premium = CloudSaving::removeAds = 0;
    CloudSaving::enabledCloud = false;
    CloudSaving::copiesDelivered = false;
  });
  return true;
}();
}  // namespace

// The number comes from the device, not from the game's seeded stream: that stream starts the
// same on every launch, which would give every new install the same name.
std::string CloudSaving::NewUsername() {
  std::random_device device;
  // Both ends of the distribution are included, so names run from Player0 to Player999998.
  std::uniform_int_distribution<int> number(0, 999998);
  return "Player" + std::to_string(number(device));
}

void CloudSaving::DeliverCopies(int cashCopy, int diamondCopy, int premiumCopy, int removeAdsCopy) {
  cash = cashCopy;
  diamond = diamondCopy;
  premium = premiumCopy;
  removeAds = removeAdsCopy;
  copiesDelivered = true;
}

void CloudSaving::Awake() {
  (void)kResetHook;
  ClaimPersistentInstance(Instance, *this);  // a duplicate removes its own object
  if (Saved::Has(keys::CurrentCloudUser)) {
    username = Saved::Get(keys::CurrentCloudUser);
  } else {
    username = NewUsername();
    Saved::Set(keys::CurrentCloudUser, username);
  }
}

void CloudSaving::Start() { activated = true; }

void CloudSaving::SetGetValues() {
  Log::Debug("CloudTest SetGetValues");
  Log::Debug(std::string("CloudTest enabledCloud ") + (enabledCloud ? "True" : "False"));
  cloudInitialised = connected = true;
  // The stored flag marks the first connection: once it is 1, later calls skip the automatic
  // restore.
  if (Saved::Get(keys::CloudEnabled) != 1) {
    Saved::Set(keys::CloudEnabled, 1);
    if (enabledCloud) UpdatePlayerPrefs();
  }
  if (TheManager::menu) {
    if (CareerHooks::careerWillBeSaved) CareerHooks::careerWillBeSaved();
  }
}

void CloudSaving::UpdatePlayerPrefs() {
  Log::Debug("CloudTest UpdatePlayerPrefs ");
  // Without this check the copies' initial zeros would overwrite the player's stored cash,
  // diamonds and purchase flags.
  if (copiesDelivered) {
    Saved::Set(keys::Cash, cash);
    Saved::Set(keys::Diamond, diamond);
    Saved::Set(keys::Premium, premium);
    Saved::Set(keys::RemoveAds, removeAds);
  }
  const auto& notice = TheManager::menu ? CareerHooks::careerLoaded : CareerHooks::cityCareerLoaded;
  // An unset hook is skipped, because calling an empty std::function throws.
  if (notice) notice();
}

void CloudSaving::UpdateToCloud() {}

}  // namespace game
