/*
 * Connects store buttons to the platform store and routes the store's answers back. The first
 * manager to start creates a client and a listener held in function statics; later managers reuse
 * them. The listener forwards each callback to a static function of IAPManager, and OnInitialized
 * supplies the controller and extensions that buying and restoring need. Purchase requests funnel
 * through BuyProductID, which logs and drops them until that has happened.
 */
#include "services/IAPManager.h"

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Application.h"
#include "platform/app/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Methods.h"
#include "platform/store/PurchasingConfiguration.h"
#include "platform/store/StoreListener.h"
#include "platform/store/StoreSettings.h"
#include "services/SceneHooks.h"

namespace game {
namespace {

// A function-local static is built on first use, so the order in which files initialise their
// globals does not matter. Returning a reference lets InitializePurchasing fill the pointer and
// the reset hook empty it.
std::unique_ptr<StoreClient>& TheClient() {
  static std::unique_ptr<StoreClient> client;
  return client;
}

// The store holds one listener for the whole process; the grant needs no component, so a
// purchase delivered while no IAPManager exists (the transit scene, start-up) is granted all the
// same.
class Listener final : public StoreListener {
 public:
  void OnInitializeFailed(InitializationFailureReason reason) override {
    IAPManager::OnInitializeFailed(reason);
  }
  // The result goes back to the store unchanged, so IAPManager::ProcessPurchase alone decides how
  // the store treats the purchase.
  PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override {
    return IAPManager::ProcessPurchase(purchase);
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    IAPManager::OnPurchaseFailed(product, reason);
  }
  void OnInitialized(StoreController controller, StoreExtensions extensions) override {
    IAPManager::OnInitialized(controller, extensions);
  }
};

std::shared_ptr<Listener>& TheListener() {
  static std::shared_ptr<Listener> listener;
  return listener;
}

// The initialiser runs for its side effect, registering the hook; the bool just gives it something
// to initialise. The hook drops the client as well as the shared state, because
// InitializePurchasing returns early while a client exists.
const bool kResetHook = [] {
  Runtime::AddResetHook("IAPManager", [] {
    TheClient().reset();
    TheListener().reset();
    IAPManager::m_StoreController = {};
    IAPManager::m_StoreExtensionProvider = {};
    IAPManager::shopPurchase = false;
    IAPManager::pendingGarageCars.clear();
  });
  return true;
}();

}  // namespace

StoreClient* IAPManager::Client() { return TheClient().get(); }

IAPManager* IAPManager::Current() {
  IAPManager* iap = TheManager::iapManager.get();
  if (!iap) Log::Warning("no store manager in this scene");
  return iap;
}

DEFINE_METHODS(IAPManager, Behaviour, {"BuyDiamondPack1", Method(&IAPManager::BuyDiamondPack1)},
               {"BuyDiamondPack2", Method(&IAPManager::BuyDiamondPack2)},
               {"BuyDiamondPack3", Method(&IAPManager::BuyDiamondPack3)},
               {"BuyDiamondPack4", Method(&IAPManager::BuyDiamondPack4)},
               {"BuyCash1", Method(&IAPManager::BuyCash1)},
               {"BuyCash2", Method(&IAPManager::BuyCash2)},
               {"BuyCash3", Method(&IAPManager::BuyCash3)},
               {"BuyCash4", Method(&IAPManager::BuyCash4)},
               {"BuyRemoveAds", Method(&IAPManager::BuyRemoveAds)},
               {"BuyCar1", Method(&IAPManager::BuyCar1)}, {"BuyCar2", Method(&IAPManager::BuyCar2)},
               {"BuyPremium", Method(&IAPManager::BuyPremium)},
               {"RestorePurchases", Method(&IAPManager::RestorePurchases)})

void IAPManager::Start() {
  (void)kResetHook;
  // Replaced on each start, so Current() finds the most recently started manager, even though the
  // client below is created once.
  TheManager::iapManager = Ref<IAPManager>(this);
  InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
  if (TheClient()) return;
  const LocalStoreSettings settings = LocalStoreSettings::FromAppSettings(storeDataDirectory);
  PurchasingConfiguration configuration;
  // Products are registered before Initialize receives the configuration.
  for (const StoreProduct& p : settings.catalogue) configuration.AddProduct(p.id, p.kind);
  TheClient() = std::make_unique<StoreClient>(settings);
  TheListener() = std::make_shared<Listener>();
  // Client and listener are already stored here, so a callback arriving during this call finds
  // Client() non-null.
  TheClient()->Initialize(TheListener(), configuration);
}

// "210" gives "torvane_car_car210", a different product from car_1, which sells the car itself.
std::string IAPManager::CarVersionProduct(std::string_view carId) {
  return "torvane_car_car" + std::string(carId);
}

void IAPManager::BuyProductID(std::string_view productId) {
  if (!IsInitialized()) {
    Log::Debug("BuyProductID FAIL. Not initialized.");
    return;
  }
  // The lookup can come back empty, so product is tested before it is dereferenced; a known
  // product may still be unavailable for purchase.
  const auto product = m_StoreController.FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    Log::Debug(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
    return;
  }
  Log::Debug("Purchasing product asychronously: '" + product->definition.id + "'");
  // This only starts the purchase; its outcome arrives through the listener, as ProcessPurchase or
  // OnPurchaseFailed.
  m_StoreController.InitiatePurchase(*product);
}

void IAPManager::BuyCar1() { BuyGarageCar(car_1, "210"); }
void IAPManager::BuyCar2() { BuyGarageCar(car_2, "230"); }

void IAPManager::BuyGarageCar(const std::string& productId, const char* carId) {
  // The garage's buy button marks its own request; the mark outlives the call until the store
  // answers, so the grant knows the purchase was the garage's.
  const bool garageAsks = SceneHooks::garageBuyingRealCar && SceneHooks::garageBuyingRealCar();
  // The mark is set before the purchase starts, so even an immediate answer finds it. Before the
  // store is ready BuyProductID drops the request and no answer would come to clear a mark.
  if (garageAsks && IsInitialized()) pendingGarageCars[productId] = carId;
  BuyProductID(productId);
}

void IAPManager::BuyModifiedCar(const std::string& id) {
  // Ids are compared as text, so "010" matches but "10" does not.
  for (std::string_view offerCar : kOfferCarIds)
    if (offerCar == id) return BuyProductID(CarVersionProduct(id));
}

void IAPManager::RestorePurchases() {
  if (!IsInitialized()) {
    Log::Debug("RestorePurchases FAIL. Not initialized.");
    return;
  }
  const PlatformKind platform = Application::Platform();
  // Restoring on request is limited to Apple's platforms; elsewhere the call ends with a log line.
  if (platform != PlatformKind::IPhone && platform != PlatformKind::MacOS) {
    Log::Debug("RestorePurchases FAIL. Not supported on this platform. Current = " +
               std::string(PlatformName(platform)));
    return;
  }
  Log::Debug("RestorePurchases started ...");
  // The callback merely logs the outcome and grants nothing itself; restored purchases are
  // delivered through ProcessPurchase.
  m_StoreExtensionProvider.RestoreTransactions([](bool result) {
    Log::Debug(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
               ". If no further messages, no purchases available to restore.");
  });
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  // Erases by definition.id, the key BuyGarageCar used, not by the store-specific id logged below.
  // For a product without a mark this does nothing. A mark left behind would make a later grant
  // look like the garage's request.
  pendingGarageCars.erase(product.definition.id);
  Log::Debug("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
             "', PurchaseFailureReason: " + std::string(Name(reason)));
}

void IAPManager::OnInitialized(StoreController controller, StoreExtensions extensions) {
  Log::Debug("OnInitialized: PASS");
  // IsInitialized tests this controller, so storing a valid one is what opens buying and
  // restoring.
  m_StoreController = controller;
  m_StoreExtensionProvider = extensions;
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
  Log::Debug("OnInitializeFailed InitializationFailureReason:" + std::string(Name(reason)));
}

}  // namespace game
