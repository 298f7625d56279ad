#include "online/PlayerSerializer.h"

#include <algorithm>

#include "core/PlayerDriver.h"
#include "core/TheManager.h"
#include "online/RoomCatalogue.h"
#include "online/TheManagerOnline.h"
#include "platform/app/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/Rules.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/vehicle/VehicleController.h"

namespace game {

namespace {
// The local boost button's formula: extra boost on top of this while held.
constexpr float kBoostBase = 1.51f;
// A pedal or lever the record sends as held.
bool Held(float input) { return input > 0.5f; }
}  // namespace

void PlayerSerializer::Awake() {
  if (!TheManager::onlineMode) {
    if (const Ref<rooms::NetworkView> view = GetComponent<rooms::NetworkView>()) Destroy(view);
    Destroy(this);
    return;
  }
  DontDestroyOnLoad(gameObject());
  _networkView = GetComponent<rooms::NetworkView>();
  theManagerOnline = GetComponent<TheManagerOnline>();
  _rigidbody = GetComponent<RigidBody>();
  if (_networkView)
    _networkView->SetStreamReader([self = Ref<PlayerSerializer>(this)](const rooms::Array& v) {
      if (self) self->Read(v);
    });
}

void PlayerSerializer::Start() {
  correctPlayerPos = transform().position();
  correctPlayerRot = transform().rotation();
  // The view has its room id from here on: the owner sends at the room's stream rate.
  if (_networkView && ownedHere())
    _networkView->SetStreamWriter(
        [self = Ref<PlayerSerializer>(this)] { return self ? self->Write() : rooms::Array{}; });
}

bool PlayerSerializer::ownedHere() const { return !_networkView || _networkView->ownedHere(); }

void PlayerSerializer::Fill(const VehicleControls& asked, bool gasPressed) {
  controls = asked;
  _gasPressed = gasPressed;
}

rooms::Array PlayerSerializer::Write() {
  if (const Ref<PlayerDriver> player = GetComponent<PlayerDriver>())
    Fill(player->controls, player->gasPressed);
  // Tilt steering can pass more than full lock, and a record out of range would be refused by
  // every peer: the wheels stop at full lock anyway.
  const Vector3 velocity = _rigidbody ? _rigidbody->velocity() : Vector3{};
  return {rooms::Value(std::clamp(controls.throttle, 0.0f, 1.0f)),
          rooms::Value(_gasPressed),
          rooms::Value(Held(controls.brake)),
          rooms::Value(Held(controls.handbrake)),
          rooms::Value(controls.boost > 1),
          rooms::Value(std::clamp(controls.steer, -1.0f, 1.0f)),
          rooms::Value(transform().position()),
          rooms::Value(transform().rotation()),
          rooms::Value(velocity)};
}

bool PlayerSerializer::Read(const rooms::Array& v) {
  // The same rules the room applies to every stream: the layout, finite values in range, a
  // position inside the world, a rotation that can be normalised and a plausible speed.
  if (rooms::CheckStream(RoomCatalogue().stream, v) != rooms::ErrorCode::None) {
    Log::Warning("PlayerSerializer: refused a stream record for " + gameObject().name());
    return false;
  }
  controls.throttle = *v[0].AsFloat();
  _gasPressed = *v[1].AsBool();
  controls.brake = *v[2].AsBool() ? 1.0f : 0.0f;
  controls.handbrake = *v[3].AsBool() ? 1.0f : 0.0f;
  controls.boost = *v[4].AsBool() ? _extraNos + kBoostBase : 1.0f;
  controls.steer = *v[5].AsFloat();
  correctPlayerPos = *v[6].AsVector();
  correctPlayerRot = v[7].AsQuaternion()->normalized();
  currentVelocity = *v[8].AsVector();
  updateTime = Time::time();
  return true;
}

void PlayerSerializer::FixedUpdate() {
  if (!ownedHere()) RemoteStep(Time::fixedDeltaTime());
}

void PlayerSerializer::RemoteStep(float step) {
  Transform& t = transform();
  const Vector3 target = correctPlayerPos + currentVelocity * (Time::time() - updateTime);
  if (Vector3::Distance(t.position(), correctPlayerPos) < kSnapDistance) {
    t.set_position(Vector3::Lerp(t.position(), target, kSmoothing * step));
    t.set_rotation(Quaternion::Lerp(t.rotation(), correctPlayerRot, kSmoothing * step));
  } else {
    t.set_position(correctPlayerPos);
    t.set_rotation(correctPlayerRot);
  }
  if (const Ref<VehicleController> car = GetComponent<VehicleController>()) ApplyInputs(*car);
}

void PlayerSerializer::ApplyInputs(VehicleController& car) {
  TheManagerOnline* online = theManagerOnline.get();
  const bool braking = Held(controls.brake), boosting = controls.boost > 1;
  if (online) {
    online->SetBrakeMaterial(braking ? 1.0f : online->brakeLightsOnDefaultEmmision);
    online->SetActiveLensFlares(braking);
  }
  // The handbrake itself is not driven: the owner's drift shows through the pose, and the wheels
  // get their standard grip back once the car is not drifting here.
  const bool driftExtreme = online && online->driftExtremeMode;
  if (!driftExtreme && (Held(controls.handbrake) || !car.isDrifting())) car.RefreshFriction();
  if (online && online->nosLightEffectParent) online->nosLightEffectParent->SetActive(boosting);
  car.Drive({.throttle = controls.throttle,
             .brake = controls.brake,
             .steer = controls.steer,
             .handbrake = 0,
             .boost = controls.boost});
}

}  // namespace game
