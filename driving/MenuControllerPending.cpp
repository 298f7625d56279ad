// Operations of the city controller that later work builds. Each exists under its name, so scene
// data and callers bind to it today, and logs one line when called. A name moves out of
// MC_PENDING_METHODS into its concern's file when it is built.
#include "driving/MenuController.h"
#include "platform/app/Log.h"

namespace game {

#define MC_PENDING_DEFINE(name) \
  void MenuController::name() { Log::Debug("MenuController." #name " is not built yet"); }
MC_PENDING_METHODS(MC_PENDING_DEFINE)
#undef MC_PENDING_DEFINE

}  // namespace game
