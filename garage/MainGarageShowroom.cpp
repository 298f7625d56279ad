// The showroom: every car template built once per garage entry, one shown at a time, browsed with
// the two arrows; the arrows' state, the performance bars and the select button.
#include <algorithm>

#include "core/CarTemplates.h"
#include "core/FrontLens.h"
#include "core/LensFlaresArray.h"
#include "core/RearLensFlare.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/CarCollision.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Log.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/resources/Resources.h"
#include "platform/text/NumberFormat.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace game {

namespace {
constexpr std::string_view kCarTemplates = "CarPrefabs";  // the folder of every car template
// Upper limit of a performance bar's horizontal scale, so a very strong car cannot stretch its bar
// without end.
constexpr float kBarMax = 1.16f;

bool Owned(const std::string& carId) { return Saved::Get(keys::CarOwned(carId)) == 1; }
bool OfferBought(const std::string& carId) { return Saved::Get(keys::CarOfferBought(carId)) != 0; }

// Stock local x of the front-right and rear-right wheels, before any stance is applied.
void ReadStockWheelPositions(const VehicleController& controller, StockCarProperties& stock) {
  // A wheel without a collider leaves its stock field as the template has it.
  if (const auto& front = controller.FrontRightWheel.collider)
    stock.stockFrontPositionX = front->transform().localPosition().x;
  if (const auto& rear = controller.RearRightWheel.collider)
    stock.stockRearPositionX = rear->transform().localPosition().x;
}
}  // namespace

// ---- Build --------------------------------------------------------------------------------------

void MainGarageManager::InstantiateCars() {
  // Set first, since UpdateShowingCar builds the row whenever this flag is down.
  garageLoaded = true;
  // Read before the build, because BuildShowroomCar compares each car with this id to decide which
  // one stays visible.
  currentCarID = Saved::Get(keys::CurrentCarID);
  TheManager::currentCarID = currentCarID;
  TheManager::carMainMaterial = Resources::Load<Material>("CarMaterials/carpaint_main");
  TheManager::rimMat = Resources::Load<Material>("CarMaterials/rim");
  TheManager::menu = true;

  // The list holds the templates at first. BuildShowroomCar then replaces each slot with its built
  // copy, so a car's index is its place in the loaded folder.
  cars = Resources::LoadAll<GameObject>(kCarTemplates);
  for (i = 0; i < static_cast<int>(cars.size()); ++i) BuildShowroomCar(i);

  // Dressing the row left TheManager with the values of the cars built along the way, so they are
  // loaded again before the shown car is set up.
  TheManager::GetCurrentCarValues(true);
  if (cars.empty()) return;
  // If no built car matched the saved id, the number is whatever it was before and may lie outside
  // the list. With 12 cars, 15 becomes 11.
  currentCarNumber = std::clamp(currentCarNumber, 0, static_cast<int>(cars.size()) - 1);
  GameObject& shown = *cars[currentCarNumber];
  // Needed when no id matched, because the build has then hidden each car.
  shown.SetActive(true);
  TakeShownCar(shown);
  TheManager::currentHeadLensFlareStrenght = scp ? scp->headLensStrenght : 0;

  UpdateCarValues();
  UpdateMaterials();
  UpdateCarLeds();
  TheManager::SetPartColors();
  StartCoroutine(KeepCarSamePlace());
  SetActive(showOfferBtnObj, scp && !OfferBought(scp->carID));
}

// The slot takes the copy even when it is empty or cannot be dressed, which keeps the indexes
// aligned with the templates. UpdateShowingCar therefore has to test a slot before using it.
void MainGarageManager::BuildShowroomCar(int index) {
  const Ref<GameObject> prototype = cars[index];
  const Ref<GameObject> car = CloneAtStand(prototype);
  cars[index] = car;
  if (!car) return;
  if (!DressShowroomCar(*car, true)) {
    car->SetActive(false);
    return;
  }
  // The component can be used without a test here: DressShowroomCar returns true only when it is
  // present.
  if (car->GetComponent<StockCarProperties>()->carID != currentCarID)
    car->SetActive(false);
  else
    currentCarNumber = index;
}

// The copy becomes a child of the stand, which is why UpdateShowingCar can bring a car back by
// zeroing its local position.
Ref<GameObject> MainGarageManager::CloneAtStand(const Ref<GameObject>& prototype) {
  if (!prototype || !carPosition) return {};
  Transform& stand = carPosition->transform();
  return Resources::Instantiate(prototype, stand.position(), stand.rotation(), stand);
}

// Readies one built car for the stand: stance, still body, wheels, lights, under-glow and flare
// pivots. `showroomBuild` also makes the body dynamic and hides the driver, as the row of cars
// does; the single-car build leaves both as the template has them.
bool MainGarageManager::DressShowroomCar(GameObject& car, bool showroomBuild) {
  auto stock = car.GetComponent<StockCarProperties>();
  auto keeper = car.GetComponent<CarKeeper>();
  auto parts = car.GetComponent<PartKeeperSimple>();
  auto controller = car.GetComponent<VehicleController>();
  auto lights = car.GetComponent<LensFlaresArray>();
  // Tested before any shared reference changes, so a car that is left out does not disturb
  // TheManager.
  if (!stock || !keeper || !parts || !controller || !lights) {
    Log::Error("Showroom: car \"" + car.name() + "\" lacks its car components; it is left out");
    return false;
  }
  auto body = car.GetComponent<RigidBody>();
  if (showroomBuild) {
    if (body) body->isKinematic = false;
    for (const Ref<GameObject>& optional :
         {stock->driverObj, stock->handObj, stock->steeringWheelObj, stock->newInterior})
      SetActive(optional, false);
  }

  // From here on the shared references point at the car being dressed, because helpers such as
  // SetSuspension are not told which car to work on. In a full build TakeShownCar later points
  // them at the car on show.
  carKeeper = keeper;
  currentPartsPosition = parts->partsParentPosition;
  TheManager::vehicleController = controller;
  TheManager::carObject = car.self();
  TheManager::EnableCarSounds(false);

  // Has to run before SetSuspension below, or the positions read could already include a stance.
  ReadStockWheelPositions(*controller, *stock);
  TheManager::stockFrontPositionX = stock->stockFrontPositionX;
  TheManager::stockRearPositionX = stock->stockRearPositionX;

  float camber, height;
  // An owned car stands as its owner tuned it, a locked one with its stock tyres, rims and stance.
  // The id is set before GetCurrentCarValues, which takes no car id.
  if (Owned(stock->carID)) {
    TheManager::currentCarID = stock->carID;
    TheManager::GetCurrentCarValues(false);
    camber = Saved::Get(keys::car::CurrentCamberValue.For(stock->carID));
    height = Saved::Get(keys::car::CurrentSuspensionHeightValue.For(stock->carID));
  } else {
    TheManager::currentTireSizeID = stock->stockTireSizeID;
    TheManager::currentRimID = stock->stockRimID;
    camber = stock->stockCamber;
    height = stock->stockSuspensionHeight;
  }
  TheManager::SetSuspension(camber, height);

  // Holds the car in place sideways and lengthways but leaves the vertical free, so it can still
  // settle on its suspension. The assignment replaces any constraints the template had.
  if (body) body->constraints = FreezePositionX | FreezePositionZ;
  controller->Drive({.steer = kShowroomSteer});  // wheels turned for the show, nothing else
  if (auto collision = car.GetComponent<CarCollision>()) collision->set_enabled(false);

  SetActive(lights->reverselights, false);
  SetActive(lights->backlights, false);
  SetActive(lights->brakelights, false);
  SetActive(lights->indicators, false);
  SetActive(lights->headlights, true);

  MountRims(*parts, *stock);
  MakeUnderGlow(*keeper);

  TheManager::brakeLightMat = Resources::Load<Material>("BrakeLightMaterials/" + currentCarID);
  TheManager::SetBrakeMaterial(0.5f);
  // Switched off above and lit again only here, once the brake material has been loaded and set.
  SetActive(lights->brakelights, true);

  MakeLensPivots(*keeper);
  return true;
}

// A copy of the shadow projector a little lower and 1.15 times as wide, lit with the under-glow.
void MainGarageManager::MakeUnderGlow(CarKeeper& keeper) {
  // A car without a shadow projector gets no under-glow, and its ledProjector is left untouched.
  if (!keeper.shadowProjector) return;
  Transform& shadow = keeper.shadowProjector->transform();
  const Vector3 at = shadow.position() - Vector3(0, 0.1f, 0);
  Ref<Transform> parent = shadow.parent();
  // The copy hangs under the shadow's own parent, so it moves and hides with the car. A shadow
  // without a parent gives a free-standing copy.
  Ref<GameObject> led =
      parent ? Resources::Instantiate(keeper.shadowProjector, at, shadow.rotation(), *parent)
             : Resources::Instantiate(keeper.shadowProjector, at, shadow.rotation());
  carLedProjector = led ? led->GetComponent<Projector>() : Ref<Projector>();
  if (carLedProjector) {
    // Scales the copy's own size, so the shadow keeps its width.
    carLedProjector->orthographicSize *= kUnderGlowScale;
    carLedProjector->material = TheManager::carLedMat;
  }
  keeper.ledProjector = led;
}

// Relies on currentPartsPosition, which DressShowroomCar has just set for this car. The pivots sit
// at equal distances ahead of and behind the parts' origin, and TakeShownCar hands them to the
// flares.
void MainGarageManager::MakeLensPivots(CarKeeper& keeper) {
  if (!currentPartsPosition) return;
  Transform& partsParent = currentPartsPosition->transform();
  Ref<GameObject> head = GameObject::Create("HeadLensPivot", partsParent);
  Ref<GameObject> rear = GameObject::Create("RearLensPivot", partsParent);
  head->transform().set_localPosition(Vector3(0, 1, 4.5f));
  rear->transform().set_localPosition(Vector3(0, 1, -4.5f));
  keeper.headLensPivot = Ref<Transform>(head->transform());
  keeper.rearLensPivot = Ref<Transform>(rear->transform());
}

// The references of the car on show, as the build's end and the first menu take them.
void MainGarageManager::TakeShownCar(GameObject& car) {
  scp = car.GetComponent<StockCarProperties>();
  TheManager::vehicleController = car.GetComponent<VehicleController>();
  TheManager::carObject = car.self();
  offerPoint = scp ? scp->offerPoint : Ref<Transform>();
  currentPartKeeper = car.GetComponent<PartKeeperSimple>();
  carKeeper = car.GetComponent<CarKeeper>();
  if (carKeeper) {
    RearLensFlare::pivot = carKeeper->rearLensPivot;
    FrontLens::pivot = carKeeper->headLensPivot;
  }
  partsPivot = currentPartKeeper ? currentPartKeeper->partsParentPosition : Ref<GameObject>();
}

// ---- Browsing -----------------------------------------------------------------------------------

void MainGarageManager::UpdateShowingCar() {
  // The first browse may come before the showroom exists. The build also sets currentCarNumber, so
  // it must run before the next index is worked out.
  if (!garageLoaded) InstantiateCars();
  // Usually one step from an arrow, but ConfirmYes may pass a larger jump to return to the car
  // being bought.
  const int next = currentCarNumber + currentDirection;
  // The arrows are disabled at the ends; a step past them (a stale click) changes nothing.
  if (next < 0 || next >= static_cast<int>(cars.size()) || !cars[next]) return;
  SetActive(cars[currentCarNumber], false);
  currentCarNumber = next;
  GameObject& car = *cars[currentCarNumber];

  carKeeper = car.GetComponent<CarKeeper>();
  scp = car.GetComponent<StockCarProperties>();
  if (!scp) return;
  // Set before GetCurrentCarValues further down, which would otherwise still work with the
  // previous car's id.
  TheManager::currentCarID = scp->carID;
  currentCarID = scp->carID;

  car.SetActive(true);
  // Puts the car back on the stand's origin, in case its body moved while it was last on show.
  car.transform().set_localPosition(Vector3::zero);
  TheManager::vehicleController = car.GetComponent<VehicleController>();

  // BuyCar tests the wallet against this member and shows it in the window, so it has to follow
  // the car on show.
  currentPrice = scp->price;
  currentPartKeeper = car.GetComponent<PartKeeperSimple>();
  UpdateCarValues();
  SetActiveArrows();
  TheManager::currentHeadLensFlareStrenght = scp->headLensStrenght;
  // Hidden for each car at first; only the owned branch below can bring it back.
  SetActive(showOfferBtnObj, false);

  if (!Owned(scp->carID)) {
    // Going from one locked car to another finds the panel already up, so its fade does not start
    // again.
    if (carLockedParent && !carLockedParent->activeInHierarchy()) {
      ShowWithFade(carLockedParent);
      SetEnabled(openMapsButton, false);
      SetActive(carDashboardParent, false);
      SetActive(customizationButtonsParent, false);
    }
    UpdateMaterials();
    UpdateCarLeds();
    // A locked car stops here, without loading saved values or statistics.
    return;
  }

  SetActive(showOfferBtnObj, !OfferBought(scp->carID));
  TheManager::GetCurrentCarValues(false);
  SetActive(customizationButtonsParent, true);
  SetActive(carLockedParent, false);
  SetEnabled(openMapsButton, true);
  SetActive(carDashboardParent, true);
  ShowStatistics(scp->carID, true);
  TheManager::SetPartColors();
  UpdateCarLeds();
  offerPoint = scp->offerPoint;
}

// The total drive is converted to the chosen unit in both cases, drift and jump only when scaleAll
// is set. With a multiplier of 0.6, a drive of 100 reads 60, while a drift of 100 reads 60 or
// stays 100.
void MainGarageManager::ShowStatistics(const std::string& carId, bool scaleAll) {
  using namespace keys::car;
  const float driftScale = scaleAll ? mileMultiplier : 1;
  if (totalDriveLabel)
    totalDriveLabel->text = Format(Saved::Get(TotalDrive.For(carId)) * mileMultiplier, "n0");
  if (bestDriftLabel)
    bestDriftLabel->text = Format(Saved::Get(BestDrift.For(carId)) * driftScale, "n0");
  if (bestJumpLabel)
    bestJumpLabel->text = Format(Saved::Get(BestJump.For(carId)) * driftScale, "n0");
}

// Both arrows are enabled first and then cut at the ends, so a state left by the previous car
// cannot linger. With a single car, index 0 is both first and last, and both go off.
void MainGarageManager::SetActiveArrows() {
  SetEnabled(rightArrowCars, true);
  SetEnabled(leftArrowCars, true);
  if (currentCarNumber == static_cast<int>(cars.size()) - 1) SetEnabled(rightArrowCars, false);
  if (currentCarNumber == 0) SetEnabled(leftArrowCars, false);
}

// The same rule for the row of buttons. The size is cast to int before 1 is taken off, so an empty
// list gives -1 rather than a huge unsigned number.
void MainGarageManager::DisableArrows() {
  SetEnabled(rightArrow, true);
  SetEnabled(leftArrow, true);
  if (currentButtonNumber == static_cast<int>(buttonSprites.size()) - 1)
    SetEnabled(rightArrow, false);
  if (currentButtonNumber == 0) SetEnabled(leftArrow, false);
}

// The normalized values are computed first, because the bars only read the results from
// TheManager.
void MainGarageManager::UpdatePerformanceBars() {
  TheManager::GetNormalizedPerformanceValues(true);
  auto setBar = [](const Ref<GameObject>& bar, float value) {
    // Only the width changes: 1.3 is cut to 1.16 and -0.2 becomes 0, which keeps a bar from
    // flipping over.
    if (bar) bar->transform().set_localScale(Vector3(std::clamp(value, 0.0f, kBarMax), 1, 1));
  };
  setBar(accelerationBar, TheManager::normalizedTorque);
  setBar(handlingBar, TheManager::normalizedHandling);
  setBar(offroadBar, TheManager::normalizedOffroad);
}

// Only an owned car becomes the current car: a locked one would be a free car.
void MainGarageManager::SelectCarButton() {
  if (!scp) return;
  if (!Owned(scp->carID)) {
    Log::Debug("SelectCarButton: car " + scp->carID + " is not owned");
    return;
  }
  // InstantiateCars reads this saved id to choose the car that stands on show at the next build.
  Saved::Set(keys::CurrentCarID, scp->carID);
  currentCarID = scp->carID;
  OpenFirstMenu();
}

}  // namespace game
