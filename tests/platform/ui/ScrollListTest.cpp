/*
 * Checks a horizontal card list that is moved by drags, momentum, the spring back into its bounds
 * and centring on a card. Each test builds its list first, then drags a card, whose DragScrollList
 * component passes the movement on. Frames are run afterwards because coasting and springing
 * happen over time, while the drag itself shows at once. Tests about one kind of movement switch
 * off others that would shift the cards as well.
 */
#include "platform/runtime/Runtime.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/DragScrollList.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/ScrollList.h"
#include "tests/platform/ui/UiFixture.h"

using namespace platform;

namespace {

// A horizontal list clipped to 400 x 200 around the root's centre, with cards every `spacing`
// pixels from x = 0.
class ScrollListTest : public ui_test::UiTest {
 protected:
  // Cards are children of the list object and 100 pixels wide, so content reaches 50 pixels beyond
  // the first and last card centres. The parameter hides the member of the same name, hence
  // this->cards.
  void Build(int cards, float spacing) {
    Ref<GameObject> go = GameObject::Create("Maps", root->transform());
    panel = go->AddComponent<Panel>();
    panel->clipping = true;
    panel->clipSize = {400, 200};
    list = go->AddComponent<ScrollList>();
    for (int i = 0; i < cards; ++i) {
      Ref<Widget> card =
          Make("Card" + std::to_string(i), {i * spacing, 0}, 100, 100, 0, &go->transform());
      card->gameObject().AddComponent<DragScrollList>();
      this->cards.push_back(card);
    }
  }
  // Measured in the root's space, so a shift counts whether the card itself moved or the list
  // above it.
  float CardX(int i) const {
    return root->transform().InverseTransformPoint(cards[i]->transform().position()).x;
  }

  Ref<Panel> panel;
  Ref<ScrollList> list;
  std::vector<Ref<Widget>> cards;
};

}  // namespace

TEST_F(ScrollListTest, DraggingMovesContentWhileTheClipRegionStaysPut) {
  Build(5, 150);
  // After the drag content starts at -170, which leaves a gap to the clip's left edge at -200;
  // with the restriction on, the list would be pulled back.
  list->restrictWithinPanel = false;
  list->momentumAmount = 0;
  UI::Pointer::PressAt(Screen(0, 0));
  UI::Pointer::DragBy({-120, 40});  // horizontal list: the vertical part is dropped
  UI::Pointer::Release();
  EXPECT_NEAR(CardX(0), -120, 1e-3f);
  EXPECT_NEAR(cards[0]->transform().position().y, 0, 1e-6f);
  Vector3 clip = root->transform().InverseTransformPoint(panel->clipWorldCenter());
  EXPECT_NEAR(clip.x, 0, 1e-3f);
  Runtime::RunFrames(30);
  EXPECT_NEAR(CardX(0), -120, 1e-3f) << "no momentum, no coasting";
}

TEST_F(ScrollListTest, MomentumCoastsAfterAFlickAndCanBeZeroed) {
  Build(20, 150);
  list->restrictWithinPanel = false;
  UI::Pointer::PressAt(Screen(0, 0));
  // Several short drags and no frames in between: the cards are already 200 pixels further left
  // when the release comes.
  for (int i = 0; i < 4; ++i) UI::Pointer::DragBy({-50, 0});
  UI::Pointer::Release();
  float released = CardX(0);
  Runtime::RunFrames(2);
  EXPECT_LT(CardX(0), released - 1) << "it coasts on";
  // Clears the speed left over from the flick; momentumAmount is not touched.
  list->currentMomentum = Vector3::zero;
  float stopped = CardX(0);
  Runtime::RunFrames(10);
  EXPECT_FLOAT_EQ(CardX(0), stopped);
}

TEST_F(ScrollListTest, ReleasedListSpringsBackInsideThePanel) {
  Build(5, 150);  // content spans -50 .. 650; clip -200 .. 200
  UI::Pointer::PressAt(Screen(0, 0));
  // Content now starts at -50 + 300 = 250. Pulled back to -200, it puts the first card's centre at
  // -200 + 50 = -150.
  UI::Pointer::DragBy({300, 0});  // leaves a gap on the left
  UI::Pointer::Release();
  Runtime::RunFrames(120);
  EXPECT_NEAR(CardX(0), -150, 0.01f) << "content's left edge back on the clip's left edge";
}

TEST_F(ScrollListTest, CenterOnChildPicksTheNearestChild) {
  Build(4, 150);
  // Adding the component centres the nearest card straight away, with no drag needed.
  Ref<CenterOnChild> centre = list->gameObject().AddComponent<CenterOnChild>();
  int finished = 0;
  centre->onFinished.Add([&] { ++finished; });
  Runtime::RunFrames(60);
  EXPECT_TRUE(centre->centeredObject() == cards[0]->gameObject().self());

  UI::Pointer::PressAt(Screen(0, 0));
  UI::Pointer::DragBy({-130, 0});  // cards now at -130, 20, 170, 320
  UI::Pointer::Release();
  // The card is chosen on release, before any frame runs; the frames below only bring it to the
  // centre.
  EXPECT_TRUE(centre->centeredObject() == cards[1]->gameObject().self());
  Runtime::RunFrames(120);
  EXPECT_NEAR(CardX(1), 0, 0.01f);
  // The first finish belongs to the opening centring on card 0, which already stood at 0, and the
  // second to card 1.
  EXPECT_EQ(finished, 2);

  // Here the card is named, so distance plays no part. At rest content ends at x = 50, well short
  // of the clip's right edge at 200, so centring wins over the bounds.
  centre->CenterOn(cards[3]->transform());
  Runtime::RunFrames(120);
  EXPECT_NEAR(CardX(3), 0, 0.01f);
  EXPECT_TRUE(centre->centeredObject() == cards[3]->gameObject().self());
}

TEST_F(ScrollListTest, CenterOnChildTieGoesToTheEarlierChild) {
  Build(3, 200);
  // Both cards are 100 pixels from the centre, so only the order of the children can decide.
  list->MoveRelative({-100, 0, 0});  // cards at -100, 100, 300: the first two tie
  Ref<CenterOnChild> centre = list->gameObject().AddComponent<CenterOnChild>();
  EXPECT_TRUE(centre->centeredObject() == cards[0]->gameObject().self());
  Runtime::RunFrames(120);
  EXPECT_NEAR(CardX(0), 0, 0.01f);
}

TEST_F(ScrollListTest, DisabledCenteringLeavesTheListToItsBounds) {
  Build(5, 150);
  Ref<CenterOnChild> centre = list->gameObject().AddComponent<CenterOnChild>();
  Runtime::RunFrames(60);
  centre->set_enabled(false);
  list->momentumAmount = 0;
  UI::Pointer::PressAt(Screen(0, 0));
  // Content now spans -280..420 and still covers -200..200. Centring, if active, would have pulled
  // in card 2, which stands at 70.
  UI::Pointer::DragBy({-230, 0});
  UI::Pointer::Release();
  Runtime::RunFrames(60);
  EXPECT_NEAR(CardX(0), -230, 0.01f) << "still covers the clip region: no spring";
  // The disabled component keeps its last choice and does not follow the drag.
  EXPECT_TRUE(centre->centeredObject() == cards[0]->gameObject().self());
}
