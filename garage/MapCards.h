#pragma once
// The map menu's pieces: one card per map (MapKeeper, on every map template and on the card
// template), the card's click handler, and the scaler that shrinks the cards away from the centre
// and so finds the centred one.
#include <string>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"

namespace game {

class MainGarageManager;

class MapKeeper : public Behaviour {
  COMPONENT(MapKeeper)

 public:
  std::string mapID;  // on a card: the name of its map template
  std::string mapTitle;
  int mapPrice = 0;  // cash
  std::string mapSceneName;
  Ref<TextureWidget> mapTexture;
  Ref<GameObject> lockedParent, unlockedParent;
  Ref<Label> titleLabel, bestScoreLabel, carBestLabel, totalDriftLabel, totalDriftKMLabel,
      costLabel;
  bool unlocked = false;  // as last computed

  void Fields(FieldVisitor& v) override;
};

// A click on a card asks to buy it, but only while it is the centred card.
class MapButton : public Behaviour {
  COMPONENT(MapButton)
  DECLARE_METHODS()

 public:
  Ref<MainGarageManager> mgm;

  void OnClick();
  void Fields(FieldVisitor& v) override { Field(v, "mgm", mgm); }
};

// Each frame: every card scaled by its distance from the centre (x = 0), the largest (the earlier
// on a tie) is the centred card, and the start control follows its lock.
class MapParentSizeSetter : public Behaviour {
  COMPONENT(MapParentSizeSetter)

 public:
  static constexpr float kSmallest = 1 / 1.8f;

  Ref<MainGarageManager> mgm;
  int i = 0;
  float p = 0;  // largest scale found this frame
  int n = 0;    // its card; kept between frames

  // The scale of a card at world x.
  static float CardScale(float worldX);

  void Fields(FieldVisitor& v) override { Field(v, "mgm", mgm); }

 protected:
  void Update() override;
};

// A map's id and price as some content carries them; nothing reads it.
class MapProperties : public Behaviour {
  COMPONENT(MapProperties)

 public:
  std::string mapID;
  int mapCost = 0;

  void Fields(FieldVisitor& v) override {
    Field(v, "mapID", mapID);
    Field(v, "mapCost", mapCost);
  }
};

}  // namespace game
