#pragma once
// The data of a rim or tyre template: its id (a rim id, or a tyre's size id "010" to "070"), its
// cash price (a rim's, taken as it is) and a display name. The garage's rim menu reads it; it is
// registered with the car components because every car build loads these templates.
#include <string>

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldVisitor.h"

namespace game {

class PartProperties : public Behaviour {
  COMPONENT(PartProperties)

 public:
  std::string partNo;
  int price = 0;
  std::string name;

  void Fields(FieldVisitor& v) override {
    Field(v, "partNo", partNo);
    Field(v, "price", price);
    Field(v, "name", name);
  }
};

}  // namespace game
