#pragma once
// The game's only link to the store: registers the catalogue's products, starts purchases and
// grants what a reported purchase pays for. The store client and its handles are process-wide.
#include <filesystem>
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

 public:
  static inline std::string car_1 = "torvane_car_car1";  // the real-money car "210"
  static inline std::string car_2 = "torvane_car_car2";  // the real-money car "230"

  static inline StoreController m_StoreController;
  static inline StoreExtensions m_StoreExtensionProvider;
  // Where the store keeps owned products; empty keeps them in memory (tests).
  static inline std::filesystem::path storeDataDirectory;

  static bool IsInitialized() { return m_StoreController.valid(); }
  // Starts the store once per process with every product of the catalogue.
  void InitializePurchasing();
  void BuyProductID(std::string_view productId);
  void BuyCar1() { BuyProductID(car_1); }
  void BuyCar2() { BuyProductID(car_2); }

  // The store's callbacks (reached through a listener that holds this component by handle).
  PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase);
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason);
  void OnInitialized(StoreController controller, StoreExtensions extensions);
  void OnInitializeFailed(InitializationFailureReason reason);

  // The process-wide store client (null before the first start); tests script it.
  static StoreClient* Client();

 protected:
  void Start() override;
};

}  // namespace game
