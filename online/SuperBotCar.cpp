/*
 * Draws a random look for a computer car and shares it as a property table. SetAICar schedules
 * WaitForLOD a tenth of a second later; that fills the palettes, draws the table into
 * `userProperties`, then hands it to the car's TheManagerOnline to apply and send. The palettes
 * have to be filled before the draw, which picks indexes from them.
 */
#include "online/SuperBotCar.h"

#include "core/StockCarProperties.h"
#include "core/TheManager.h"
#include "online/NamesToList.h"
#include "online/TheManagerOnline.h"
#include "platform/app/Log.h"
#include "platform/math/Random.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Methods.h"
#include "platform/scene/World.h"

namespace game {

// SetAICar's Invoke names the method by this text, so the two strings must stay the same.
DEFINE_METHODS(SuperBotCar, Behaviour, {"WaitForLOD", Method(&SuperBotCar::WaitForLOD)})

namespace {

constexpr int kRimIDLength = 3;
constexpr int kTireIDLength = 3;  // tyre templates are named by their id and "_Tire"
constexpr int kMaxCamber = 25;    // whole numbers below this
constexpr float kMaxMetallic = 0.6f;

Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// A uniform index below `count`; count must be positive.
int Pick(std::size_t count) { return Random::Range(0, int(count)); }

template <class T>
std::vector<std::string> NamesOf(const std::vector<Ref<T>>& objects) {
  std::vector<std::string> names;
  for (const Ref<T>& o : objects)
    if (o) names.push_back(o->name());
  return names;
}

}  // namespace

void SuperBotCar::Awake() { stockCarProperties = GetComponent<StockCarProperties>(); }

// Offline only this component is removed; the car object stays.
void SuperBotCar::Start() {
  if (TheManager::onlineMode)
    DontDestroyOnLoad(gameObject());
  else
    Destroy(this);
}

void SuperBotCar::SetAICar() { Invoke("WaitForLOD", 0.1f); }

void SuperBotCar::WaitForLOD() {
  SetColors();
  SetRandomValues();
  Log::Debug("*** SetAICar");
  const Ref<TheManagerOnline> online = GetComponent<TheManagerOnline>();
  // Without a TheManagerOnline the table stays in `userProperties`, neither applied nor sent.
  if (!online) return;
  online->SetCarProperties(userProperties);
  online->SendProperties(userProperties);
}

void SuperBotCar::SetColors() {
  bodyColors = {Rgb(255, 255, 255), Rgb(255, 33, 0),  Rgb(255, 52, 0), Rgb(0, 171, 255),
                Rgb(154, 0, 183),   Rgb(0, 167, 183), Rgb(0, 0, 0)};
  ledColors = {Rgb(118, 255, 0), Rgb(255, 52, 0), Rgb(0, 171, 255), Rgb(154, 0, 183),
               Rgb(0, 167, 183)};
}

// A name that is itself a rim resource is kept, as is one shorter than three characters, for which
// the subtraction below would wrap round. Otherwise the last three characters are the id:
// "Rim_012" gives "012".
std::string SuperBotCar::RimID(const std::string& templateName) {
  if (Resources::Exists("Wheels/Rims/" + templateName) || templateName.size() < kRimIDLength)
    return templateName;
  return templateName.substr(templateName.size() - kRimIDLength);
}

void SuperBotCar::SetRandomValues() {
  Log::Debug("SetRandomValues ");
  const std::vector<std::string> rims = NamesOf(Resources::LoadAll<GameObject>("Wheels/Rims"));
  const std::vector<std::string> tires =
      NamesOf(Resources::LoadAll<GameObject>("Wheels/Tires/Standard"));
  const std::vector<std::string> vinyls = NamesOf(Resources::LoadAll<Texture>("Vinyls/Plain"));
  const std::vector<std::string>* names =
      NamesToList::Instance ? &NamesToList::Instance->nameList : nullptr;

  // The player's current car gives everything that is not drawn below.
  CarPropertyFields f = CarPropertyTable::FromStoredRecord(TheManager::currentCarID, "");
  // The bot's own model id replaces the player's, so the table names the car it is applied to.
  f._carID = stockCarProperties ? stockCarProperties->carID : TheManager::currentCarID;
  f._currentVinylType = "Plain";
  f._carLedEnabled = 0;

  // Drawn in this order; an empty folder keeps the player's value.
  if (!rims.empty()) f._currentRimID = RimID(rims[Pick(rims.size())]);
  // The upper bound is left out, so the camber is a whole number from 0 to 24.
  f._currentCamberValue = float(Random::Range(0, kMaxCamber));
  // The id is the front of the template's name: "205_Tire" gives "205".
  if (!tires.empty()) f._currentTireSizeID = tires[Pick(tires.size())].substr(0, kTireIDLength);
  const int body = Pick(bodyColors.size());
  const float metallic = Random::Range(0.0f, kMaxMetallic);
  if (!vinyls.empty()) f._currentVinylName = vinyls[Pick(vinyls.size())];
  // Both indexes come from the body palette, so a vinyl equal to the body is drawn again and stays
  // visible on the paint. The loop needs a palette of at least two colours to end.
  int vinyl = Pick(bodyColors.size());
  while (vinyl == body) vinyl = Pick(bodyColors.size());
  const int led = Pick(ledColors.size());
  Color window;
  window.r = Random::Range(0.0f, 1.0f);
  window.g = Random::Range(0.0f, 1.0f);
  window.b = Random::Range(0.0f, 1.0f);
  window.a = kWindowAlpha;
  // With no names list, or an empty one, the object's own name becomes the nickname.
  f._userName = names && !names->empty() ? (*names)[Pick(names->size())] : gameObject().name();

  // One draw serves all six parts, so their finish matches across the car.
  for (float* m : {&f._currentBodyMetallic, &f._currentHoodMetallic, &f._currentRoofMetallic,
                   &f._currentCaliperMetallic, &f._currentRimMetallic, &f._currentSpoilerMetallic})
    *m = metallic;
  f._currentBodyColor = CarPropertyTable::ColorField(bodyColors[body]);
  f._currentVinylColor = CarPropertyTable::ColorField(bodyColors[vinyl]);
  f._currentCarLedColor = CarPropertyTable::ColorField(ledColors[led]);
  f._currentWindowColor = CarPropertyTable::ColorField(window);
  userProperties = CarPropertyTable::Write(f);
}

}  // namespace game
