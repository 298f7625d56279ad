#pragma once
// The session of online play: matchmaking on the room service, the room's event kind, level and
// course variant, and the end of online play. One object kept across scene loads, reached through
// the static Instance. The room-service half is completed with the online subsystem; what is here
// is the state the other subsystems read and the way back out of online play.
#include "core/EventTypeOnline.h"
#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class OnlineSessionManager : public Behaviour {
  COMPONENT(OnlineSessionManager)
  DECLARE_METHODS()

 public:
  static inline Ref<OnlineSessionManager> Instance;

  EventTypeOnline eventTypeOnline = EventTypeOnline::FreeRoam;
  int eventLevel = 0;    // online level folder of the running event
  int eventInherit = 0;  // course variant of the running event
  bool gameStarted = false;
  bool isTimeEnd = false;
  bool connectServer = false;  // a connection is wanted
  bool connectedServer = false;
  bool onlyBot = true;  // only computer opponents fill the room
  float seatWaitSeconds = 0;

  // Stores the kind with its stored level and variant and asks for a connection.
  void StartGame(EventTypeOnline kind);
  // Ends online play: routines stopped, flags cleared, onlineMode off, the car list emptied and,
  // outside the garage, this object destroyed.
  void CancelMultiplayer();
  void DestroyOnlineObject();
  // The city scene's first call: without a wanted connection online play is cleared.
  void FreeroamLoaded();
  // The room master's event selection, received by every client.
  void RPCEventSelect();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
