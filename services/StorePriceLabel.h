#pragma once
// A label that shows the store's own price text for one product (the bank's packs). The store
// answers after the scene starts, so the label fills itself once the store knows the product.
#include <string>

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class StorePriceLabel : public Behaviour {
  COMPONENT(StorePriceLabel)

 public:
  std::string productId;

  void Fields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  // True once the price is shown.
  bool Show();
  bool shown_ = false;
};

}  // namespace game
