#include "online/TheManagerOnline.h"

namespace game {

void TheManagerOnline::Awake() { CacheCar(); }

// The room service carries the call to the other clients once it is connected here.
void TheManagerOnline::SendComplete() { completeSent = true; }

}  // namespace game
