#pragma once
// The process-wide profile: the player's name (the online nickname), whether a cloud profile is
// connected, the cloud copies of the wallet and purchase flags, and the hooks through which the
// scenes ask for an upload or a restore. The cloud store itself is outside the game: it would call
// SetGetValues on connection and DeliverCopies when it has downloaded a profile.
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class CloudSaving : public Behaviour {
  COMPONENT(CloudSaving)
  DECLARE_METHODS()

 public:
  static inline Ref<CloudSaving> Instance;

  std::string username;  // "Player" + a number, made once per install
  bool cloudInitialised = false;
  bool connected = false;
  bool activated = false;
  int carsLenght = 0;  // written by the garage for the cloud store
  std::vector<std::string> carIDs;

  // Cloud copies; nothing in the game fills them.
  static inline int cash = 0, diamond = 0, premium = 0, removeAds = 0;
  static inline bool enabledCloud = false;  // restore automatically on connection
  static inline bool copiesDelivered = false;

  // The cloud store's connection hook.
  void SetGetValues();
  // Writes the cloud copies (once delivered) into the store and shows the career-loaded notice.
  void UpdatePlayerPrefs();
  // The upload hook: the upload belongs to the cloud store.
  void UpdateToCloud();

  static int GetPremium() { return premium; }
  static int GetRemoveAds() { return removeAds; }
  static int GetCash() { return cash; }
  static int GetDiamond() { return diamond; }
  // What a cloud store calls when it has downloaded a profile.
  static void DeliverCopies(int cashCopy, int diamondCopy, int premiumCopy, int removeAdsCopy);

  // "Player" followed by a number in [0, 999999), drawn afresh for each install.
  static std::string NewUsername();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
