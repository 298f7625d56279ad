// The player car builder: the stored configuration of the current car becomes a driveable car
// with its follow camera, or the garage's light-weight model of it.
#include <algorithm>

#include "core/CarKeeper.h"
#include "core/CarSpawnHooks.h"
#include "core/CarTemplates.h"
#include "core/EnginePitch.h"
#include "core/FrontLens.h"
#include "core/LensFlaresArray.h"
#include "core/PartKeeperSimple.h"
#include "core/PlayerDriver.h"
#include "core/RearLensFlare.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/resources/Resources.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace game {

namespace {

// Resource paths in the form Resources::Load takes, relative to the assets folder and without an
// extension.
constexpr std::string_view kFollowCamera = "Vehicle/FollowCamera";
constexpr std::string_view kOffroadParticles = "Vehicle/OffroadWheelParticles";

// A group the car does not have is a null reference and is skipped.
void ShowGroup(const Ref<GameObject>& group, bool on) {
  if (group) group->SetActive(on);
}

// The joint is told to work out its connected anchor before the mount is switched on. A car
// without this mount, or a mount without a joint, is accepted.
void ConfigureMount(const Ref<Transform>& mount) {
  if (!mount) return;
  if (Ref<FixedJoint> joint = mount->GetComponent<FixedJoint>())
    joint->autoConfigureConnectedAnchor = true;
  mount->gameObject().SetActive(true);
}

// The position is set after parenting, so it counts from currentPartsPosition: {0, 1, 4.5} lies 1
// up and 4.5 ahead of it. Without that object the pivot has no parent and the same numbers are
// world coordinates.
Ref<Transform> MakePivot(const char* name, const Vector3& localPosition) {
  Ref<GameObject> pivot =
      TheManager::currentPartsPosition
          ? GameObject::Create(name, TheManager::currentPartsPosition->transform())
          : GameObject::Create(name);
  pivot->transform().set_localPosition(localPosition);
  return Ref<Transform>(pivot->transform());
}

}  // namespace

// The order matters: the current car's values are read before painting, since SetPartColors looks
// up every colour by currentCarID, and the car must exist before parts, performance and stance are
// applied to it.
void TheManager::CreateCarForGamePlay(Transform& carPrefabPosition) {
  GetMaterials();
  GetCurrentCarValues(true);
  SetPartColors();
  // The camera comes before the car because RegisterNewCar, called from InstantiateCarPrefab,
  // gives it its target, distance and height only if vehicleCamera is already set.
  InstantiateCarCamera();
  InstantiateCarPrefab(carPrefabPosition);
  if (!carObject) return;
  InstantiateBodyParts(false);
  SetCarPerformance();

  // RegisterNewCar stores the spawn transform in carStartTransform; the parameter serves only when
  // that is null. Turning both roots the same way starts the camera aligned with the car.
  const Quaternion start =
      carStartTransform ? carStartTransform->rotation() : carPrefabPosition.rotation();
  carObject->transform().root()->set_rotation(start);
  if (vehicleCamera) vehicleCamera->transform().root()->set_rotation(start);

  // The unshifted wheel positions must be read before SetSuspension moves the wheels. PlaceWheels
  // adds the camber offset to these values, so reading them afterwards would count the offset
  // twice. Only the right side is read, as the left is its mirror image.
  if (vehicleController) {
    if (const Ref<WheelCollider>& fr = vehicleController->FrontRightWheel.collider)
      stockFrontPositionX = fr->transform().localPosition().x;
    if (const Ref<WheelCollider>& rr = vehicleController->RearRightWheel.collider)
      stockRearPositionX = rr->transform().localPosition().x;
  }
  const float camber = Saved::Get(keys::car::CurrentCamberValue.For(currentCarID));
  const float height = Saved::Get(keys::car::CurrentSuspensionHeightValue.For(currentCarID));
  SetSuspension(camber, DrivingSuspensionHeight(height));

  // The same two pivots go to the car's keeper and to the static pivots of the lens classes, so
  // both sides follow one object. A car without a keeper still sets the static ones.
  const Ref<Transform> head = MakePivot("HeadLensPivot", {0, 1, 4.5f});
  const Ref<Transform> rear = MakePivot("RearLensPivot", {0, 1, -4.5f});
  if (carKeeper) {
    carKeeper->headLensPivot = head;
    carKeeper->rearLensPivot = rear;
  }
  FrontLens::pivot = head;
  RearLensFlare::pivot = rear;
}

// No camera, controller or stance is set up here. The flag passed to InstantiateBodyParts is true
// for the garage model and false for the driveable car.
void TheManager::CreateCarForMenu(Transform& carPartsPosition, bool getCar) {
  GetCurrentCarValues(getCar);
  InstantiateCarPartsSimple(carPartsPosition);
  if (carPartsSimple) InstantiateBodyParts(true);
}

void TheManager::InstantiateCarCamera() {
  const Ref<GameObject> camera = Resources::Instantiate(Resources::Load<GameObject>(kFollowCamera));
  // A failed load resets vehicleCamera to null, so a camera from an earlier build is not picked up
  // by RegisterNewCar.
  vehicleCamera = camera ? camera->GetComponentInChildren<FollowCamera>(true) : Ref<FollowCamera>();
}

// Leaves the new car in carObject and registers it, or leaves carObject null after logging the
// path, which CreateCarForGamePlay tests before going on.
void TheManager::InstantiateCarPrefab(Transform& carPosition) {
  const std::string path = CarTemplates::CarPath(CarTemplates::BuiltCarID(currentCarID));
  // The networked spawn needs online mode and both hooks; if one is missing the car is made
  // locally, even in online mode.
  if (onlineMode && CarSpawnHooks::networkedInstantiate && CarSpawnHooks::onlineStartSlot) {
    // The index hook is optional and defaults to slot 0. A null slot falls back to the position
    // the caller passed.
    const int index = CarSpawnHooks::onlineStartIndex ? CarSpawnHooks::onlineStartIndex() : 0;
    const Ref<Transform> slot = CarSpawnHooks::onlineStartSlot(index);
    const Transform& at = slot ? *slot : carPosition;
    carObject = CarSpawnHooks::networkedInstantiate(path, at.position(), at.rotation());
    if (carObject) Log::Debug("tempCar " + carObject->name());
  } else {
    carObject = Resources::Instantiate(Resources::Load<GameObject>(path), carPosition.position(),
                                       carPosition.rotation());
    if (carObject)
      if (const Ref<RigidBody> body = carObject->GetComponent<RigidBody>())
        body->isKinematic = false;
  }
  if (!carObject) {
    Log::Error("The car \"" + path + "\" could not be made");
    return;
  }
  RegisterNewCar(carPosition, *carObject);
}

// Points the hub's shared references at the new car; SetCarPerformance, SetSuspension and
// SetActiveLensFlares work through them later. Controller, keeper, camera and light groups may
// each be absent, and the steps that need them are then skipped.
void TheManager::RegisterNewCar(Transform& carPosition, GameObject& carPrefab) {
  vehicleController = carPrefab.GetComponent<VehicleController>();
  PlayerDriver::AttachTo(carPrefab);
  carCollision = nullptr;
  if (CarSpawnHooks::carRegistered) CarSpawnHooks::carRegistered(carPrefab);
  carKeeper = carPrefab.GetComponent<CarKeeper>();
  currentPartKeeperSimple = carPrefab.GetComponent<PartKeeperSimple>();

  if (vehicleCamera) vehicleCamera->playerCar = carPrefab.transform().Find("c");

  if (const Ref<LensFlaresArray> lights = carPrefab.GetComponent<LensFlaresArray>()) {
    brakeLensFlares = lights->brakelights;
    backLensFlares = lights->backlights;
    reverseLensFlares = lights->reverselights;
    indicatorLensFlares = lights->indicators;
    headLensFlares = lights->headlights;
  }
  // Starting state of the lights: tail lights on, the other groups off until something switches
  // them, as SetActiveLensFlares does for brake and reverse.
  ShowGroup(backLensFlares, true);
  for (const Ref<GameObject>* group :
       {&brakeLensFlares, &reverseLensFlares, &indicatorLensFlares, &headLensFlares})
    ShowGroup(*group, false);

  carStartTransform = Ref<Transform>(carPosition);

  if (vehicleCamera) {
    // A multiplier of 0.87 gives the stock distance and 0.97 leaves the height alone. With 1 the
    // distance is stock * (0.13 * 1.5 + 1) = 1.195 times stock, and the height grows by 0.6
    // percent. Height is scaled in place, so this relies on a fresh camera for each build.
    const float m = carViewDistanceMultiplier();
    vehicleCamera->distance = stockCarViewDistance() * ((m - 0.87f) * 1.5f + 1);
    vehicleCamera->height *= (m - 0.97f) * 0.2f + 1;
  }

  if (carKeeper) {
    ConfigureMount(carKeeper->hoodCameraTransform);
    ConfigureMount(carKeeper->insideCameraTransform);
  }

  Transform& car = carPrefab.transform();
  const Ref<GameObject> sound = Resources::Instantiate(
      Resources::Load<GameObject>("Misc/OffroadSound"), car.position(), Quaternion::identity, car);
  offroadAudioSource = sound ? sound->GetComponent<AudioSource>() : Ref<AudioSource>();
  // The sound object starts switched off; the controller's effects receive the whole object below,
  // while the hub keeps only its audio source.
  if (sound) sound->SetActive(false);

  Ref<GameObject> particles;
  if (vehicleController && vehicleController->RearLeftWheel.collider) {
    const Vector3 rearLeft = vehicleController->RearLeftWheel.collider->transform().position();
    particles = Resources::Instantiate(Resources::Load<GameObject>(kOffroadParticles),
                                       {car.position().x, rearLeft.y, rearLeft.z},
                                       Quaternion::identity, car);
    if (particles) {
      // The spawn point mixes the car's world x with the wheel's world y and z, which lies on the
      // car's centre line only while the car faces along z. Zeroing the local x centres it between
      // the wheels for a turned car too.
      Vector3 local = particles->transform().localPosition();
      local.x = 0;
      particles->transform().set_localPosition(local);
    }
  }

  skidMat = Resources::Load<Material>("Misc/SkidMat");

  if (vehicleController) {
    vehicleController->effects.offroadSound = sound;
    vehicleController->effects.offroadParticles = particles;
    // The effects take the material's resource path, not the material itself.
    if (skidMat) vehicleController->effects.skidMaterial = skidMat->resourcePath();
    // SetCarPerformance applies the pitch again once it has re-read the engine level.
    if (carKeeper) ApplyEnginePitch(*vehicleController, *carKeeper, currentEngineLevel);
  }
}

}  // namespace game
