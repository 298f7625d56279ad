// The upgrade menu: six performance kinds of the car on show, each bought one level at a time for
// cash at once (no confirmation), up to its maximum, with the level circle, the next price, the
// purchase effect and the grown performance bars.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "platform/app/Log.h"
#include "platform/math/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Routine.h"
#include "platform/text/NumberFormat.h"
#include "platform/tween/Tween.h"
#include "services/AnalyticsManager.h"

namespace game {

// One upgrade kind: its saved key, its static in TheManager, and pointers to the garage's members
// for price, maximum and widgets. Upgrade and ShowUpgradeRow work from this alone, so a new kind
// needs an entry and a place in kKinds, not new logic.
struct MainGarageManager::UpgradeKind {
  const char* type;  // the analytics upgrade type
  const CarKey<int>* key;
  // Returns a reference, so that Upgrade can write the new level through it. The lambdas capture
  // nothing and therefore convert to this plain function pointer.
  int& (*level)();  // the hub's level static of the kind
  int MainGarageManager::*priceUnit;
  int MainGarageManager::*maxLevel;
  Ref<Label> MainGarageManager::*levelLabel;
  Ref<Label> MainGarageManager::*priceLabel;
  Ref<Sprite> MainGarageManager::*fillCircle;
  Ref<GameObject> MainGarageManager::*maxObject;
  Ref<Button> MainGarageManager::*button;
};

namespace {
using M = MainGarageManager;
using Kind = MainGarageManager::UpgradeKind;
constexpr const char* kEaseInOut = "easeInOutCubic";

constexpr Kind kEngine{"engine",
                       &keys::car::CurrentEngineLevel,
                       []() -> int& { return TheManager::currentEngineLevel; },
                       &M::enginePriceUnit,
                       &M::engineMaxLevel,
                       &M::engineLevelLabel,
                       &M::enginePriceLabel,
                       &M::engineFillCircle,
                       &M::engineMaxObject,
                       &M::engineButton};
constexpr Kind kTurbo{"turbo",
                      &keys::car::CurrentTurboLevel,
                      []() -> int& { return TheManager::currentTurboLevel; },
                      &M::turboPriceUnit,
                      &M::turboMaxLevel,
                      &M::turboLevelLabel,
                      &M::turboPriceLabel,
                      &M::turboFillCircle,
                      &M::turboMaxObject,
                      &M::turboButton};
constexpr Kind kTires{"tires",
                      &keys::car::CurrentTireLevel,
                      []() -> int& { return TheManager::currentTireLevel; },
                      &M::tiresPriceUnit,
                      &M::tiresMaxLevel,
                      &M::tiresLevelLabel,
                      &M::tiresPriceLabel,
                      &M::tiresFillCircle,
                      &M::tiresMaxObject,
                      &M::tiresButton};
constexpr Kind kTransmission{"transmission",
                             &keys::car::CurrentTransmissionLevel,
                             []() -> int& { return TheManager::currentTransmissionLevel; },
                             &M::transmissionPriceUnit,
                             &M::transmissionMaxLevel,
                             &M::transmissionLevelLabel,
                             &M::transmissionPriceLabel,
                             &M::transmissionFillCircle,
                             &M::transmissionMaxObject,
                             &M::transmissionButton};
constexpr Kind kNitro{"nitro",
                      &keys::car::CurrentNitroLevel,
                      []() -> int& { return TheManager::currentNitroLevel; },
                      &M::nitroPriceUnit,
                      &M::nitroMaxLevel,
                      &M::nitroLevelLabel,
                      &M::nitroPriceLabel,
                      &M::nitroFillCircle,
                      &M::nitroMaxObject,
                      &M::nitroButton};
constexpr Kind kSuspension{"suspension",
                           &keys::car::CurrentSuspensionLevel,
                           []() -> int& { return TheManager::currentSuspensionLevel; },
                           &M::suspensionPriceUnit,
                           &M::suspensionMaxLevel,
                           &M::suspensionLevelLabel,
                           &M::suspensionPriceLabel,
                           &M::suspensionFillCircle,
                           &M::suspensionMaxObject,
                           &M::suspensionButton};
// The rows OpenUpgrade fills in. They are pointers to the kinds above, not copies, so each kind
// keeps a single address.
constexpr const Kind* kKinds[] = {&kEngine,       &kTurbo, &kTires,
                                  &kTransmission, &kNitro, &kSuspension};

// The level is the one still held when the purchase failed, and the new one when it succeeded.
void Report(const Kind& kind, int level, bool succes) {
  if (auto analytics = AnalyticsManager::Instance.get())
    analytics->Upgraded(TheManager::currentCarID, kind.type, level, succes);
}
}  // namespace

// The price of going from `level` to the next. The + 1 keeps the first step from being free: with
// a unit of 100 and a car level of 3, level 0 costs 100 * 1 * 3 = 300 and level 2 costs 100 * 3 *
// 3 = 900.
int MainGarageManager::UpgradePrice(const UpgradeKind& kind, int level) const {
  return this->*kind.priceUnit * (level + 1) * TheManager::currentCarLevel;
}

// Level, circle, next price, and the mark in place of the button once the kind is full.
void MainGarageManager::ShowUpgradeRow(const UpgradeKind& kind) {
  const int level = Saved::Get(kind.key->For(currentCarID));
  const int max = this->*kind.maxLevel;
  // At or above, so a saved level beyond the maximum also counts as full.
  const bool full = level >= max;
  if (const Ref<Label>& label = this->*kind.levelLabel) label->text = std::to_string(level);
  // Divided as floats, since whole numbers would give 0 until the last level: 2 of 5 fills 0.4 of
  // the circle. A maximum of 0 would divide by zero and shows a full circle instead.
  if (const Ref<Sprite>& fill = this->*kind.fillCircle)
    fill->set_fillAmount(max > 0 ? float(level) / float(max) : 1.0f);
  SetActive(this->*kind.maxObject, full);
  if (const Ref<Button>& button = this->*kind.button) SetActive(button->gameObject().self(), !full);
  // Also written for a full kind, where it is the price of a level that Upgrade refuses to sell.
  if (const Ref<Label>& label = this->*kind.priceLabel)
    label->text = Format(UpgradePrice(kind, level), "n0");
}

// The car on show becomes the current car, so it must be owned: a locked one would be upgraded
// before it is bought.
void MainGarageManager::OpenUpgrade() {
  // Leaves before any change when no car is on show.
  if (!scp || Saved::Get(keys::CarOwned(scp->carID)) != 1) return;
  StartCoroutine(ChangeTitle("UPGRADE"));
  // Only ever unlocks: for other players both nitro objects stay as they were.
  if (Saved::Get(keys::Premium) == 1) {
    SetActive(nitroLockedParent, false);
    SetActive(nitroUnlockedParent, true);
  }
  // The id is saved before GetCurrentCarValues is asked for the current car's values; keep this
  // order.
  Saved::Set(keys::CurrentCarID, scp->carID);
  SetActive(cameraRotateButton, false);
  TheManager::GetCurrentCarValues(true);
  // Upgrade refuses to sell under any other value, and BackButton picks its way out by it.
  currentMenu = "Upgrade";
  if (cameraCenter) {
    Tween::RotateTo(*cameraCenter,
                    Tween::Args("y", -145, "z", -10, "time", 1, "easetype", kEaseInOut));
    Tween::MoveTo(*cameraCenter, Tween::Args("position", Vector3(-1, 0.67f, 0), "time", 1,
                                             "easetype", kEaseInOut));
  }
  if (cameraRotatePivot)
    Tween::RotateTo(*cameraRotatePivot, Tween::Args("rotation", Vector3::zero, "islocal", true,
                                                    "time", 1, "easetype", kEaseInOut));
  ShowWithFade(upgradeParent);
  SetActive(selectCarParent, false);
  SetActive(topLeftButtonsParent, false);
  SetActive(backButtonObject, true);
  TheManager::GetCurrentPerformanceValues();
  // Comes after the car's values are read again, because each price is multiplied by
  // TheManager::currentCarLevel.
  for (const Kind* kind : kKinds) ShowUpgradeRow(*kind);
}

// The stored level is the truth: a kind at its maximum is refused here too (a hidden button is
// no guard against a second press in the same frame or a scene that binds it elsewhere), and the
// nitro row sells only to premium players whatever the scene shows.
void MainGarageManager::Upgrade(const UpgradeKind& kind) {
  if (currentMenu != "Upgrade") return;
  const int level = Saved::Get(kind.key->For(currentCarID));
  if (level >= this->*kind.maxLevel) {
    Log::Debug(std::string("Upgrade: ") + kind.type + " is at its maximum level");
    return;
  }
  // Compares addresses, so it holds only when kNitro itself is passed, as UpgradeNitro does; a
  // copy of it would get past this test.
  if (&kind == &kNitro && Saved::Get(keys::Premium) != 1) {
    Log::Debug("Upgrade: nitro is for premium players");
    return;
  }
  // Worked out from the saved level, not from the label, and before that level is raised.
  const int price = UpgradePrice(kind, level);
  currentCustomizationPrice = price;
  // Cash equal to the price is enough and leaves 0. With less, the market opens and neither cash
  // nor level is touched.
  if (Saved::Get(keys::Cash) < price) {
    OpenMarket();
    Report(kind, level, false);
    return;
  }
  // Cash and level are both set before the single Prefs::Save, so the charge and what it bought
  // are saved together.
  Saved::Set(keys::Cash, Saved::Get(keys::Cash) - price);
  Saved::Set(kind.key->For(currentCarID), level + 1);
  // Brings the static in TheManager level with the saved value without reading the whole car
  // again.
  kind.level() = level + 1;
  Prefs::Save();
  // Done before ShowUpgradeRow, which hides this button when the last level has just been bought.
  if (const Ref<Button>& button = this->*kind.button)
    UpgradePerformanceVisual(button->gameObject().transform());
  ShowUpgradeRow(kind);
  UpdatePerformanceBars();
  UpdateMainLabels();
  Report(kind, level + 1, true);
}

void MainGarageManager::UpgradeEngine() { Upgrade(kEngine); }
void MainGarageManager::UpgradeTurbo() { Upgrade(kTurbo); }
void MainGarageManager::UpgradeTires() { Upgrade(kTires); }
void MainGarageManager::UpgradeTransmission() { Upgrade(kTransmission); }
void MainGarageManager::UpgradeNitro() { Upgrade(kNitro); }
void MainGarageManager::UpgradeSuspension() { Upgrade(kSuspension); }

void MainGarageManager::UpgradePerformanceVisual(const Transform& pos) {
  // An empty clip list is ruled out first, as there would be no element for the random index to
  // pick.
  if (effectAudioSource && !installPartClips.empty())
    effectAudioSource->PlayOneShot(
        installPartClips[Random::Range(0, static_cast<int>(installPartClips.size()))], 0.5f);
  if (clickAudioSource) clickAudioSource->PlayOneShot(upgradeClip, 0.7f);
  if (upgradeEffectParent) {
    // Moved and made transparent before it is activated, so the effect does not appear for a
    // moment at the last button used or at full alpha.
    upgradeEffectParent->transform().set_position(pos.position());
    SetWidgetAlpha(upgradeEffectParent, 0);
    TheManager::AlphaTweener(upgradeEffectParent);
    SetActive(upgradeEffectParent, true);
  }
  TheManager::PositionTweener(upgradeEffectArrow);
}

// Hides the effect and nothing more; the next purchase sets its position and alpha afresh.
void MainGarageManager::DisableUpgradeVisual() { SetActive(upgradeEffectParent, false); }

}  // namespace game
