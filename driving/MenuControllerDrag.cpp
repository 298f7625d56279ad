// The drag race, an online event: a straight course of gates run with manual gears, and the gear
// buttons that rate each up-shift by the engine speed, and its kind. No offline path starts it.
#include "challenges/ChallengeWidgets.h"
#include "challenges/CheckpointCourse.h"
#include "challenges/CrowdPlacement.h"
#include "challenges/ModeRules.h"
#include "core/PlayerDriver.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "driving/ChallengeKinds.h"
#include "driving/ChallengeSteps.h"
#include "driving/GamePlayManager.h"
#include "driving/MenuController.h"
#include "online/OnlineCarManager.h"
#include "platform/app/Log.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Time.h"
#include "platform/scene/World.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Tweens.h"
#include "platform/vehicle/FollowCamera.h"

namespace game {

using namespace challenge_widgets;
using namespace challenge_steps;

namespace {
// Copies the slot's position and rotation without attaching the car to it. If either is missing,
// the car stays where it is.
void PlaceAt(const Ref<Transform>& car, const Ref<Transform>& slot) {
  if (!car || !slot) return;
  car->set_position(slot->position());
  car->set_rotation(slot->rotation());
}
}  // namespace

// Decides whether the gear buttons rate shifts. Both the online mode and the current kind must
// agree, so GearUp and GearDown behave normally everywhere else.
bool MenuController::DragRaceRunning() const {
  return TheManager::onlineMode && RunKind().ratesShifts();
}

// Swaps the normal driving HUD for the drag one, loads the strip, places the car, forces manual
// gears and counts down.
Routine MenuController::StartDragRace() {
  Show(DragPausePanel, true);
  Show(ShiftingBar, true);
  co_await WaitRealtime(1);
  StartCoroutine(KeepCarSamePlace());
  Show(DragNosParent, true);
  Show(ShiftingParent, true);
  Show(PerformanceParent, false);
  Show(manualGearShiftingParent, false);
  Show(manualGearShiftingParentDrag, true);
  Show(freeroamParent, false);
  Show(handBrakeButton, false);
  // Points the shared gauge references at the drag HUD's own gauges, so code that writes through
  // them fills the ones on screen. They are shown only with a nitro level above zero.
  nosTankRate = nosTankDragRate;
  nosTankRateTwo = nosTankDragRateTwo;
  nosTankRateThree = nosTankDragRateThree;
  for (const auto& gauge : {nosTankDragRate, nosTankDragRateTwo, nosTankDragRateThree})
    Show(gauge, TheManager::currentNitroLevel > 0);
  Show(nosParent, false);
  // On a repeat run dragParent still refers to the previous strip at this point; the new one is
  // assigned further down.
  PointsRunHud(true, {}, dragParent);

  const Ref<Transform> car = CarTransform();
  Log::Debug("DragModeOnline");
  const std::string path = OnlineCoursePath("DragRace", "DragRace");
  dragParent = Resources::Instantiate(Resources::Load<GameObject>(path));
  if (!dragParent) Log::Error("drag strip missing: " + path);
  const EventProperties* record = eventPropertiesOnline.get();
  SetRequiredPoints(record ? record->requiredPointsToComplete : 0);
  // The gates are what ends a drag race (no timer runs), so a strip always races its gates,
  // whatever its record's gate flag says.
  if (gpm && gpm->carStartPositionOnline) PlaceAt(car, gpm->carStartPositionOnline->GetChild(0));
  DriftGateSetUp(dragParent, "EventsOnline/CheckpointCollider", 1.5f);
  Saved::Set(keys::LastDragRace, 1);
  // The player's gear setting is noted before ManualShiftingButton runs, because afterwards the
  // current key may no longer hold that choice.
  Saved::Set(keys::TempCurrentGearShiftingType, Saved::Get(keys::CurrentGearShiftingType));
  ManualShiftingButton();
  // Hidden a second time, after the switch to manual, so that only the drag race's own gear
  // buttons are up.
  Show(manualGearShiftingParent, false);
  if (OnlineCarManager::Instance) OnlineCarManager::Instance->SpawnPlace();
  if (car) TurnCameraTo(car->rotation());
  if (CrowdPlacement::instance && dragParent)
    CrowdPlacement::instance->PlacePeopleStart(Ref<Transform>(&dragParent->transform()));
  CarAtRest();
  Show(gamePlayParent, true);

  if (TheManager::vehicleController)
    TurnCameraTo(TheManager::vehicleController->transform().rotation());
  RunCountdown();
  co_await Wait(3.5f);
  // GO comes 3.5 seconds after the countdown starts: the handbrake is released and the friction
  // refreshed before the gas is pressed.
  if (VehicleController* vc = TheManager::vehicleController.get()) {
    if (PlayerDriver* driver = PlayerDriver::Current()) driver->controls.handbrake = 0;
    vc->RefreshFriction();
  }
  if (gasButton) gasButton->Pressed();
}

// Outside a drag race this is a plain up-shift. Within one it also rates the shift by how full the
// shifting bar is; a missing bar counts as empty.
void MenuController::GearUp() {
  if (!DragRaceRunning()) {
    GearUpInherit();
    return;
  }
  VehicleController* vc = vehicleController.get();
  if (!vc) return;
  // Gears count from 0, so with six of them the top is 5 and the button hides when shifting from
  // 4. The test must precede GearUpInherit, which starts the change.
  Show(gearUpButton, vc->currentGear() != vc->totalGears() - 2);  // hides on the way into top
  GearUpInherit();
  const auto bar = ShiftingBar ? ShiftingBar->GetComponent<Sprite>() : Ref<Sprite>();
  const float fill = bar ? bar->fillAmount() : 0;
  Show(ShiftingText, true);
  if (ShiftingText) {
    ShiftingText->text = ShiftRatingText(RateShift(fill));
    ShiftingText->color = ShiftColor(fill);
    TheManager::ScaleTweener(Ref<GameObject>(&ShiftingText->gameObject()));
  }
  // Called by name, so the string has to match the method that hides the text a second later.
  Invoke("ShiftingTextHide", 1);
}

// Ignores the press in top gear or while a change is under way. From reverse it selects gear 0,
// otherwise the next one up: 2 becomes 3.
void MenuController::GearUpInherit() {
  VehicleController* vc = vehicleController.get();
  if (!vc || vc->currentGear() >= vc->totalGears() - 1 || vc->changingGear()) return;
  StartCoroutine(vc->ChangeGear(vc->direction() == -1 ? 0 : vc->currentGear() + 1));
}

// Gear 0 is still allowed through and asks for -1; below that nothing happens. In a drag race the
// up button returns, since leaving top gear makes it useful again.
void MenuController::GearDown() {
  VehicleController* vc = vehicleController.get();
  if (!vc) return;
  if (vc->currentGear() >= 0) StartCoroutine(vc->ChangeGear(vc->currentGear() - 1));
  if (DragRaceRunning()) Show(gearUpButton, true);
}

// Winds the pop animation back to its start and enables it before hiding the text, so it does not
// stay at its end state.
void MenuController::ShiftingTextHide() {
  if (!ShiftingText) return;
  if (const auto pop = ShiftingText->gameObject().GetComponent<ScaleTween>()) {
    pop->set_tweenFactor(0);
    pop->set_enabled(true);
  }
  Show(ShiftingText, false);
}

namespace {

// Has a set-up and a dashboard title online only; offline the title is null.
class DragRaceKind final : public ChallengeKind {
 public:
  DragRaceKind() : ChallengeKind("DragRace") {}
  const char* dashboardTitle(bool online) const override { return online ? "DRAG-RACE" : nullptr; }
  bool hasSetUp(bool online) const override { return online; }
  bool showsProgress(bool) const override { return true; }
  Routine SetUp(MenuController& mc, bool) const override { return mc.StartDragRace(); }
  bool ratesShifts() const override { return true; }
  void GateReached(MenuController& mc, bool lastGate) const override {
    mc.JudgePointsAtGate(lastGate);
  }
  // Ends the points run, then takes down the drag panels StartDragRace put up, which the shared
  // clean-up of a win does not touch.
  void CleanUpWin(MenuController& mc) const override {
    mc.EndPointsRun();
    for (const auto& o : {mc.DragNosParent, mc.manualGearShiftingParentDrag, mc.ShiftingBar,
                          mc.ShiftingParent})
      Show(o, false);
  }
};

}  // namespace

std::unique_ptr<ChallengeKind> MakeDragRaceKind() { return std::make_unique<DragRaceKind>(); }

}  // namespace game
