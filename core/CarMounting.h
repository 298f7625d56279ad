#pragma once
// Mounting steps shared by the player car builder and the online car builder, each acting on the
// car it is given: wheels on the four anchors, the LED underglow, nitro flames, the head-light and
// the suspension dampers.
#include <string>
#include <vector>

#include "core/CarKeeper.h"
#include "core/Prelude.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Material;
class ParticleSystem;
class VehicleController;
}  // namespace platform

namespace game::CarMounting {

// How a wheel on a right-hand anchor (1 and 3) is turned 180 degrees about y: from the anchor's
// own rotation, or from none.
enum class WheelTurn { FromAnchor, FromWorld };

// One copy of `prefab` on each anchor, at the anchor's world position and under it, at `scale`.
std::vector<Ref<GameObject>> MountOnAnchors(const Ref<GameObject>& prefab,
                                            const std::vector<Ref<GameObject>>& anchors,
                                            WheelTurn turn, const Vector3& scale);
// The wheel template at `path`, or null with a log line when there is none.
Ref<GameObject> WheelTemplate(const std::string& path);

// A copy of the keeper's shadow projector, 0.1 lower and 1.15 times as wide, painted with `led`;
// it becomes the keeper's LED projector. Null without a shadow projector.
Ref<GameObject> MakeLedProjector(CarKeeper& keeper, const Ref<Material>& led);

// One flame per lamp of `brakes` under a new inactive "NosLightEffectParent" on `chassis`; the
// flames' particle systems go to `flames`, one slot per lamp.
Ref<GameObject> MountNitroFlames(const Ref<GameObject>& brakes, Transform& chassis,
                                 std::vector<Ref<ParticleSystem>>& flames);
// The head-light at the first lamp of `heads`, under `chassis`, centred and tilted 10 degrees
// down. Null when the group has no lamp.
Ref<GameObject> MountHeadLight(const Ref<GameObject>& heads, Transform& chassis);

// Every wheel collider takes the front-left one's spring and target position with damper 3000.
void SetDampers(VehicleController& controller);

}  // namespace game::CarMounting
