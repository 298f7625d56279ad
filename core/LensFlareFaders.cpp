/*
 * Each frame the two light faders pick a camera and a pivot and pass them to the shared Fade,
 * which turns their distance into the flare's brightness. Start must run first, since it finds the
 * flare and records the template brightness that Fade scales. The front fader also settles on its
 * pivot at Start, while the rear one reads its pivot anew each frame.
 */
#include <algorithm>

#include "core/FrontLens.h"
#include "core/RearLensFlare.h"
#include "core/StockCarProperties.h"
#include "core/TheManager.h"
#include "platform/scene/GameObject.h"

namespace game {

// With sb 2.8, a distance of 7 gives 2.8 - 49 / 70 = 2.1, and 14 gives 0. sb must not be negative,
// because std::clamp needs its lower bound no greater than the upper.
float FlareBrightness(float sb, float d) { return std::clamp(sb - d * d / 70, 0.0f, sb); }

namespace {

float DistanceBetween(const Transform& a, const Transform& b) {
  return Vector3::Distance(a.position(), b.position());
}

}  // namespace

// ---- Shared -------------------------------------------------------------------------------------

void LensFlareFader::Fields(FieldVisitor& v) {
  Field(v, "lf", lf);
  Field(v, "sb", sb);
  Field(v, "distance", distance);
  Field(v, "inShowroom", inShowroom);
  Field(v, "showroomCamera", showroomCamera);
}

void LensFlareFader::SetOfferCameraForLens(Transform& cameraObj) {
  showroomCamera = Ref<Transform>(cameraObj);
  inShowroom = true;
}

void LensFlareFader::Start() {
  lf = GetComponent<LensFlare>();
  // Taken once, before Fade overwrites the brightness; scaling the flare's current value instead
  // would dim it further every frame.
  if (lf) sb = lf->brightness;
}

bool LensFlareFader::Fade(const Ref<Transform>& camera, const Ref<Transform>& pivot,
                          float strength) {
  if (!camera || !pivot || !lf) return false;
  distance = DistanceBetween(*camera, *pivot);
  lf->brightness = FlareBrightness(sb, distance) * strength;
  return true;
}

// ---- FrontLens ----------------------------------------------------------------------------------

void FrontLens::Fields(FieldVisitor& v) {
  LensFlareFader::Fields(v);
  Field(v, "currentPivot", currentPivot);
}

Ref<Transform> FrontLens::ChoosePivot() const {
  const Ref<StockCarProperties> stock = GetComponentInParent<StockCarProperties>();
  // The side pivots are considered only in the menu and on a car whose stock properties ask for
  // it.
  if (!TheManager::menu || !stock || !stock->adjustFrontLens) return pivot;
  if (!pivotRight || !pivotLeft) return pivotRight ? pivotRight : pivotLeft ? pivotLeft : pivot;
  const float right = DistanceBetween(transform(), *pivotRight);
  const float left = DistanceBetween(transform(), *pivotLeft);
  // The nearer side wins; a tie goes to the right.
  return left < right ? pivotLeft : pivotRight;
}

void FrontLens::Start() {
  LensFlareFader::Start();
  currentPivot = ChoosePivot();
}

void FrontLens::Update() {
  Fade(inShowroom ? showroomCamera : TheManager::cameraPosition, currentPivot,
       TheManager::currentHeadLensFlareStrenght);
}

// ---- RearLensFlare ------------------------------------------------------------------------------

void RearLensFlare::Update() {
  if (!inShowroom) {
    Fade(TheManager::cameraPosition, pivot, 1);
  } else if (showroomCamera && lf) {
    lf->brightness = 0;
  }
}

}  // namespace game
