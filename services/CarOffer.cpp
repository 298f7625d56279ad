/*
 * Shows a modified version of a car as an offer in a window and, once that version is bought,
 * writes its look into the save. The offers are one JSON text, parsed at each lookup and searched
 * by car name. The showroom object stands for the open window: while it exists ShowOffer does
 * nothing, and CloseOffer destroys it and, in the garage, brings the garage's view back. Buying
 * only passes a request on; ModifiedCarBought does the saving and dresses the car on show.
 */
#include "services/CarOffer.h"

#include <algorithm>

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/physics/RigidBody.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/text/HtmlColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/AnalyticsManager.h"
#include "services/IAPManager.h"
#include "services/SceneHooks.h"

namespace game {
namespace {

// Offer colours are hex digits without the "#".
void WriteColor(const JsonValue& entry, std::string_view field, const NamedKey<Color>& key) {
  // A missing field or a text that is no colour leaves the saved colour as it was.
  const auto text = entry.Get(field).AsString();
  Color color;
  if (text && TryParseHtmlColor("#" + *text, color)) Saved::Set(key, color);
}

// A missing or unusable value writes nothing, so the saved number is never replaced by a default.
// WriteString keeps the same rule.
void WriteFloat(const JsonValue& entry, std::string_view field, const NamedKey<float>& key) {
  if (const auto value = entry.Get(field).AsFloat()) Saved::Set(key, *value);
}

void WriteString(const JsonValue& entry, std::string_view field, const NamedKey<std::string>& key) {
  if (const auto value = entry.Get(field).AsString()) Saved::Set(key, *value);
}

// The paint of one part: its colour, gloss (stored as softness) and metallic amount.
void WritePaint(const JsonValue& entry, std::string_view part, std::string_view carId,
                const CarKey<Color>& color, const CarKey<float>& softness,
                const CarKey<float>& metallic) {
  // The part's name is the prefix of its three fields: "roof" reads roofColor, roofGlossiness and
  // roofMetallic.
  const std::string p(part);
  WriteColor(entry, p + "Color", color.For(carId));
  WriteFloat(entry, p + "Glossiness", softness.For(carId));
  WriteFloat(entry, p + "Metallic", metallic.For(carId));
}

}  // namespace

void CarOffer::Fields(FieldVisitor& v) {
  Field(v, "modifiedCars", modifiedCars);
  Field(v, "modifiedCarsAsset", modifiedCarsAsset);
  Field(v, "showroomTemplate", showroomTemplate);
  Field(v, "raObject", raObject);
  Field(v, "tsObject", tsObject);
  Field(v, "hangarObj", hangarObj);
  Field(v, "uiRootObj", uiRootObj);
}

void CarOffer::Awake() {
  // The first component to wake keeps the place; a later one does not replace it.
  if (!Instance) Instance = Ref<CarOffer>(this);
  // Text already in modifiedCars wins, and the asset is read only when there is none.
  if (modifiedCars.empty() && !modifiedCarsAsset.empty()) {
    if (Resources::Exists(modifiedCarsAsset))
      if (const auto text = Resources::Load<TextAsset>(modifiedCarsAsset))
        modifiedCars = text->text();
    if (modifiedCars.empty()) Log::Warning("CarOffer: no offer list at " + modifiedCarsAsset);
  }
}

void CarOffer::OnDestroy() {
  // Only the holder clears the reference, so destroying a second component leaves the working one
  // reachable.
  if (Instance.get() == this) Instance = nullptr;
}

std::optional<JsonValue> CarOffer::myCarInList(const std::string& carID) const {
  // Parsing at each call means a change to modifiedCars counts from the next lookup. If two
  // entries share a name, the first is used.
  const JsonDocument doc = Json::Parse(modifiedCars);
  for (const JsonValue& entry : doc.root.Elements())
    if (entry.GetString("name") == carID) return entry;
  return std::nullopt;
}

void CarOffer::ShowOffer(const std::string& carID) {
  // One window at a time: a second request is ignored until CloseOffer has cleared showroom.
  if (showroom || modifiedCars.empty()) return;
  const auto entry = myCarInList(carID);
  // An incomplete entry is refused before anything is created, so no window opens for it.
  if (!entry || !HasRequiredFields(*entry)) return;
  // Set before the calls below, since the price lookup, the prefab path and the buy button all
  // read it.
  selectedCarID = carID;
  if (showroomTemplate) showroom = Instantiate(showroomTemplate);
  // Has to follow the instantiation, because it returns at once without a window.
  ShowStorePrice();
  if (showroom) {
    // The click handlers hold a Ref and test it, so a click after this component is gone does
    // nothing. A button that is not found is skipped and the window opens without it.
    const Ref<CarOffer> self(this);
    if (const auto back = showroom->transform().Find(kBackButton))
      if (auto button = back->gameObject().GetComponent<Button>())
        button->onClick.Add([self] {
          if (self) self->BackBtn();
        });
    if (const auto buy = showroom->transform().Find(kBuyButton))
      if (auto button = buy->gameObject().GetComponent<Button>())
        button->onClick.Add([self] {
          if (self) self->BuyBtn();
        });
  }
  if (showroom && TheManager::currentScene == "MainGarage") ShowCarInWindow(*entry);
}

// In the garage the window takes the screen: the garage's own view goes and the offer's car
// stands on the window's spot in its look.
void CarOffer::ShowCarInWindow(const JsonValue& entry) {
  // The garage is hidden before the prefab is looked for, so a car without one leaves an empty
  // window until CloseOffer brings the view back.
  ShowGarage(false);
  const std::string path = "CarPrefabs/" + selectedCarID + "_Car";
  if (!Resources::Exists(path)) return;
  // The spot is the window's second child, so the order of children in the template matters.
  // Without it the car stands at the window's own position.
  const Ref<Transform> spot = showroom->transform().GetChild(1);
  const Vector3 at = spot ? spot->position() : showroom->transform().position();
  // The car is made a child of the window; CloseOffer destroys only the window and has no separate
  // step for the car.
  const Ref<GameObject> car = Resources::Instantiate(Resources::Load<GameObject>(path), at,
                                                     Quaternion::identity, showroom->transform());
  if (!car) return;
  SceneHooks::Call(SceneHooks::dropDrivingTrigger, *car);
  LoadCarCustomization(*car, entry, selectedCarID);
  // With isKinematic off, physics moves the body instead of leaving it fixed where it was placed.
  if (auto body = car->GetComponent<RigidBody>()) body->isKinematic = false;
}

// The same switch serves both ways: ShowCarInWindow passes false and CloseOffer passes true.
// Objects that are not assigned are skipped.
void CarOffer::ShowGarage(bool shown) {
  for (const Ref<GameObject>& object : {raObject, tsObject, hangarObj, uiRootObj})
    if (object) object->SetActive(shown);
  SceneHooks::Call(SceneHooks::showGarageCar, shown);
}

void CarOffer::BackBtn() { CloseOffer(); }

void CarOffer::BuyBtn() {
  if (auto analytics = AnalyticsManager::Instance.get()) analytics->BuyOffer(selectedCarID);
  // Nothing is saved here and the window stays open; the look is written when ModifiedCarBought is
  // called.
  if (auto iap = IAPManager::Current()) iap->BuyModifiedCar(selectedCarID);
}

void CarOffer::ShowStorePrice() {
  // The price is the store's own text for this car's version; the window's text stays otherwise.
  if (!showroom || !IAPManager::IsInitialized()) return;
  const auto product =
      IAPManager::m_StoreController.FindProduct(IAPManager::CarVersionProduct(selectedCarID));
  const auto price = showroom->transform().Find(kPriceLabel);
  // An empty price text is refused too, since it would blank the label.
  if (!product || !price || product->metadata.localizedPriceString.empty()) return;
  if (auto label = price->gameObject().GetComponent<Label>())
    label->text = product->metadata.localizedPriceString;
}

void CarOffer::CloseOffer() {
  if (!showroom) return;
  // The material gets its kept colour back before the window goes. Dropping the reference
  // afterwards stops the close of a later offer from writing this colour again.
  if (carLedMat) carLedMat->SetColor(Material::kMainColor, carLedTempColor);
  carLedMat = nullptr;
  Destroy(showroom);
  // Cleared so that ShowOffer accepts the next request.
  showroom = nullptr;
  if (TheManager::currentScene == "MainGarage") ShowGarage(true);
}

// Tests only that the fields are present, not that their values can be read. The spoiler's paint
// and the window colour are not in the list, so an offer may lack them.
bool CarOffer::HasRequiredFields(const JsonValue& entry) {
  static constexpr const char* kRequired[] = {"name",
                                              "bodyColor",
                                              "bodyGlossiness",
                                              "bodyMetallic",
                                              "roofColor",
                                              "roofGlossiness",
                                              "roofMetallic",
                                              "hoodColor",
                                              "hoodGlossiness",
                                              "hoodMetallic",
                                              "caliperColor",
                                              "caliperGlossiness",
                                              "caliperMetallic",
                                              "rimColor",
                                              "rimGlossiness",
                                              "rimMetallic",
                                              "bodyOverlayColor",
                                              "vinylType",
                                              "bodyOverlayMainTex",
                                              "ledColor",
                                              "ledEnabled",
                                              "camberValue",
                                              "suspensionValue",
                                              "rimID",
                                              "tireID"};
  for (const char* field : kRequired)
    if (!entry.Has(field)) return false;
  return true;
}

void CarOffer::ModifiedCarBought(const std::string& id) {
  if (auto analytics = AnalyticsManager::Instance.get()) analytics->BoughtOffer(id);
  // The entry is not put through HasRequiredFields: each writer skips what is missing, so an
  // incomplete entry still gives the bought car the parts it has.
  const auto entry = myCarInList(id);
  if (!entry) {
    // Leaving here keeps the bought flag unset, as there is no look to save with it.
    Log::Warning("CarOffer: no offer entry for a bought car version");
    return;
  }
  namespace car = keys::car;
  WritePaint(*entry, "body", id, car::CurrentBodyColor, car::CurrentBodySoftness,
             car::CurrentBodyMetallic);
  WritePaint(*entry, "roof", id, car::CurrentRoofColor, car::CurrentRoofSoftness,
             car::CurrentRoofMetallic);
  WritePaint(*entry, "hood", id, car::CurrentHoodColor, car::CurrentHoodSoftness,
             car::CurrentHoodMetallic);
  WritePaint(*entry, "caliper", id, car::CurrentCaliperColor, car::CurrentCaliperSoftness,
             car::CurrentCaliperMetallic);
  // An entry without spoiler fields leaves the saved spoiler paint untouched.
  WritePaint(*entry, "spoiler", id, car::CurrentSpoilerColor, car::CurrentSpoilerSoftness,
             car::CurrentSpoilerMetallic);
  WritePaint(*entry, "rim", id, car::CurrentRimColor, car::CurrentRimSoftness,
             car::CurrentRimMetallic);
  WriteColor(*entry, "bodyOverlayColor", car::CurrentVinylColor.For(id));
  WriteString(*entry, "vinylType", car::CurrentVinylType.For(id));
  WriteString(*entry, "bodyOverlayMainTex", car::CurrentVinylName.For(id));
  WriteColor(*entry, "ledColor", car::CurrentCarLedColor.For(id));
  // The limits come before the cast because converting a double outside the range of int is
  // undefined; one thousand million fits in 32 bits. The cast drops the fraction, so 1.9 is saved
  // as 1.
  if (const auto led = entry->Get("ledEnabled").AsDouble())  // its whole-number part
    Saved::Set(car::CarLedEnabled.For(id), static_cast<int>(std::clamp(*led, -1e9, 1e9)));
  // The presence of windowsColor alone decides, so if it is there but unreadable the other field
  // is not tried. With neither field nothing is written.
  WriteColor(*entry, entry->Has("windowsColor") ? "windowsColor" : "windowsSidebackColor",
             car::CurrentWindowColor.For(id));
  WriteFloat(*entry, "camberValue", car::CurrentCamberValue.For(id));
  WriteFloat(*entry, "suspensionValue", car::CurrentSuspensionHeightValue.For(id));
  WriteString(*entry, "rimID", car::CurrentRimID.For(id));
  WriteString(*entry, "tireID", car::CurrentTireSizeID.For(id));
  // The flag goes last and is saved at once: a kill before it leaves the purchase open, never a
  // version marked owned without its look.
  Saved::Set(keys::CarOfferBought(id), 1);
  Prefs::Save();
  // Without a live garage the saved record is the whole result. With one, the garage is told after
  // the save, so whatever it reads back is already the new look.
  if (Behaviour* garage = SceneHooks::LiveGarage()) {
    garage->CallMethod("ModifiedCarBought");
    // The car on show wears the bought look at once; a version granted for another car (a
    // restore, a purchase delivered again at start) changes only that car's record.
    if (GameObject* shown =
            SceneHooks::garageCarOnShow ? SceneHooks::garageCarOnShow(id) : nullptr) {
      // The look is applied from the entry before the garage is asked to adopt the car, so it
      // takes over a car that is already dressed.
      LoadCarCustomization(*shown, *entry, id);
      SceneHooks::Call(SceneHooks::garageAdoptCarOnShow);
    }
  }
}

}  // namespace game
