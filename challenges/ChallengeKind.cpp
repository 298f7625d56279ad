/*
 * Keeps the registered challenge kinds in one list shared by registration, lookup by name and the
 * full listing. Nothing here takes a kind out again, so the references and pointers handed out
 * stay good while the program runs. Lookup walks the list comparing names.
 */
#include "challenges/ChallengeKind.h"

#include "challenges/EventProperties.h"
#include "challenges/EventRecord.h"
#include "core/SaveKeys.h"
#include "core/Saved.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Label.h"

namespace game {

namespace {
std::vector<std::unique_ptr<ChallengeKind>>& Registry() {
  // Built on the first call, so a registration that runs early still finds a constructed list.
  static std::vector<std::unique_ptr<ChallengeKind>> kinds;
  return kinds;
}
}  // namespace

void ChallengeKind::FillIcon(const EventProperties& record, Transform&, Label* label) const {
  const int level = Saved::Get(
      keys::ChallengeLevel(record.eventType, std::to_string(EventNumber(record.eventNo))));
  if (label) label->text = std::to_string(level + 1);
}

Routine ChallengeKind::SetUp(MenuController&, bool) const { return {}; }

void RegisterChallengeKind(std::unique_ptr<ChallengeKind> kind) {
  if (!kind) return;
  for (const auto& known : Registry())
    if (known->name() == kind->name()) return;
  // Growth moves the owning pointers, not the kinds, so addresses given out earlier still hold.
  Registry().push_back(std::move(kind));
}

const ChallengeKind& ChallengeKindNamed(std::string_view name) {
  for (const auto& kind : Registry())
    if (kind->name() == name) return *kind;
  static const ChallengeKind unknown("");
  return unknown;
}

std::vector<const ChallengeKind*> ChallengeKinds() {
  std::vector<const ChallengeKind*> kinds;
  for (const auto& kind : Registry()) kinds.push_back(kind.get());
  return kinds;
}

}  // namespace game
