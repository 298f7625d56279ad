#pragma once
// What the headless game prints about the city each second: the player car's speed and place.
#include <string>

namespace game {
// " speed=42 pos=(1.0,0.4,-20.5) score=12(drift) drift=0.051km jump=0.012km view=TPS" while the
// city runs with a player car (the open score, the distances banked this scene, the camera view
// and " paused"), else empty.
std::string CityStatusLine();
}  // namespace game
