/*
 * Takes purchases from start-up through delivery to confirmation. Initialize stores the listener
 * and posts Start, which moves the phase to Ready or Failed and redelivers open transactions.
 * Purchase makes its checks at once and then ends in Fail or Deliver, both of which report through
 * Later. The ledger is the state that outlasts a run, while failing_ and delivered_ belong to this
 * run alone. A delivered transaction leaves the ledger through Finish, reached by a Complete
 * answer or by Confirm.
 */
#include "platform/store/StoreCore.h"

#include <algorithm>

#include "platform/app/Log.h"
#include "platform/runtime/MainThread.h"

namespace platform {

// Nothing may be posted from here: weak_from_this stays empty until a shared_ptr owns the finished
// object, so the work would be dropped.
StoreCore::StoreCore(LocalStoreSettings s) : settings(std::move(s)) {
  if (!settings.scriptFile.empty()) script.LoadFile(settings.scriptFile);
  ledger = PurchaseLedgerFile::Load(settings.dataDirectory);
}

void StoreCore::Later(std::function<void(StoreCore&)> work) {
  std::weak_ptr<StoreCore> weak = weak_from_this();
  // A delay setting of 0 or below is raised to 1, so the work is not posted for the current frame.
  MainThread::Post(
      [weak, work = std::move(work)] {
        // The locked pointer also keeps the core alive while the work runs, even if a callback
        // destroys the client.
        if (std::shared_ptr<StoreCore> core = weak.lock()) work(*core);
      },
      std::max(1, settings.callbackDelayFrames));
}

void StoreCore::Record(StoreEvent event, std::string productId, std::string detail) {
  journal.push_back({event, std::move(productId), std::move(detail)});
}

void StoreCore::Initialize(std::shared_ptr<StoreListener> listener,
                           const PurchasingConfiguration& configuration) {
  if (!listener) {
    Log::Error("store: Initialize needs a listener");
    return;
  }
  // Idle and Failed both pass, so a failed start can be tried again.
  if (phase == Phase::Starting || phase == Phase::Ready) {
    Log::Warning("store: Initialize called again; the store has already started");
    return;
  }
  listener_ = std::move(listener);
  // A copy, so products the caller adds to its configuration afterwards are not seen here.
  registered_ = configuration;
  phase = Phase::Starting;
  Later([](StoreCore& core) { core.Start(); });
}

void StoreCore::Start() {
  // A failure from the settings wins over one from the script, and either wins over an empty
  // shelf.
  std::optional<InitializationFailureReason> failure = settings.initializeFailure;
  if (!failure) failure = script.initializeFailure;
  // One registered product on the shelf is enough to start. Kinds are not compared here but in
  // MakeProduct. With no registrations at all, any_of gives false and the start fails.
  const bool anyListed =
      std::any_of(registered_.products().begin(), registered_.products().end(),
                  [&](const ProductRegistration& p) { return Listing(p.id) != nullptr; });
  if (!failure && !anyListed) failure = InitializationFailureReason::NoProductsAvailable;
  if (failure) {
    phase = Phase::Failed;
    Record(StoreEvent::InitializeFailed, {}, std::string(Name(*failure)));
    listener_->OnInitializeFailed(*failure);
    return;
  }
  // Set before OnInitialized, because calls the listener makes from inside it are checked against
  // the phase.
  phase = Phase::Ready;
  Record(StoreEvent::Initialized, {});
  std::shared_ptr<StoreListener> listener = listener_;
  listener->OnInitialized(StoreController(weak_from_this()), StoreExtensions(weak_from_this()));
  // Purchases the game never finished (left pending, or the app died first) come back now.
  for (const OpenTransaction& transaction : ledger.open) Deliver(transaction, "redelivered");
}

const StoreProduct* StoreCore::Listing(std::string_view id) const {
  for (const StoreProduct& listing : settings.catalogue)
    if (listing.id == id) return &listing;
  return nullptr;
}

Product StoreCore::MakeProduct(const ProductRegistration& registration) const {
  const StoreProduct* listing = Listing(registration.id);
  Product product;
  product.definition.id = registration.id;
  product.definition.storeSpecificId = registration.id;  // the local shelf uses the same ids
  product.definition.type = registration.type;
  if (listing) product.metadata.localizedPriceString = listing->priceText;
  // A product registered as NonConsumable but listed as Consumable shows its price and still
  // cannot be bought.
  product.availableToPurchase = listing && listing->kind == registration.type;
  // Covers ownership only; Deliver sets the flag itself for a purchase on its way to the listener.
  product.hasReceipt =
      registration.type == ProductKind::NonConsumable && ledger.Owns(registration.id);
  return product;
}

// Built anew on each call, so hasReceipt follows the ledger at that moment and copies handed out
// earlier do not change.
std::vector<Product> StoreCore::Products() const {
  std::vector<Product> products;
  for (const ProductRegistration& registration : registered_.products())
    products.push_back(MakeProduct(registration));
  return products;
}

std::optional<Product> StoreCore::Find(std::string_view id) const {
  const ProductRegistration* registration = registered_.Find(id);
  if (!registration) return std::nullopt;
  return MakeProduct(*registration);
}

void StoreCore::Purchase(std::string_view id) {
  if (phase != Phase::Ready) {
    Log::Warning("store: purchase asked before the store has started");
    return;
  }
  // Recorded ahead of the checks, so a refused purchase also shows in the journal as started.
  Record(StoreEvent::PurchaseStarted, std::string(id));
  const ProductRegistration* registration = registered_.Find(id);
  Product product;
  if (registration)
    product = MakeProduct(*registration);
  else
    product.definition = {std::string(id), std::string(id), ProductKind::Consumable};
  // An unregistered id keeps the default of false and is refused here too.
  if (!product.availableToPurchase)
    return Fail(std::move(product), PurchaseFailureReason::ProductUnavailable);
  // failing_ holds off another try until the earlier failure is reported. OpenFor covers
  // deliveries under way and purchases left pending, so no second transaction is opened for a
  // product that has one.
  if (failing_.count(product.definition.id) || ledger.OpenFor(id))
    return Fail(std::move(product), PurchaseFailureReason::ExistingPurchasePending);
  if (product.definition.type == ProductKind::NonConsumable && ledger.Owns(id))
    return Fail(std::move(product), PurchaseFailureReason::DuplicateTransaction);
  // Taken only after the checks, so a refused purchase does not use up a scripted outcome.
  ScriptedPurchase outcome = script.Next(id);
  if (outcome.failure) return Fail(std::move(product), *outcome.failure);
  // The transaction is written down before the game hears of it, so a crash in between loses
  // nothing; one that cannot be written down is never charged.
  OpenTransaction transaction{std::string(id), ledger.NewTransactionId()};
  ledger.open.push_back(transaction);
  if (!PurchaseLedgerFile::Save(settings.dataDirectory, ledger)) {
    // Removes the entry just added. Its number stays used: if T5 could not be saved, the next id
    // starts with T6.
    ledger.open.pop_back();
    return Fail(std::move(product), PurchaseFailureReason::Unknown);
  }
  Deliver(std::move(transaction), "new");
}

void StoreCore::Fail(Product product, PurchaseFailureReason reason) {
  // Must come before the lambda below, which moves the product away.
  failing_.insert(product.definition.id);
  Later([product = std::move(product), reason](StoreCore& core) {
    // Cleared before the callback, so the listener can ask for the same product again from inside
    // OnPurchaseFailed.
    core.failing_.erase(product.definition.id);
    core.Record(StoreEvent::PurchaseFailed, product.definition.id, std::string(Name(reason)));
    core.listener_->OnPurchaseFailed(product, reason);
  });
}

void StoreCore::Deliver(OpenTransaction transaction, std::string kind) {
  Later([transaction = std::move(transaction), kind = std::move(kind)](StoreCore& core) {
    const ProductRegistration* registration = core.registered_.Find(transaction.productId);
    // The transaction stays in the ledger, so a later start that registers the product can deliver
    // it.
    if (!registration) {
      Log::Warning("store: keeping an open purchase of an unregistered product: " +
                   transaction.productId);
      return;
    }
    Product product = core.MakeProduct(*registration);
    product.transactionID = transaction.transactionId;
    product.hasReceipt = true;
    // Marked before ProcessPurchase, because Confirm accepts only marked transactions and the
    // listener may call it from inside the callback. If it then also answers Complete, Finish
    // finds no entry and changes nothing.
    core.delivered_.insert(transaction.transactionId);
    core.Record(StoreEvent::PurchaseDelivered, transaction.productId, kind);
    std::shared_ptr<StoreListener> listener = core.listener_;
    const PurchaseProcessingResult answer =
        listener->ProcessPurchase({product, kind == "restored"});
    if (answer == PurchaseProcessingResult::Complete)
      core.Finish(transaction.transactionId, StoreEvent::PurchaseCompleted);
    else
      core.Record(StoreEvent::PurchaseLeftPending, transaction.productId,
                  transaction.transactionId);
  });
}

// The id must not be a reference into ledger.open, since it is still read after the erase.
bool StoreCore::Finish(const std::string& transactionId, StoreEvent event) {
  auto it = std::find_if(ledger.open.begin(), ledger.open.end(), [&](const OpenTransaction& t) {
    return t.transactionId == transactionId;
  });
  if (it == ledger.open.end()) return false;
  const std::string productId = it->productId;
  ledger.open.erase(it);
  const ProductRegistration* registration = registered_.Find(productId);
  // A non-consumable moves from open to owned, while other kinds just leave the ledger. A restored
  // product is owned already, and the Owns check keeps it from being listed twice.
  if (registration && registration->type == ProductKind::NonConsumable && !ledger.Owns(productId))
    ledger.owned.push_back(productId);
  delivered_.erase(transactionId);
  PurchaseLedgerFile::Save(settings.dataDirectory, ledger);
  Record(event, productId, transactionId);
  return true;
}

void StoreCore::Confirm(const Product& product) {
  std::string transactionId = product.transactionID;
  // Products from Find carry no transaction id, so the open transaction is looked up by product.
  if (transactionId.empty()) {
    const OpenTransaction* open = ledger.OpenFor(product.definition.id);
    if (open) transactionId = open->transactionId;
  }
  // An open transaction that has not reached the listener in this run cannot be confirmed yet.
  if (!delivered_.count(transactionId) || !Finish(transactionId, StoreEvent::PurchaseConfirmed))
    Log::Warning("store: no pending purchase to confirm for " + product.definition.id);
}

void StoreCore::Restore(std::function<void(bool)> done) {
  // The refusal is posted as well, so `done` is not called from inside Restore.
  if (phase != Phase::Ready || !settings.restoreSupported) {
    if (phase == Phase::Ready)
      Log::Warning("store: restoring purchases is not supported on this platform");
    Later([done = std::move(done)](StoreCore& core) {
      core.Record(StoreEvent::RestoreFinished, {}, "false");
      if (done) done(false);
    });
    return;
  }
  bool added = false;
  for (const std::string& id : ledger.owned) {
    const ProductRegistration* registration = registered_.Find(id);
    // A product with an open transaction is skipped, as that one is already due for delivery or
    // awaiting confirmation.
    if (!registration || registration->type != ProductKind::NonConsumable || ledger.OpenFor(id))
      continue;
    // An owned product gets a fresh transaction, so it passes through ProcessPurchase and Finish
    // just like a new purchase.
    OpenTransaction transaction{id, ledger.NewTransactionId()};
    ledger.open.push_back(transaction);
    Deliver(std::move(transaction), "restored");
    added = true;
  }
  // One save covers the whole batch, and it runs before the posted deliveries do.
  if (added) PurchaseLedgerFile::Save(settings.dataDirectory, ledger);
  // Posted after the deliveries with the same delay, so it runs after them in the same frame.
  Later([done = std::move(done)](StoreCore& core) {
    // The answer is true even when nothing was owned and no delivery was posted.
    core.Record(StoreEvent::RestoreFinished, {}, "true");
    if (done) done(true);
  });
}

}  // namespace platform
