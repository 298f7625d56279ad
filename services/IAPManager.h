#pragma once
// The game's only link to the store: registers the catalogue's products, starts purchases and
// grants what a reported purchase pays for. The store client, its listener and the grant belong to
// the process, not to a scene: a purchase delivered in the city, in the transit scene or at
// start-up (restored or left open by a kill) is granted in full; only the widget refresh needs a
// scene.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/store/StoreClient.h"
#include "platform/store/StoreController.h"
#include "platform/store/StoreExtensions.h"

namespace game {

class IAPManager : public Behaviour {
  COMPONENT(IAPManager)
  DECLARE_METHODS()

 public:
  static inline std::string diamondPack_1 = "torvane_car_diamond_1";
  static inline std::string diamondPack_2 = "torvane_car_diamond_2";
  static inline std::string diamondPack_3 = "torvane_car_diamond_3";
  static inline std::string diamondPack_4 = "torvane_car_diamond_4";
  static inline std::string cash_1 = "torvane_car_cash_1";
  static inline std::string cash_2 = "torvane_car_cash_2";
  static inline std::string cash_3 = "torvane_car_cash_3";
  static inline std::string cash_4 = "torvane_car_cash_4";
  static inline std::string removeAds = "torvane_car_remove_ads";
  static inline std::string car_1 = "torvane_car_car1";  // the real-money car "210"
  static inline std::string car_2 = "torvane_car_car2";  // the real-money car "230"
  static inline std::string premium = "torvane_car_premium";
  // The cars with a pre-tuned version; its product is "torvane_car_car" + id.
  static constexpr std::array<std::string_view, 23> kOfferCarIds = {
      "010", "040", "050", "080", "090", "095", "100", "110", "120", "125", "130", "140",
      "150", "155", "160", "170", "190", "195", "200", "210", "220", "230", "240"};
  static std::string CarVersionProduct(std::string_view carId);

  static inline StoreController m_StoreController;
  static inline StoreExtensions m_StoreExtensionProvider;
  // Where the store keeps owned products; empty keeps them in memory (tests).
  static inline std::filesystem::path storeDataDirectory;
  // The last grant was a currency pack, so the shop shows its completion panel.
  static inline bool shopPurchase = false;
  // Real-money cars the garage's buy button asked for, by product, until the store answers: the
  // grant completes the garage's purchase of that car rather than granting it in the background.
  static inline std::map<std::string, std::string> pendingGarageCars;

  // The running scene's manager, which every store button buys through; null (with a warning)
  // when the scene has none.
  static IAPManager* Current();
  static bool IsInitialized() { return m_StoreController.valid(); }
  // Starts the store once per process with every product of the catalogue.
  void InitializePurchasing();
  void BuyProductID(std::string_view productId);
  void BuyDiamondPack1() { BuyProductID(diamondPack_1); }
  void BuyDiamondPack2() { BuyProductID(diamondPack_2); }
  void BuyDiamondPack3() { BuyProductID(diamondPack_3); }
  void BuyDiamondPack4() { BuyProductID(diamondPack_4); }
  void BuyCash1() { BuyProductID(cash_1); }
  void BuyCash2() { BuyProductID(cash_2); }
  void BuyCash3() { BuyProductID(cash_3); }
  void BuyCash4() { BuyProductID(cash_4); }
  void BuyRemoveAds() { BuyProductID(removeAds); }
  void BuyCar1();
  void BuyCar2();
  void BuyPremium() { BuyProductID(premium); }
  // One of the 23 offer cars; any other id does nothing.
  void BuyModifiedCar(const std::string& id);
  void RestorePurchases();

  // The store's callbacks. The grant is the process's: it needs no component.
  static PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase);
  static void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason);
  static void OnInitialized(StoreController controller, StoreExtensions extensions);
  static void OnInitializeFailed(InitializationFailureReason reason);

  // The process-wide store client (null before the first start); tests script it.
  static StoreClient* Client();

 protected:
  void Start() override;

 private:
  void BuyGarageCar(const std::string& productId, const char* carId);
};

}  // namespace game
