#pragma once
// The nicknames computer cars are given, from the text resource "names": a JSON object whose
// member "name" is an array of strings. One in each scene where bots are made.
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class NamesToList : public Behaviour {
  COMPONENT(NamesToList)

 public:
  static inline Ref<NamesToList> Instance;
  std::vector<std::string> nameList;

  // The names in `text`, in order; elements that are not strings are skipped.
  static std::vector<std::string> Parse(const std::string& text);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
