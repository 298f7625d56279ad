#pragma once
// Pre-tuned car offers: a JSON list of complete looks, one per car, shown in an offer window and
// written into the car's stored record once its purchase is granted. The first CarOffer created is
// the static Instance.
#include <optional>
#include <string>

#include "core/Prelude.h"
#include "platform/net/Json.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class CarOffer : public Behaviour {
  COMPONENT(CarOffer)

 public:
  static inline Ref<CarOffer> Instance;
  // The window's label that shows the version's price, by path below the window.
  static constexpr const char* kPriceLabel = "Price";

  std::string modifiedCars;          // the offer list (JSON text)
  Ref<GameObject> showroomTemplate;  // the offer window
  Ref<GameObject> showroom;          // the open window; null while none is shown
  std::string selectedCarID;

  // Opens the window for a car that has an entry; nothing while one is open, without an offer
  // list or without an entry for the car.
  void ShowOffer(const std::string& carID);
  // Closes an open window; nothing otherwise.
  void CloseOffer();
  // The grant of a pre-tuned version: the entry's look written into the car's record, then
  // "<id>_v1" = 1 and a save. Fields an entry lacks, and colours that do not parse, are not
  // written.
  void ModifiedCarBought(const std::string& id);

  // Whether an entry carries every field its grant writes; only complete entries are offered.
  static bool HasRequiredFields(const JsonValue& entry);
  // The first entry of the list whose "name" is carID.
  std::optional<JsonValue> myCarInList(const std::string& carID) const;

  void Fields(FieldVisitor& v) override;

 private:
  void ShowStorePrice();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
