/*
 * Asks the store for the price in OnEnable, then once per Update until Show returns true, after
 * which Update costs only a flag test.
 */
#include "services/StorePriceLabel.h"

#include "platform/scene/FieldVisitor.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "services/IAPManager.h"

namespace game {

void StorePriceLabel::Fields(FieldVisitor& v) { Field(v, "productId", productId); }

void StorePriceLabel::OnEnable() { shown_ = Show(); }

void StorePriceLabel::Update() {
  if (!shown_) shown_ = Show();
}

bool StorePriceLabel::Show() {
  if (!IAPManager::IsInitialized()) return false;
  const auto product = IAPManager::m_StoreController.FindProduct(productId);
  auto label = GetComponent<Label>();
  // This counts as done too: Update stops asking, and the label keeps its old text until the next
  // OnEnable.
  if (!product || !label) return true;  // nothing to show, now or later
  label->text = product->metadata.localizedPriceString;
  return true;
}

}  // namespace game
