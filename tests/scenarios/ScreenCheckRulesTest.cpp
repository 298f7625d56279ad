// The screen check's rules on small fixtures: one label and a plate or a fill on a 1920x1080
// root, drawn above or below the label, over part of it, all of it or under it as its button.
#include <gtest/gtest.h>

#include "platform/app/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "tests/scenarios/ScreenCheck.h"
#include "tests/support/EngineTest.h"

namespace game::tests {
namespace {

using namespace platform;

class ScreenCheckRulesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetSize(1920, 1080);
    root_ = UIRoot::Create("UI Root", 1080);
  }
  void TearDown() override {
    EngineTest::TearDown();
    Screen::Reset();
  }
  template <class W>
  Ref<W> Make(const std::string& name, Transform& parent, Vector3 at, int w, int h, int depth) {
    Ref<GameObject> go = GameObject::Create(name, parent);
    go->transform().set_localPosition(at);
    Ref<W> widget = go->template AddComponent<W>();
    widget->width = w, widget->height = h, widget->depth = depth;
    widget->color = Color::white;
    return widget;
  }
  // "SPEED" at 40 px: about 124 x 48 pixels round the root's centre.
  Ref<Label> Speed(Transform& parent, int depth = 5) {
    Ref<Label> label = Make<Label>("Speed", parent, {0, 0, 0}, 300, 60, depth);
    label->text = "SPEED";
    label->fontSize = 40;
    return label;
  }
  static std::vector<std::string> Rules() {
    std::vector<std::string> rules;
    for (const ScreenProblem& p : CheckScreen()) rules.push_back(p.rule);
    return rules;
  }

  Ref<UIRoot> root_;
};

TEST_F(ScreenCheckRulesTest, APlateDrawnOverPartOfATextIsCaught) {
  struct Case {
    const char* what;
    Vector3 at;
    int w, h, depth;
    std::vector<std::string> rules;
  } cases[] = {
      {"over the text's right half", {60, 0, 0}, 100, 100, 9, {"covered"}},
      {"over its top edge", {0, 30, 0}, 400, 30, 9, {"covered"}},
      {"under its right half: the text crosses the plate's edge", {60, 0, 0}, 100, 100, 1,
       {"straddles"}},
      {"under all of it, a card of its group", {0, 0, 0}, 400, 200, 1, {}},
      {"over all of it: hidden, not seen", {0, 0, 0}, 400, 200, 9, {}},
      {"beside it", {300, 0, 0}, 100, 100, 9, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ref<Label> label = Speed(root_->transform());
    Ref<Sprite> plate = Make<Sprite>("Plate", root_->transform(), c.at, c.w, c.h, c.depth);
    EXPECT_EQ(Rules(), c.rules) << Describe(CheckScreen());
    World::DestroyNow(&label->gameObject());
    World::DestroyNow(&plate->gameObject());
  }
}

TEST_F(ScreenCheckRulesTest, ATextOnItsOwnPlateOrWithAnIconBesideItPasses) {
  Ref<Sprite> button = Make<Sprite>("Button", root_->transform(), {0, 0, 0}, 320, 80, 1);
  Speed(button->transform());
  Make<Sprite>("Icon", button->transform(), {130, 0, 0}, 40, 40, 9);  // clear of the letters
  EXPECT_TRUE(CheckScreen().empty()) << Describe(CheckScreen());

  Make<Sprite>("Badge", button->transform(), {50, 0, 0}, 40, 40, 9);  // on the letters
  EXPECT_EQ(Rules(), std::vector<std::string>{"covered"}) << Describe(CheckScreen());
}

TEST_F(ScreenCheckRulesTest, AButtonDrawnAboveItsCaptionOrAFadeOverHalfOfItHidesIt) {
  Ref<Sprite> button = Make<Sprite>("Button", root_->transform(), {0, 0, 0}, 320, 80, 9);
  Speed(button->transform(), 5);
  EXPECT_EQ(Rules(), std::vector<std::string>{"covered"}) << Describe(CheckScreen());
  button->depth = 1;
  EXPECT_TRUE(CheckScreen().empty()) << Describe(CheckScreen());

  // A plain widget with a colour is drawn as a fill, touches or not.
  Ref<Widget> fade = Make<Widget>("Fade", root_->transform(), {100, 0, 0}, 200, 200, 9);
  fade->color = Color(0, 0, 0, 0.8f);
  EXPECT_EQ(Rules(), std::vector<std::string>{"covered"}) << Describe(CheckScreen());
}

}  // namespace
}  // namespace game::tests
