#pragma once
// Pre-tuned car offers: a JSON list of complete looks, one per car, shown in an offer window and
// written into the car's stored record once its purchase is granted. The first CarOffer created is
// the static Instance.
#include <optional>
#include <string>

#include "core/Prelude.h"
#include "platform/math/Color.h"
#include "platform/net/Json.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class CarOffer : public Behaviour {
  COMPONENT(CarOffer)

 public:
  static inline Ref<CarOffer> Instance;
  // The window's label that shows the version's price, by path below the window.
  static constexpr const char* kPriceLabel = "Screen/Price";
  // The window's back and buy buttons, and (its child 1) the spot its car stands on.
  static constexpr const char* kBackButton = "Screen/Buttons/Back";
  static constexpr const char* kBuyButton = "Screen/Buttons/Buy";

  std::string modifiedCars;          // the offer list (JSON text)
  std::string modifiedCarsAsset;     // a text resource that fills modifiedCars at creation
  Ref<GameObject> showroomTemplate;  // the offer window
  Ref<GameObject> showroom;          // the open window; null while none is shown
  std::string selectedCarID;
  // The garage's orbit pivot, sky, hangar and widget root, hidden while a window is open.
  Ref<GameObject> raObject, tsObject, hangarObj, uiRootObj;
  Ref<Material> carLedMat;  // the shared LED material while a window has changed it
  Color carLedTempColor;    // its colour before

  // Opens the window for a car that has an entry; nothing while one is open, without an offer
  // list or without an entry for the car.
  void ShowOffer(const std::string& carID);
  // Closes an open window; nothing otherwise.
  void CloseOffer();
  void BackBtn();
  // Buys the open offer's car version through the store.
  void BuyBtn();
  // The grant of a pre-tuned version: the entry's look written into the car's record, then
  // "<id>_v1" = 1 and a save. Fields an entry lacks, and colours that do not parse, are not
  // written.
  void ModifiedCarBought(const std::string& id);

  // Dresses `go` in the entry's look: wheels, stance, its own copies of the car materials by
  // name, and the LED glow.
  void LoadCarCustomization(GameObject& go, const JsonValue& entry, const std::string& carID);

  // Whether an entry carries every field its grant writes; only complete entries are offered.
  static bool HasRequiredFields(const JsonValue& entry);
  // The first entry of the list whose "name" is carID.
  std::optional<JsonValue> myCarInList(const std::string& carID) const;

  void Fields(FieldVisitor& v) override;

 private:
  void ShowStorePrice();
  void ShowCarInWindow(const JsonValue& entry);
  void ShowGarage(bool shown);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
