#include "services/IAPManager.h"

#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "core/TheManager.h"
#include "platform/app/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/PurchasingConfiguration.h"
#include "platform/store/StoreListener.h"
#include "platform/store/StoreSettings.h"

namespace game {
namespace {

std::unique_ptr<StoreClient>& TheClient() {
  static std::unique_ptr<StoreClient> client;
  return client;
}

// The store holds its listener for as long as the client lives; the manager may come and go with
// its scene, so the listener reaches it by handle and answers for it while it is gone.
class Listener final : public StoreListener {
 public:
  explicit Listener(Ref<IAPManager> manager) : manager_(manager) {}
  void Retarget(Ref<IAPManager> manager) { manager_ = manager; }

  void OnInitializeFailed(InitializationFailureReason reason) override {
    if (manager_) manager_->OnInitializeFailed(reason);
  }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) override {
    // Without a manager nothing can be granted: keep the purchase open for a later delivery.
    return manager_ ? manager_->ProcessPurchase(purchase) : PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    if (manager_) manager_->OnPurchaseFailed(product, reason);
  }
  void OnInitialized(StoreController controller, StoreExtensions extensions) override {
    IAPManager::m_StoreController = controller;
    IAPManager::m_StoreExtensionProvider = extensions;
    if (manager_) manager_->OnInitialized(controller, extensions);
  }

 private:
  Ref<IAPManager> manager_;
};

std::shared_ptr<Listener>& TheListener() {
  static std::shared_ptr<Listener> listener;
  return listener;
}

const bool kResetHook = [] {
  Runtime::AddResetHook("IAPManager", [] {
    TheClient().reset();
    TheListener().reset();
    IAPManager::m_StoreController = {};
    IAPManager::m_StoreExtensionProvider = {};
  });
  return true;
}();

// A real-money car: adverts removed and the car owned.
void GrantRealCar(std::string_view carId) {
  Saved::Set(keys::RemoveAds, 1);
  Saved::Set(keys::CarOwned(carId), 1);
}

}  // namespace

StoreClient* IAPManager::Client() { return TheClient().get(); }

void IAPManager::Start() {
  (void)kResetHook;
  TheManager::iapManager = Ref<IAPManager>(this);
  InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
  if (TheClient()) {
    if (TheListener()) TheListener()->Retarget(Ref<IAPManager>(this));
    return;
  }
  const LocalStoreSettings settings = LocalStoreSettings::FromAppSettings(storeDataDirectory);
  PurchasingConfiguration configuration;
  for (const StoreProduct& p : settings.catalogue) configuration.AddProduct(p.id, p.kind);
  TheClient() = std::make_unique<StoreClient>(settings);
  TheListener() = std::make_shared<Listener>(Ref<IAPManager>(this));
  TheClient()->Initialize(TheListener(), configuration);
}

void IAPManager::BuyProductID(std::string_view productId) {
  if (!IsInitialized()) {
    Log::Info("BuyProductID FAIL. Not initialized.");
    return;
  }
  const auto product = m_StoreController.FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available");
    return;
  }
  Log::Info("Purchasing product asychronously: '" + product->definition.id + "'");
  m_StoreController.InitiatePurchase(*product);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const PurchaseEvent& purchase) {
  const std::string& id = purchase.purchasedProduct.definition.id;
  if (id == car_1) {
    GrantRealCar("210");
  } else if (id == car_2) {
    GrantRealCar("230");
  } else {
    // Not granted here yet: keep the transaction open so the purchase is not lost.
    Log::Warning("ProcessPurchase: no grant for '" + id + "' yet; left pending");
    return PurchaseProcessingResult::Pending;
  }
  Log::Info("ProcessPurchase: PASS. Product: '" + id + "'");
  return PurchaseProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.definition.storeSpecificId +
            "', PurchaseFailureReason: " + std::string(Name(reason)));
}

void IAPManager::OnInitialized(StoreController, StoreExtensions) {
  Log::Info("OnInitialized: PASS");
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
  Log::Info("Billing failed to initialize: " + std::string(Name(reason)));
}

}  // namespace game
