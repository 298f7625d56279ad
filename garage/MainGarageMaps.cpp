// The map menu: one card per map template, scrolled, bought for cash through the shared
// confirmation window and started through the transit scene to the map's own scene.
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/SceneLoaderManager.h"
#include "core/TheManager.h"
#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"
#include "garage/MapCards.h"
#include "platform/app/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/runtime/Routine.h"
#include "platform/scene/World.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Widget.h"

namespace game {

namespace {
constexpr std::string_view kMapTemplates = "MapObjects";
constexpr std::string_view kFreeMap = "010";  // every player has this map
constexpr float kCardSpacing = 1.35f;         // world units between cards

// Tests for exactly 1, the value UnlockMapYes stores, so a missing flag reads as not bought. The
// free map is let through in FillMapCard, not here.
bool MapBought(std::string_view mapId) { return Saved::Get(keys::MapUnlocked(mapId)) == 1; }

void FadeInSprite(const Ref<GameObject>& object) {
  if (!object) return;
  // Alpha goes to zero before the object is activated, otherwise it could show at its old opacity
  // before the tween takes hold. An object without a Widget is still activated and tweened.
  if (auto sprite = object->GetComponent<Widget>()) sprite->set_alpha(0);
  object->SetActive(true);
  TheManager::AlphaTweener(object);
}
}  // namespace

void MainGarageManager::OpenMapsMenu() { StartCoroutine(OpenMaps()); }

// The fade starts first and the menus are swapped only after the wait, so the change happens
// behind nextFade. The car arrows are disabled before the wait to keep the player from changing
// cars during it.
Routine MainGarageManager::OpenMaps() {
  currentMenu = "Maps";
  FadeInSprite(nextFade);
  SetEnabled(rightArrowCars, false);
  SetEnabled(leftArrowCars, false);
  co_await Wait(0.25f);
  // The pivot doubles as the "not built yet" mark: BuildMapCards destroys and clears it, so a
  // second opening reuses the existing cards.
  if (mapMenuPivot) BuildMapCards();
  SetActiveArrows();
  SetActive(carsMenuParent, false);
  SetActive(mapsMenuParent, true);
  SetActive(carPosition, false);
  if (mainCamera) mainCamera->set_enabled(false);
}

void MainGarageManager::BuildMapCards() {
  mapObjects = Resources::LoadAll<GameObject>(kMapTemplates);
  // These lists run parallel to mapObjects, and index k means the same map in each. They are sized
  // up front so that a skipped template leaves a null in its slot instead of shifting later maps;
  // readers must therefore test the entry as well as the index.
  mapParents.assign(mapObjects.size(), nullptr);
  mapKeepers.assign(mapObjects.size(), nullptr);
  mapKMLabels.assign(mapObjects.size(), nullptr);
  // Read here because the pivot is destroyed at the end of this method.
  const float y = mapMenuPivot->transform().position().y;
  const std::string lastMap = Saved::Get(keys::LastMap);
  for (int k = 0; k < static_cast<int>(mapObjects.size()); ++k) {
    const Ref<GameObject>& map = mapObjects[k];
    const Ref<MapKeeper> source = map ? map->GetComponent<MapKeeper>() : Ref<MapKeeper>();
    if (!source || !mapMenuObject || !mapScroll) {
      Log::Error("Maps: map template " + std::to_string(k) + " has no MapKeeper; left out");
      continue;
    }
    // Cards are placed by template index: card 0 at x 0, card 2 at 2.70. A template that was left
    // out keeps its gap in the row.
    const Ref<GameObject> card =
        Resources::Instantiate(mapMenuObject, Vector3(k * kCardSpacing, y, 0), Quaternion::identity,
                               mapScroll->transform());
    const Ref<MapKeeper> keeper = card ? card->GetComponent<MapKeeper>() : Ref<MapKeeper>();
    if (!keeper) continue;
    mapParents[k] = card;
    mapKeepers[k] = keeper;
    // The template's object name is the map's id. It goes into the save keys, the texture path and
    // the kFreeMap test, so renaming a template detaches it from the player's purchase and scores.
    // For "010" the card is "Map010" and the texture "MapTextures/010".
    keeper->mapID = map->name();
    card->set_name("Map" + keeper->mapID);  // a card a script can click by its path
    keeper->mapTitle = source->mapTitle;
    keeper->mapPrice = source->mapPrice;
    keeper->mapSceneName = source->mapSceneName;
    if (keeper->titleLabel) keeper->titleLabel->text = keeper->mapTitle;
    if (keeper->costLabel) keeper->costLabel->text = Format(keeper->mapPrice, "n0");
    if (keeper->mapTexture)
      keeper->mapTexture->mainTexture = Resources::Load<Texture>("MapTextures/" + keeper->mapID);
    mapKMLabels[k] = keeper->totalDriftKMLabel;
    if (auto button = card->GetComponent<MapButton>()) button->mgm = Ref<MainGarageManager>(this);
    // Must follow the mapID assignment, since the saved values are looked up by that id.
    FillMapCard(*keeper);
    if (lastMap == keeper->mapID) {
      // Momentum is held at zero while the list is centred; UiCenterMap gives it back afterwards.
      mapScroll->momentumAmount = 0;
      mapScroll->currentMomentum = Vector3::zero;
      // Set before the coroutine starts, because UiCenterMap copies the index ahead of its first
      // wait.
      currentMapArrayNo = k;
      StartCoroutine(UiCenterMap());
    }
  }
  Destroy(mapMenuPivot);
  mapMenuPivot = nullptr;
}

// The lock faces and, for an unlocked map, its two statistics.
void MainGarageManager::FillMapCard(MapKeeper& card) {
  // The result is kept on the card, where SelectMap reads it without going back to the save.
  card.unlocked = MapBought(card.mapID) || card.mapID == kFreeMap;
  SetActive(card.lockedParent, !card.unlocked);
  SetActive(card.unlockedParent, card.unlocked);
  if (!card.unlocked) return;
  if (card.bestScoreLabel)
    card.bestScoreLabel->text = Format(Saved::Get(keys::MapBestScore(card.mapID)), "n0");
  if (card.totalDriftLabel)
    card.totalDriftLabel->text =
        Format(Saved::Get(keys::MapTotalDrift(card.mapID)) * mileMultiplier, "n0");
}

// The card is taken now: by the next frame the scaler has set currentMapArrayNo to the card the
// list happens to centre, which would undo the opening on the last map.
Routine MainGarageManager::UiCenterMap() {
  const int card = currentMapArrayNo;
  co_await NextFrame();
  CenterMapOn(card);
  co_await WaitRealtime(0.1f);
  if (mapScroll) mapScroll->momentumAmount = 6;
}

// An index outside the list or a slot left null is ignored, so callers may pass a neighbour's
// index unchecked. This moves the list only and does not write currentMapArrayNo.
void MainGarageManager::CenterMapOn(int index) {
  if (!mapScroll || index < 0 || index >= static_cast<int>(mapParents.size()) || !mapParents[index])
    return;
  if (auto centre = mapScroll->GetComponent<CenterOnChild>())
    centre->CenterOn(mapParents[index]->transform());
}

void MainGarageManager::SetActiveMapArrows() {
  // The size is cast before subtracting, so an empty list gives -1 and both arrows go off at index
  // 0. With four cards, index 0 enables only the right arrow and index 3 only the left.
  const int last = static_cast<int>(mapParents.size()) - 1;
  const bool right = currentMapArrayNo < last;
  const bool left = currentMapArrayNo > 0;
  if (rightMapArrow && rightMapArrow->isEnabled() != right) rightMapArrow->set_isEnabled(right);
  if (leftMapArrow && leftMapArrow->isEnabled() != left) leftMapArrow->set_isEnabled(left);
}

void MainGarageManager::ClickedMapArrowRight() {
  if (currentMapArrayNo < static_cast<int>(mapParents.size()) - 1)
    CenterMapOn(currentMapArrayNo + 1);
  SetActiveMapArrows();
}

void MainGarageManager::ClickedMapArrowLeft() {
  if (currentMapArrayNo > 0) CenterMapOn(currentMapArrayNo - 1);
  SetActiveMapArrows();
}

// The first card is never for sale, whatever its id.
void MainGarageManager::UnlockMap() {
  if (currentMapArrayNo <= 0 || currentMapArrayNo >= static_cast<int>(mapKeepers.size())) return;
  const Ref<MapKeeper>& card = mapKeepers[currentMapArrayNo];
  if (!card || MapBought(card->mapID)) return;
  const Confirming map{"Maps", currentMapArrayNo, currentPrice, false};
  // Nothing is charged here: this either reports the lack of cash or opens the confirmation, and
  // UnlockMapYes makes the purchase.
  if (!CanAfford(map)) {
    NotEnoughCash();
    return;
  }
  OpenConfirmation(map);
}

void MainGarageManager::UnlockMapYes() {
  if (currentMapArrayNo < 0 || currentMapArrayNo >= static_cast<int>(mapKeepers.size())) return;
  const Ref<MapKeeper>& card = mapKeepers[currentMapArrayNo];
  if (!card) return;
  // The charge and the unlock flag are both written before the one Prefs::Save, so they are stored
  // together.
  Saved::Add(keys::Cash, -card->mapPrice);
  Saved::Set(keys::MapUnlocked(card->mapID), 1);
  Prefs::Save();
  // Runs after the flag is set, because it reads the flag back to switch the card to its unlocked
  // face.
  FillMapCard(*card);
  SetEnabled(nextMapButton, true);
  Celebrate(mapUnlockedParent, mapUnlockedPivot, mapUnlockedBackground, mapUnlockedVortex);
}

void MainGarageManager::SelectMap() {
  if (currentMapArrayNo < 0 || currentMapArrayNo >= static_cast<int>(mapKeepers.size())) return;
  const Ref<MapKeeper>& card = mapKeepers[currentMapArrayNo];
  // A locked card's start control is disabled; a stale press on it must not drive off either.
  if (!card || !card->unlocked) return;
  // BuildMapCards compares this id with each card to reopen the menu on the last map.
  Saved::Set(keys::LastMap, card->mapID);
  TheManager::currentMapID = card->mapID;
  StartCoroutine(ChangeTitle("START"));
  StartCoroutine(SelectMapCoroutine(card->mapSceneName));
}

// The name is taken by value because the body resumes after a wait, when a reference to the
// caller's string might no longer hold.
Routine MainGarageManager::SelectMapCoroutine(std::string sceneName) {
  TheManager::AlphaTweener(fadeClose);
  SetActive(fadeClose, true);
  co_await Wait(0.3f);
  SceneLoaderManager::LoadThrough(std::move(sceneName));
}

void MainGarageManager::BackToCarsButton() { StartCoroutine(BackCars()); }

// OpenMaps in reverse: the map arrows are off during the wait, then SetActiveMapArrows restores
// them according to the current card.
Routine MainGarageManager::BackCars() {
  FadeInSprite(nextFade);
  SetEnabled(rightMapArrow, false);
  SetEnabled(leftMapArrow, false);
  StartCoroutine(ChangeTitle("GARAGE"));
  currentMenu = "Garage";
  co_await Wait(0.35f);
  SetActiveMapArrows();
  SetActive(carsMenuParent, true);
  SetActive(mapsMenuParent, false);
  SetActive(carPosition, true);
  if (mainCamera) mainCamera->set_enabled(true);
}

}  // namespace game
