// The car's ground tracking and its trigger dispatch.
#include "driving/CarCollision.h"

#include "challenges/ChallengeKind.h"
#include "challenges/EventIcons.h"
#include "core/TheManager.h"
#include "driving/MenuController.h"
#include "driving/Props.h"
#include "driving/TriggerData.h"
#include "online/AIController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/Resources.h"
#include "platform/scene/World.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace game {

namespace {
// True only if each wheel has a collider in the asked state. A car with some wheels down fails
// both questions, which gives FixedUpdate its dead band: partial contact changes nothing. A wheel
// without a collider also fails both.
bool AllWheels(VehicleController& car, bool grounded) {
  for (VehicleWheel* wheel : car.wheels())
    if (!wheel->collider || wheel->collider->isGrounded() != grounded) return false;
  return true;
}
}  // namespace

void CarCollision::Start() {
  vehicleController = GetComponent<VehicleController>();
  // A controller assigned beforehand is kept; the shared instance only fills the gap.
  if (!menuController) menuController = MenuController::Instance;
}

// Offline this holds for whichever car asks, including one driven by an AIController. Online it
// needs both: no AIController on the car, and this component being the one TheManager holds.
bool CarCollision::IsLocalHuman() const {
  if (!TheManager::onlineMode) return true;
  return !GetComponent<AIController>() && TheManager::carCollision.get() == this;
}

void CarCollision::FixedUpdate() {
  // A car without control keeps its ground state and restart flags unchanged until control
  // returns.
  if (!vehicleController || !vehicleController->canControl) return;
  VehicleController& car = *vehicleController;
  const bool local = IsLocalHuman();
  // Landing needs all wheels down in the same step. It ends a jump or a restart: the touch mark
  // and this car's restart flags are cleared, which lets EnterRestartZone act again.
  if (!grounded && AllWheels(car, true)) {
    touched = false;
    grounded = firstTimeGrounded = true;
    // The camera and menu are shared, so only the local car may change them; the car's own flags
    // below are cleared for whichever car landed.
    if (local) {
      if (TheManager::vehicleCamera) TheManager::vehicleCamera->isGrounded = true;
      if (menuController) menuController->resetingCar = menuController->restartingCar = false;
    }
    resetingCar = restartingCar = false;
  }
  if (!grounded) return;
  if (!AllWheels(car, false)) return;
  // Take-off: every wheel is in the air.
  if (menuController && local) menuController->jumpedPoint = transform().position();
  // Cleared once per jump, so the steps that follow in the air return early and jumpedPoint keeps
  // the place of take-off.
  grounded = false;
  if (local) {
    if (TheManager::vehicleCamera) TheManager::vehicleCamera->isGrounded = false;
    // Stops the rotation the car had when its wheels left the ground, so it starts the flight
    // without spin.
    if (TheManager::carObject)
      if (const auto body = TheManager::carObject->GetComponent<RigidBody>())
        body->set_angularVelocity({});
  }
}

void CarCollision::OnCollisionEnter(const Collision& collision) {
  // Only contact in the air counts. The mark then stays until FixedUpdate sees a full landing;
  // hitting a destructible prop does not set it.
  if (TheManager::menu || grounded) return;
  if (collision.gameObject && collision.gameObject->CompareTag("destructibleProp")) return;
  touched = true;
}

void CarCollision::EnterRestartZone(GameObject& zone) {
  // The flag stays set from the restart until the next landing, so further zones entered meanwhile
  // are ignored.
  if (restartingCar || !menuController) return;
  const bool local = IsLocalHuman();
  if (local) {
    // Marked before the score is finished, so whatever FinishedScore runs already sees the car as
    // touched.
    touched = true;
    menuController->FinishedScore();
  }
  std::vector<Ref<Transform>> candidates;
  auto add = [&](const GameObject& z) {
    if (const auto points = z.GetComponent<RestartCarPositions>())
      candidates.insert(candidates.end(), points->restartPositions.begin(),
                        points->restartPositions.end());
  };
  // Online the points of all listed zones compete, so the car may go to one outside the zone it
  // hit; offline only the entered zone's points count.
  if (TheManager::onlineMode) {
    for (const Ref<GameObject>& z : menuController->RestartZones)
      if (z) add(*z);
  } else {
    add(zone);
  }
  const Ref<Transform> best = NearestStrictly(candidates, transform().position());
  if (!best) return;  // a zone without points restarts nothing
  // The flags are set only once a point is known. Had they been set earlier, a zone without points
  // would leave them standing and block the next zone until a landing.
  if (local) menuController->restartingCar = true;
  restartingCar = true;
  menuController->RestartZone(transform(), *best);
}

// Skips empty entries and returns an empty reference when nothing qualifies.
Ref<Transform> CarCollision::NearestStrictly(const std::vector<Ref<Transform>>& points,
                                             const Vector3& from) {
  Ref<Transform> best;
  // Also the outer limit: a point 1000000 or more away is not chosen.
  float bestDistance = 1000000;
  for (const Ref<Transform>& p : points) {
    if (!p) continue;
    const float d = Vector3::Distance(p->position(), from);
    // The strict comparison lets the earlier point win a tie: of two points at distance 5, the
    // first is kept.
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

// A booster entered again before it was left replaces the one before and widens the view once.
void CarCollision::EnterSpeedBoost() {
  // Only one booster is remembered, so the old one has to go before its reference is overwritten.
  if (boosterObject) Destroy(boosterObject);
  boosterObject = Resources::Instantiate(Resources::Load<GameObject>("Misc/SpeedBooster"));
  if (boosterObject)
    if (const auto booster = boosterObject->GetComponent<SpeedBooster>())
      booster->carRigidbody = GetComponent<RigidBody>();
  // Entering twice and leaving once must bring the view back to where it was. Without the flag,
  // two entries would add the widening twice and the single exit would take it off once.
  if (!boostWidened_ && TheManager::vehicleCamera) {
    TheManager::vehicleCamera->minimumFOV += kBoostFovWidening;
    TheManager::vehicleCamera->maximumFOV += kBoostFovWidening;
    boostWidened_ = true;
  }
}

void CarCollision::LeaveSpeedBoost() {
  if (boosterObject) Destroy(boosterObject);
  boosterObject = nullptr;
  // Narrows only what was widened, so an exit without a matching entry leaves the camera's limits
  // alone.
  if (boostWidened_ && TheManager::vehicleCamera) {
    TheManager::vehicleCamera->minimumFOV -= kBoostFovWidening;
    TheManager::vehicleCamera->maximumFOV -= kBoostFovWidening;
  }
  boostWidened_ = false;
}

void CarCollision::SmashBox(GameObject& box, bool scores) {
  if (!box.activeInHierarchy()) return;  // a second collider of the car in the same step
  // Switched off at once, ahead of the Destroy further down, so that the check above turns away a
  // repeated call for the same box.
  box.SetActive(false);
  // A reference to the member, so the prefab loaded below is stored in the car and later boxes of
  // the same kind reuse it.
  Ref<GameObject>& cached = scores ? pointBoxRigidbody : antiBoxRigidbody;
  if (!cached)
    cached =
        Resources::Load<GameObject>(scores ? "Misc/PointBoxRigidbody" : "Misc/AntiBoxRigidbody");
  // Only the heading is taken from the car; pitch and roll are dropped, so the pieces appear
  // upright even if the car is tilted.
  const float yaw = transform().eulerAngles().y;
  if (const Ref<GameObject> broken = Resources::Instantiate(cached, box.transform().position(),
                                                            Quaternion::Euler(0, yaw, 0))) {
    // The first child's dust rises with the car's speed: at a speed of 50 the multiplier is 20,
    // and without a vehicle controller it is 0.
    if (const Ref<Transform> dust = broken->transform().GetChild(0))
      if (const auto fx = dust->GetComponent<ParticleSystem>())
        fx->velocityOverLifetime().yMultiplier =
            vehicleController ? vehicleController->speed() / 2.5f : 0;
    broken->transform().set_localScale(box.transform().localScale());
  }
  Destroy(box.self());
  // The force is relative to the car's own axes, so it pushes along the car's negative z whichever
  // way it faces. It comes before the menu check, so the hit is felt even without a menu.
  if (const auto body = GetComponent<RigidBody>()) body->AddRelativeForce({0, 0, -100000});
  MenuController* menu = menuController.get();
  if (!menu) return;
  if (menu->effectAudioSource && menu->boxImpactClip)
    menu->effectAudioSource->PlayOneShot(menu->boxImpactClip);
  if (scores)
    menu->StreetShowPointUp(300);
  else
    menu->StreetShowPointDown(300);
}

void CarCollision::Explode(GameObject& charge, float force) {
  // The blast fades with distance and ends at a radius of 100. The charge's position is needed
  // here and for the effect, so the charge is destroyed last.
  if (const auto body = GetComponent<RigidBody>())
    body->AddExplosionForce(force, charge.transform().position(), 100);
  Resources::Instantiate(Resources::Load<GameObject>("Misc/TntEffect"),
                         charge.transform().position(), Quaternion::identity);
  Destroy(charge.self());
}

// Works in three stages: tags handled for whichever car enters, then those for the local car only,
// then those that also need the menu. The stage a tag is placed in decides who can trigger it.
void CarCollision::OnTriggerEnter(Collider& other) {
  GameObject& o = other.gameObject();
  MenuController* menu = menuController.get();
  if (o.CompareTag("tnt")) {
    if (menu) menu->CrashedCar(50);
    return Explode(o, 1000000);
  }
  if (o.CompareTag("water")) {
    if (waterParticleObj && !waterParticleObj->activeSelf()) waterParticleObj->SetActive(true);
    return;
  }
  if (o.CompareTag("restartZone")) return EnterRestartZone(o);
  if (o.CompareTag("destructibleProp")) {
    if (const auto prop = o.GetComponent<DestructibleProp>()) {
      const Ref<GameObject> broken = Resources::Instantiate(
          prop->objectToInstantiate, o.transform().position(), o.transform().rotation());
      if (broken) broken->transform().set_localScale(o.transform().localScale());
    }
    Destroy(o.self());
    return;
  }
  // Other cars in an online game stop here, so they do not collect items, open shops or start
  // events for the local player.
  if (!IsLocalHuman()) return;
  // The big charge is the local car's own: online, another car passing leaves it standing.
  if (o.CompareTag("bigTnt")) return Explode(o, 3000000);
  if (!menu) return;
  if (o.CompareTag("eventInfoTrigger")) {
    const Ref<Transform> parent = o.transform().parent();
    menu->EventInfo(parent ? parent->gameObject().self() : Ref<GameObject>());
  } else if (o.CompareTag("interactiveTrigger")) {
    // The trigger's own data names the menu method to run, so that name has to be one the menu can
    // invoke.
    if (const auto trigger = o.GetComponent<InteractiveTrigger>())
      menu->Invoke(trigger->voidEnterName, 0);
  } else if (o.CompareTag("ShopTrigger")) {
    menu->ShopTrigger(o.name(), true);
  } else if (o.CompareTag("event")) {
    const Ref<EventProperties> record = o.GetComponent<EventProperties>();
    // Stored before the starter runs, so the menu already holds this event. The general event
    // parent is activated when there is no record or when the starter returns false.
    menu->eventProperties = record;
    if (!record || !ChallengeKindNamed(record->eventName).EnterStarter(*menu, record))
      menu->ActivateEventTriggerParent();
  } else if (o.CompareTag("speedCamera")) {
    // SpeedCamera takes no arguments, so speed, reward and rotation have to be in the menu before
    // it is called.
    menu->eventProperties = o.GetComponent<EventProperties>();
    if (const auto keeper = o.GetComponent<SpeedCameraKeeper>())
      menu->requiredSpeed = keeper->requiredSpeed;
    if (menu->eventProperties) menu->currentReward = menu->eventProperties->cashReward;
    // The captured view faces back along the camera's icon, which turns to the follow camera.
    const auto icon = o.GetComponentInChildren<EventIconRotator>();
    menu->speedCameraRot = (icon ? icon->transform() : o.transform()).rotation();
    menu->SpeedCamera();
  } else if (o.CompareTag("jumpx")) {
    menu->eventProperties = o.GetComponent<EventProperties>();
    if (menu->eventProperties) {
      menu->requiredMeter = menu->eventProperties->requiredMeter;
      menu->currentReward = menu->eventProperties->cashReward;
    }
    menu->JumpX();
  } else if (o.CompareTag("pointbox") || o.CompareTag("antibox")) {
    SmashBox(o, o.CompareTag("pointbox"));
  } else if (o.CompareTag("checkpoint")) {
    menu->MoveCheckpointCollider();
  } else if (o.CompareTag("speedBoost")) {
    EnterSpeedBoost();
  } else if (o.CompareTag("cash")) {
    Destroy(o.self());
    menu->GeneralCash(200);
  } else if (o.CompareTag("item")) {
    if (const auto item = o.GetComponent<ItemProperties>())
      menu->GeneralItem(item->itemType, item->itemID);
    Destroy(o.self());
  } else if (o.CompareTag("diamond")) {
    if (const auto diamond = o.GetComponent<DiamondProperties>())
      menu->DiamondCollect(diamond->diamondID);
    Destroy(o.self());
  } else if (o.CompareTag("detailArea")) {
    // Shows only the first child; the trigger object itself stays active, so OnTriggerExit can
    // hide that child again.
    if (const Ref<Transform> first = o.transform().GetChild(0)) first->gameObject().SetActive(true);
  } else if (o.CompareTag("lockedMap")) {
    if (const auto keeper = o.GetComponent<LockedMapKeeper>()) menu->LockedMapInfo(keeper->mapName);
  }
}

// Undoes the entries that last while the car is inside. Water is handled for whichever car leaves,
// the rest only for the local car with a menu, matching the stages of OnTriggerEnter.
void CarCollision::OnTriggerExit(Collider& other) {
  GameObject& o = other.gameObject();
  if (o.CompareTag("water")) {
    if (waterParticleObj && waterParticleObj->activeSelf()) waterParticleObj->SetActive(false);
    return;
  }
  MenuController* menu = menuController.get();
  if (!IsLocalHuman() || !menu) return;
  if (o.CompareTag("detailArea")) {
    if (const Ref<Transform> first = o.transform().GetChild(0))
      first->gameObject().SetActive(false);
  } else if (o.CompareTag("interactiveTrigger")) {
    // The exit method runs only offline, although the enter method runs in both modes.
    if (!TheManager::onlineMode)
      if (const auto trigger = o.GetComponent<InteractiveTrigger>())
        menu->Invoke(trigger->voidExitName, 0);
  } else if (o.CompareTag("ShopTrigger")) {
    menu->ShopTrigger(o.name(), false);
  } else if (o.CompareTag("event")) {
    menu->CancelEventTrigger();
  } else if (o.CompareTag("speedBoost")) {
    LeaveSpeedBoost();
  } else if (o.CompareTag("lockedMap")) {
    menu->DisableLockedMapInfo();
  }
}

}  // namespace game
