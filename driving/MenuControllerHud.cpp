// The driving HUD's frame update (also while the clock is stopped): the drag-race shift bar, the
// online wrong-way arrow, speed and gear, opening and closing jumps and drifts, the nitro gauges,
// the drift-challenge wrong-way test, the rev needle, the cash-bonus panel and the advert offer.
#include <cmath>

#include "challenges/ModeRules.h"
#include "core/TheManager.h"
#include "driving/CarCollision.h"
#include "driving/MenuController.h"
#include "online/OnlineSessionManager.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/LayoutRect.h"
#include "services/Advertisements.h"

namespace game {

namespace {

// Turns the car's state into HUD values each frame and opens, grows and closes jump and drift
// scores. Both kinds share scoreToShow, so jumpActivated and driftActivated keep one from starting
// while the other is open. The order of steps matters: landing closes a jump before the drift
// step, so a car that lands sliding can begin a drift in the same frame. The wrong-way test comes
// later, so the wrongWay it sets voids drift points from the next frame on.
bool ShownInHierarchy(const Ref<GameObject>& object) {
  return object && object->activeInHierarchy();
}

// Passes the fill on unclamped; the nitro gauges hand over values below 0 and above 1.
void SetFill(const Ref<Sprite>& sprite, float fill) {
  if (sprite) sprite->set_fillAmount(fill);
}

}  // namespace

// The limits between ratings lie in RateShift; this only maps them to colours. Early leaves the
// switch and shares the final return, so every path gives a colour.
Color MenuController::ShiftColor(float fill) const {
  switch (RateShift(fill)) {
    case ShiftRating::Late:
      return _ColorLate;
    case ShiftRating::Perfect:
      return _ColorPerfect;
    case ShiftRating::Good:
      return _ColorGood;
    case ShiftRating::Early:
      break;
  }
  return _ColorEarly;
}

// Angle gives 0 to 180 degrees without a side; the vertical part of the cross product adds the
// sign. Heading along +z with the checkpoint towards +x, the cross product points up, side is -1
// and the result is -90. Straight ahead or behind, side is 0 and the angle stays positive.
float MenuController::WrongWayAngle(const Vector3& forward, const Vector3& toCheckpoint) {
  const float angle = Vector3::Angle(forward, toCheckpoint);
  const float side = Vector3::Dot(Vector3::down, Vector3::Cross(forward, toCheckpoint));
  return side < 0 ? -angle : angle;
}

void MenuController::Update() {
  VehicleController* car = vehicleController.get();
  if (!car) return;
  // Runs before carAt is read, so the distances below use the position the car has after this
  // call.
  KeepCarInWorld(*car);
  const Vector3 carAt = car->transform().position();

  // 1. Drag-race shift bar.
  if (ShiftingBar && ShiftingBar->activeSelf() && car->canControl && !paused) {
    // A car without a rev limit gives 0 instead of a division by zero.
    const float fill = car->maxEngineRPM > 0 ? car->engineRPM() / car->maxEngineRPM : 0;
    SetFill(ShiftingBar->GetComponent<Sprite>(), fill);
    // The overlay covers the last fifth of the bar: a fill of 0.8 gives 0, 0.9 gives 0.5 and 1
    // gives 1.
    if (ShiftingBarOverlay)
      SetFill(ShiftingBarOverlay->GetComponent<Sprite>(), fill > 0.8f ? (fill - 0.8f) * 5 : 0);
    // Gears count from 0, so first gear shows as 1.
    if (GearLabelForDrag) GearLabelForDrag->text = std::to_string(car->currentGear() + 1);
    // The throttle is held down by code on each frame the bar is up, and the pedal is drawn faint.
    if (_GasButton) {
      _GasButton->OnPress(true);
      _GasButton->direction = GasButton::kPressRate;
      if (const Ref<Transform>& pedal = _GasButton->gasSpritePivot)
        if (const Ref<Transform> first = pedal->GetChild(0))
          if (const auto sprite = first->GetComponent<Sprite>()) sprite->color.a = 0.2f;
    }
    if (ShiftingSprite) ShiftingSprite->color = ShiftColor(fill);
  }

  // 2. Online wrong-way arrow, while the run lasts (past the finish it would cover the results).
  if (TheManager::onlineMode && TheManager::eventTypeOnline != EventTypeOnline::FreeRoam &&
      checkpointCollider && wrongWayParent) {
    const float a = WrongWayAngle(car->transform().forward(),
                                  checkpointCollider->transform().position() - carAt);
    // At 74 degrees to either side the checkpoint still counts as ahead; from 75 on the arrow
    // shows.
    wrongWayParent->SetActive(runOutcome == RunOutcome::Running && (a >= 75 || a <= -75));
  }

  // 3, 4. Speed and gear.
  if (speedLabel) speedLabel->text = Format(car->speed() * mileMultiplier, "f0");
  if (gearLabel)
    gearLabel->text = car->direction() == 1 ? std::to_string(car->currentGear() + 1) : "R";

  // 5. A jump opens once the car has left the ground cleanly.
  const Ref<CarCollision>& contact = TheManager::carCollision;
  if (contact && !contact->grounded && contact->firstTimeGrounded && !contact->touched &&
      !resetingCar && !driftActivated && !restartingCar) {
    // Measured afresh each frame as the straight line from the take-off point, not added up as a
    // drift is.
    scoreToShow = Vector3::Distance(jumpedPoint, carAt);
    const bool started = !TheManager::onlineMode || (OnlineSessionManager::Instance &&
                                                     OnlineSessionManager::Instance->gameStarted);
    if (started) {
      JumpedScore();
      jumpActivated = true;
      scoreType = "jump";
      // Hops of 5 units or less open no popup, and the visibility check keeps StartedScore from
      // running again while it is up.
      if (scoreToShow > 5 && !ShownInHierarchy(scorePopupParent)) StartedScore();
    }
  }

  // 6. Landing.
  if (jumpActivated && !driftActivated && contact && contact->grounded) {
    FinishedJumpScore();
    jumpActivated = false;
  }

  // 7. A drift grows with the distance slid.
  if (car->isDrifting() && !jumpActivated) {
    if (!driftActivated) {
      // Starting from the car's own position makes the first frame add 0, not the distance from
      // where the last drift ended.
      prevDriftPoint = carAt;
      driftActivated = true;
    }
    // Summed frame by frame, so a curved slide counts its whole path: 0.5 units at a multiplier of
    // 2 add 1.
    scoreToShow += Vector3::Distance(prevDriftPoint, carAt) * driftMultiplier;
    prevDriftPoint = carAt;
    if (driftEventMode && wrongWay) {
      scoreToShow = 0;
    } else if (scoreToShow > 3 && !ShownInHierarchy(scorePopupParent)) {
      StartedScore();
      scoreType = "drift";
    }
    DriftingScore();
  }

  // 8. A drift closes 1 s after the slide ends.
  if (!car->isDrifting() && driftActivated) StartCoroutine(FinalizeDrifting());

  // 9. Nitro gauges, 100 units each.
  const float n = car->nitroAmount / 100;
  // Each gauge takes the next 100 units: 250 units make n 2.5, so the three receive 2.5, 1.5 and
  // 0.5.
  SetFill(nosTankRate, n);
  SetFill(nosTankRateTwo, n - 1);
  SetFill(nosTankRateThree, n - 2);

  // 10. Popup hiding.
  if (!collidedDrifting && scoreToShow < 2 && scorePopupParent) scorePopupParent->SetActive(false);

  // 11. Drift-challenge wrong way.
  if (activateWrongWay && checkpointCollider) {
    // closestDistance is the nearest the car has been to the marker. If that is 40 and the car is
    // now at 41, its position is noted; more than 12 units from that spot the drift is closed and
    // the arrow shows. Only getting nearer than 40 clears it.
    const float d = Vector3::Distance(checkpointCollider->transform().position(), carAt);
    if (d < closestDistance) {
      closestDistance = d;
      wrongWay = false;
      if (wrongWayParent) wrongWayParent->SetActive(false);
      wrongWayStarted = false;
    } else if (d > closestDistance && !wrongWayStarted) {
      wrongWayStarted = true;
      wrongWayStartedPosition = carAt;
    }
    if (wrongWayStarted && Vector3::Distance(wrongWayStartedPosition, carAt) > 12) {
      FinishedScore();
      wrongWay = true;
      if (wrongWayParent) wrongWayParent->SetActive(true);
      if (scorePopupParent) scorePopupParent->SetActive(false);
    }
  }

  // 12. Rev needle.
  if (rpmArrowGui) rpmArrowGui->set_localRotation(Quaternion::Euler(0, 0, car->engineRPM() / -160));

  // 13. Cash-bonus panel.
  if (cashBonusActive) {
    // A hidden panel means the bonus has just opened. Its tweens are stopped and its alpha and
    // position restored once, so it does not open faded or shifted.
    if (!ShownInHierarchy(cashBonusParent) && cashBonusParent) {
      if (bonusCashPivot) {
        if (const auto fade = bonusCashPivot->GetComponent<AlphaTween>()) fade->set_enabled(false);
        if (const auto slide = bonusCashPivot->GetComponent<PositionTween>())
          slide->set_enabled(false);
        if (const auto rect = bonusCashPivot->GetComponent<LayoutRect>()) rect->set_alpha(1);
        bonusCashPivot->transform().set_localPosition(Vector3::zero);
      }
      cashBonusParent->SetActive(true);
    }
    CashBonusArea();
  }

  // 14. In-game advert offer.
  if (TheManager::noAdTime > 120 && !ShownInHierarchy(adTimerParent) &&
      ShownInHierarchy(freeroamParent) && car->speed() < 10 &&
      !ShownInHierarchy(eventTriggerParent) && !TheManager::premium && !TheManager::onlineMode &&
      Advertisements::Instance && Advertisements::Instance->IsInterstitialRedy()) {
    ShowInGameAD();
    // Starts the wait over, so another offer needs noAdTime to pass 120 again.
    TheManager::noAdTime = 0;
  }
}

}  // namespace game
