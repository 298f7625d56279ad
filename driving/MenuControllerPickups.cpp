// Pickups (cash, items, diamonds), the world shops' entry panel, the no-gravity and reverb zones
// and the message strip.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/SceneOpenerButton.h"
#include "core/TheManager.h"
#include "driving/MenuController.h"
#include "platform/physics/RigidBody.h"
#include "platform/resources/Resources.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tweens.h"

namespace game {

namespace {
// Answers triggers in the world with a saved reward, a panel or a sound. Pickups write their
// result to Saved and replay the tweens of their panel, while shops only prepare an entry panel
// and its scene button. The no-gravity zone is a pair: entering turns the car body's gravity off
// and starts a delayed sound, and leaving must undo both. The body's useGravity flag is the record
// of being inside, so other code that changes it also changes what the exit does.
void Show(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Shows the overlay and replays its fade between the two alphas.
void FadeOverlay(const Ref<GameObject>& overlay, float from, float to) {
  if (!overlay) return;
  overlay->SetActive(true);
  // The range is written before the tweener call below, so the replay runs with the new ends: 0 to
  // 0.5 on entering a zone, 0.5 to 0 on leaving.
  if (const auto fade = overlay->GetComponent<AlphaTween>()) {
    fade->from = from;
    fade->to = to;
  }
  TheManager::AlphaTweener(overlay);
}
// Gives an empty reference when either the car or its body is missing, so callers need a single
// test.
Ref<RigidBody> CarBody(const Ref<VehicleController>& car) {
  return car ? car->GetComponent<RigidBody>() : Ref<RigidBody>();
}
}  // namespace

// Shows the amount of this pickup, not the new balance, and adds it to the saved cash. The 10
// level points are the same for any amount.
void MenuController::GeneralCash(int cash) {
  if (generalCashLabel) generalCashLabel->text = Format(cash, "n0");
  Show(generalCashParent, true);
  TheManager::PositionTweener(generalCashPivot);
  TheManager::AlphaTweener(generalCashPivot);
  TheManager::AddLevelPoints(10);
  Saved::Add(keys::Cash, cash);
}

// Marks the item as collected under a key made from type and id. Only the type CollectibleMap also
// opens a panel.
void MenuController::GeneralItem(std::string itemType, std::string itemID) {
  Saved::Set(keys::ItemCollected(itemType, itemID), 1);
  if (itemType == "CollectibleMap") MapCollected();
}

void MenuController::MapCollected() {
  // Starts the panel transparent, so that it does not show for a moment at the alpha left by an
  // earlier fade.
  if (mapCollectedParent)
    if (const auto panel = mapCollectedParent->GetComponent<Panel>()) panel->set_alpha(0);
  Show(mapCollectedParent, true);
  TheManager::AlphaTweener(mapCollectedParent);
  TheManager::ScaleTweener(mapCollectedBackground);
}

void MenuController::DiamondCollect(std::string diamondID) {
  Saved::Add(keys::Diamond, 1);
  Saved::Set(keys::DiamondCollected(diamondID), 1);
  Show(diamondCollectParent, true);
  TheManager::RotationTweener(diamondCollectPivot);
  TheManager::AlphaTweener(diamondCollectPivot);
  TheManager::AlphaTweener(diamondVortex);
  TheManager::ScaleTweener(diamondVortex);
  TheManager::RotationTweener(diamondVortex);
  TheManager::AddLevelPoints(100);
}

// With stayingInside false it only hides the panel. Otherwise it sets up the button, the fade and
// the texts for the named shop.
void MenuController::ShopTrigger(std::string shopName, bool stayingInside) {
  if (!stayingInside) {
    Show(shopEnterParent, false);
    return;
  }
  // The shop's name is used directly as the scene to open, so a trigger's name must match its
  // scene's name.
  if (shopEnterButtonOpener) shopEnterButtonOpener->sceneName = shopName;
  if (shopEnterParent)
    if (const auto panel = shopEnterParent->GetComponent<Panel>()) panel->set_alpha(0);
  TheManager::AlphaTweener(shopEnterParent);
  TheManager::PositionTweener(shopEnterPivot);
  Show(shopEnterParent, true);
  // These stay null for a name not listed below, and the labels then keep the text they had.
  const char* title = nullptr;
  const char* description = nullptr;
  if (shopName == "TuningShop") {
    title = "TUNING SHOP";
    description = "Enter to install better car parts.";
  } else if (shopName == "CarShop") {
    title = "CAR SHOP";
    description = "Enter to buy a new car.";
  }
  if (title && shopEnterTitle) shopEnterTitle->text = title;
  if (description && shopEnterDescriptionLabel) shopEnterDescriptionLabel->text = description;
}

void MenuController::EnterNoGravityZone() {
  if (const auto body = CarBody(vehicleController)) body->useGravity = false;
  FadeOverlay(gravityEffect, 0, 0.5f);
  // Loaded on the first entry and kept, so later entries do not load the clip again.
  if (!gravityLoopUp) gravityLoopUp = Resources::Load<AudioClip>("Audios/GravityLoopUp");
  if (effectAudioSource && gravityLoopUp) effectAudioSource->PlayOneShot(gravityLoopUp);
  gravityCo = StartCoroutine(GravityEffect());
}

Routine MenuController::GravityEffect() {
  // The looping sound starts 0.87 seconds after the entry clip. The exit stops this routine, so a
  // shorter stay never starts the loop.
  co_await Wait(0.87f);
  if (!gravitySoundObject)
    gravitySoundObject = Resources::Instantiate(Resources::Load<GameObject>("Misc/GravitySound"));
  Show(gravitySoundObject, true);
}

void MenuController::ExitNoGravityZone() {
  const auto body = CarBody(vehicleController);
  // Gravity already on means the car is in no zone, so the call ends without sound or fade. That
  // lets clean-up code call it at any time.
  if (!body || body->useGravity) return;
  body->useGravity = true;
  FadeOverlay(gravityEffect, 0.5f, 0);
  Show(gravitySoundObject, false);
  if (!gravityDownClip) gravityDownClip = Resources::Load<AudioClip>("Audios/GravityDown");
  if (effectAudioSource && gravityDownClip) effectAudioSource->PlayOneShot(gravityDownClip);
  if (gravityCo) StopCoroutine(gravityCo);
  gravityCo = {};
  Show(gravitySoundObject, false);
}

void MenuController::DisableGravityEffect() { Show(gravityEffect, false); }
void MenuController::AudioReverbZoneEnter() { Show(audioReverbZone, true); }
void MenuController::AudioReverbZoneExit() { Show(audioReverbZone, false); }
void MenuController::DisableGeneralCash() { Show(generalCashParent, false); }
void MenuController::DisableDiamond() { Show(diamondCollectParent, false); }
void MenuController::DisableMapCollected() { Show(mapCollectedParent, false); }

// Whole-number division: a 30-character text gets 15 seconds at event level 0 and 6 at other
// levels. One character at level 0 gives 0.
int MenuController::MessageSeconds(const std::string& text, int eventLevel) {
  return int(text.size()) / (eventLevel == 0 ? 2 : 5);
}

void MenuController::OpenMessage(std::string messageText) {
  if (messageLabel) {
    messageLabel->text = messageText;
    // The fade's length is set before the tweener call below, so the label fades over the time
    // worked out for this text.
    if (const auto fade = messageLabel->GetComponent<AlphaTween>())
      fade->duration = float(MessageSeconds(messageText, eventLevel));
  }
  Show(messageParent, true);
  TheManager::PositionTweener(messagePivot);
  if (messageLabel) TheManager::AlphaTweener(messageLabel->gameObject().self());
}

// The text is taken by value because the routine outlives the call; a reference could point to a
// string that is gone once the wait ends.
Routine MenuController::OpenMessageYield(float waitTime, std::string messageTextYield) {
  co_await WaitRealtime(waitTime);
  OpenMessage(messageTextYield);
}

void MenuController::DisableMessage() { Show(messageParent, false); }

}  // namespace game
