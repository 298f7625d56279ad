// The free-money marker as a challenge kind: its trigger offers cash or diamonds for a rewarded
// video instead of a challenge, and its icon names which.
#include "challenges/EventProperties.h"
#include "driving/ChallengeKinds.h"
#include "driving/MenuController.h"
#include "platform/ui/Label.h"

namespace game {

namespace {

class FreeMoneyKind final : public ChallengeKind {
 public:
  FreeMoneyKind() : ChallengeKind("FreeMoney") {}
  // "0" is the cash offer, "1" the diamond offer; another number keeps the icon as made.
  void FillIcon(const EventProperties& record, Transform& icon, Label* label) const override {
    if (record.eventNo != "0" && record.eventNo != "1") return;
    const bool cash = record.eventNo == "0";
    if (label) label->text = cash ? "CASH" : "DIAMOND";
    ShowChild(icon, 3, cash);
    ShowChild(icon, 4, !cash);
  }
  bool EnterStarter(MenuController& mc, const Ref<EventProperties>& record) const override {
    mc.ShowAdEvent(record);
    return true;
  }

 private:
  static void ShowChild(Transform& icon, int index, bool active) {
    if (const Ref<Transform> child = icon.GetChild(index)) child->gameObject().SetActive(active);
  }
};

}  // namespace

std::unique_ptr<ChallengeKind> MakeFreeMoneyKind() { return std::make_unique<FreeMoneyKind>(); }

}  // namespace game
