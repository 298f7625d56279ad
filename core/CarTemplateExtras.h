#pragma once
// Components that car templates may carry and no code reads. They list their fields only so that
// templates carrying them load and copy whole.
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class PartKeeper : public Behaviour {
  COMPONENT(PartKeeper)

 public:
  std::string carPartNo;
  Ref<GameObject> partsParent;
  std::vector<Ref<GameObject>> wheelPositions, hoods, backBumpers, frontBumpers, sidePanels,
      wideBodies, windows;
  Ref<GameObject> roofScoopsParent;

  void Fields(FieldVisitor& v) override;
};

class RimKeeper : public Behaviour {
  COMPONENT(RimKeeper)

 public:
  std::string rimType;
  std::vector<Ref<GameObject>> rims;

  void Fields(FieldVisitor& v) override;
};

class RoofController : public Behaviour {
  COMPONENT(RoofController)

 public:
  std::vector<Ref<GameObject>> roofs;

  void Fields(FieldVisitor& v) override;
};

class SpoilerController : public Behaviour {
  COMPONENT(SpoilerController)

 public:
  std::vector<Ref<GameObject>> spoilers;

  void Fields(FieldVisitor& v) override;
};

class FrontController : public Behaviour {
  COMPONENT(FrontController)

 public:
  std::vector<Ref<GameObject>> fronts;

  void Fields(FieldVisitor& v) override;
};

class MiscPartKeeper : public Behaviour {
  COMPONENT(MiscPartKeeper)

 public:
  Ref<GameObject> steeringWheel, speedometerParent;

  void Fields(FieldVisitor& v) override;
};

// The garage top bar's widgets; any component fits, since nothing reads them.
class UpBarKeeper : public Behaviour {
  COMPONENT(UpBarKeeper)

 public:
  Ref<Component> cashLabel, XPLabel, diamondLabel, title, leagueNumber;
  Ref<Component> leagueTexture;

  void Fields(FieldVisitor& v) override;
};

class WideBodyProperties : public Behaviour {
  COMPONENT(WideBodyProperties)

 public:
  float width = 0;

  void Fields(FieldVisitor& v) override;
};

class CarCustomization : public Behaviour {
  COMPONENT(CarCustomization)
};

}  // namespace game
