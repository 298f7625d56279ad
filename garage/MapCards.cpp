/*
 * Scales the map cards by their distance from the centre and turns a click on the centred one into
 * a request to unlock it. Each frame the scaler writes the largest card's index to the garage's
 * currentMapArrayNo. The click handler reads that index later, so a click is judged by the last
 * frame's layout.
 */
#include "garage/MapCards.h"

#include <algorithm>
#include <cmath>

#include "garage/GarageWidgets.h"
#include "garage/MainGarageManager.h"

namespace game {

DEFINE_METHODS(MapButton, Behaviour, {"OnClick", Method(&MapButton::OnClick)})

void MapKeeper::Fields(FieldVisitor& v) {
  Field(v, "mapID", mapID);
  Field(v, "mapTitle", mapTitle);
  Field(v, "mapPrice", mapPrice);
  Field(v, "mapSceneName", mapSceneName);
  Field(v, "mapTexture", mapTexture);
  Field(v, "lockedParent", lockedParent);
  Field(v, "unlockedParent", unlockedParent);
  Field(v, "titleLabel", titleLabel);
  Field(v, "bestScoreLabel", bestScoreLabel);
  Field(v, "carBestLabel", carBestLabel);
  Field(v, "totalDriftLabel", totalDriftLabel);
  Field(v, "totalDriftKMLabel", totalDriftKMLabel);
  Field(v, "costLabel", costLabel);
}

void MapButton::OnClick() {
  MainGarageManager* garage = mgm.get();
  if (!garage) return;
  const int centred = garage->currentMapArrayNo;
  if (centred < 0 || centred >= static_cast<int>(garage->mapKeepers.size())) return;
  const Ref<MapKeeper> card = GetComponent<MapKeeper>();
  const Ref<MapKeeper>& shown = garage->mapKeepers[centred];
  // Cards are compared by map id, so a click on a side card does nothing.
  if (!card || !shown || card->mapID != shown->mapID) return;
  garage->currentPrice = card->mapPrice;
  garage->UnlockMap();
}

float MapParentSizeSetter::CardScale(float worldX) {
  // At x = 0 the clamp gives 1 and full size; x = 1 gives 1 / 1.6 = 0.625; from x = 1.25 outward
  // it stays at 1 / 1.8.
  return 1 / std::clamp((std::fabs(worldX) + 1) / 1.25f, 1.0f, 1.8f);
}

void MapParentSizeSetter::Update() {
  MainGarageManager* garage = mgm.get();
  if (!garage || garage->mapParents.empty()) return;
  p = 0;
  for (i = 0; i < static_cast<int>(garage->mapParents.size()); ++i) {
    const Ref<GameObject>& card = garage->mapParents[i];
    if (!card) continue;
    const float s = CardScale(card->transform().position().x);
    card->transform().set_localScale(Vector3(s, s, s));
    if (s > p) {
      p = s;
      n = i;
    }
  }
  garage->currentMapArrayNo = n;
  // Uses an index found in mapParents, so both lists must keep the same order and length.
  const Ref<MapKeeper>& centred = garage->mapKeepers[n];
  SetEnabled(garage->nextMapButton, centred && centred->unlocked);
  garage->SetActiveMapArrows();
}

}  // namespace game
