/*
 * Hands the content loader the challenge behaviours listed below in one call, so a new component
 * type of this folder needs its own line here. The tester panel's entry is compiled in only where
 * NDEBUG is undefined.
 */
#include "challenges/ChallengeComponents.h"

#include "challenges/CheckpointCourse.h"
#include "challenges/CrowdPlacement.h"
#include "challenges/DebugForTester.h"
#include "challenges/EventIcons.h"
#include "challenges/EventProperties.h"
#include "challenges/EventStatus.h"
#include "challenges/SliderDecreaseValueOverTime.h"
#include "platform/content/ComponentRegistry.h"

namespace game {

void RegisterChallengeComponents() {
  REGISTER_COMPONENT(EventPropertiesOnline);
  REGISTER_COMPONENT(EventIconSpawner);
  REGISTER_COMPONENT(EventIconKeeper);
  REGISTER_COMPONENT(EventIconRotator);
  REGISTER_COMPONENT(EventStatus);
  REGISTER_COMPONENT(SliderDecreaseValueOverTime);
  REGISTER_COMPONENT(CheckPointKeeper);
  REGISTER_COMPONENT(CheckpointRotator);
  REGISTER_COMPONENT(CrowdPlacement);
#ifndef NDEBUG
  REGISTER_COMPONENT(DebugForTester);  // the tester panel: developer builds only
#endif
}

}  // namespace game
