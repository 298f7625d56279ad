// Each challenge with a set-up as its countdown meets the player: the car stands still on the
// road of its start from the first frame, so the gauge reads 0 until GO, the chase camera hangs
// behind it, turned with the start, and the kind's boost is offered only from GO on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/vehicle/FollowCamera.h"
#include "tests/scenarios/CityChallengeRun.h"

namespace game::tests {

TEST_F(CityChallengeRun, EveryCountdownHoldsTheCarStillOnItsStart) {
  const struct {
    const char *kind, *title;
  } kinds[] = {{"TimeTrial", "TIME TRIAL"},
               {"Parkour", "PARKOUR"},
               {"DriftExtreme", "DRIFT-X"},
               {"StreetShow", "STREET-X"}};
  Step(60);  // the car settles on the road where the city put it
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    const Ref<EventProperties> starter = Starter(k.kind, "3");
    ASSERT_TRUE(starter);
    // Stopped in the starter at road height, as a player brakes into it.
    Transform& car = TheManager::carObject->transform();
    const Vector3 at = starter->transform().position();
    car.set_position({at.x, car.position().y, at.z});
    car.set_rotation(starter->transform().rotation());
    ASSERT_TRUE(StepUntil(
        [&] { return Shown(menu_->eventTriggerParent) && menu_->eventTitleLabel->text == k.title; },
        120));
    Click(kStart);
    ASSERT_TRUE(StepUntil([&] { return menu_->starterWaitLabel->text == "3"; }, 300));

    const auto boostsShown = [&] {
      int n = 0;
      for (const Ref<Button>& b : {menu_->extraTimeTrialButton, menu_->extraTimeSmashButton,
                                   menu_->nextCheckpointParkourButton, menu_->doubleDriftButton})
        n += Shown(b);
      return n;
    };
    EXPECT_EQ(boostsShown(), 0) << "no boost offered before GO";
    float fastest = 0;
    std::string shown = "0";
    ASSERT_TRUE(StepUntil(
        [&] {
          fastest = std::max(fastest, car_->speed());
          if (shown == "0") shown = menu_->speedLabel->text;
          return menu_->starterWaitLabel->text == "GO!";
        },
        400));
    Step(2);
    EXPECT_EQ(boostsShown(), 1) << "the kind's boost, from GO on";
    EXPECT_LT(fastest, 1) << "the car fell or crept into its countdown";
    EXPECT_EQ(shown, "0") << "the gauge through the countdown";
    const FollowCamera& chase = *TheManager::vehicleCamera;
    const Vector3 back = chase.transform().position() - car.position();
    EXPECT_LT(Vector3::Dot(back.normalized(), car.forward()), -0.5f) << "the camera behind the car";

    menu_->LeaveButton();
    Step(30);
    ASSERT_TRUE(Shown(menu_->freeroamParent));
  }
}

}  // namespace game::tests

namespace game::tests {

namespace {
int DrawnMeshes(const GameObject& object) {
  int n = 0;
  for (const auto& r : object.GetComponentsInChildren<MeshRenderer>()) n += r->enabled();
  return n;
}
std::string WorldTexts(const GameObject& object) {
  std::string all;
  for (const auto& t : object.GetComponentsInChildren<TextMesh>()) all += t->text + " ";
  return all;
}
}  // namespace

// The street draws meshes and world text, not widgets: every starter stands as a pillar with its
// kind named over it (a speed camera its limit too), and a running course's next gate is an arch.
TEST_F(CityChallengeRun, EveryStarterAndTheNextGateShowInTheStreet) {
  Step(2);
  const auto records =
      TheManager::currentEventParent->GetComponentsInChildren<EventProperties>();
  ASSERT_GT(records.size(), 30u);
  for (const auto& record : records) {
    const GameObject& starter = record->gameObject();
    SCOPED_TRACE(record->eventType + record->eventNo);
    if (record->eventType == "FreeMoney") continue;
    EXPECT_GE(DrawnMeshes(starter), 1);
    const std::string texts = WorldTexts(starter);
    const std::string title = record->eventType == "SpeedCamera" ? "SPEED CAMERA"
                              : record->eventType == "JumpX"     ? "JUMP-X"
                                                                 : "";
    EXPECT_NE(texts.find_first_not_of(' '), std::string::npos) << "a title over it";
    if (!title.empty()) {
      EXPECT_NE(texts.find(title), std::string::npos) << texts;
    }
    if (record->eventType == "SpeedCamera") {
      EXPECT_NE(texts.find("KPH"), std::string::npos) << texts;
    }
  }

  StartAt("TimeTrial", "3", "TIME TRIAL");
  ASSERT_TRUE(Shown(menu_->checkpointCollider));
  EXPECT_GE(DrawnMeshes(*menu_->checkpointCollider), 3) << "the arch over the first gate";
}

}  // namespace game::tests
