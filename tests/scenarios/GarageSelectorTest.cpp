// The list selector's arrow ends for short lists, rims and vinyls alike.
#include <gtest/gtest.h>

#include "tests/scenarios/GarageWorld.h"

namespace game::tests {

// Writes list lengths and positions straight into an open garage and checks that the up arrow goes
// off on the first entry and the down arrow on the last.
class GarageSelectorTest : public GarageWorld {
 protected:
  void SetUp() override {
    GarageWorld::SetUp();
    WriteContent({{"010"}});
  }
};

TEST_F(GarageSelectorTest, EachArrowIsDisabledAtItsEndOfTheList) {
  MainGarageManager& mg = Open();
  mg.selectorUpArrow = mg.gameObject().AddComponent<Button>();
  mg.selectorDownArrow = mg.gameObject().AddComponent<Button>();
  // Up is expected when index is above 0 and down when it is below length - 1, so index 1 of three
  // has both.
  struct Case {
    int length, index;
    bool up, down;
  } cases[] = {{1, 0, false, false}, {2, 0, false, true}, {2, 1, true, false},
               {3, 0, false, true},  {3, 1, true, true},  {3, 2, true, false}};
  for (const char* type : {"Parts", "Visual"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(type) + " " + std::to_string(c.length) + "/" +
                   std::to_string(c.index));
      mg.currentTuningType = type;
      // Both lists get the same length, so the expected arrows hold whichever one the type
      // selects.
      mg.currentShowingArray.assign(c.length, Ref<GameObject>());
      mg.currentShowingTextures.assign(c.length, Ref<Texture2D>());
      mg.currentArrayNumber = c.index;
      mg.DisableSelectorArrow();
      EXPECT_EQ(mg.selectorUpArrow->isEnabled(), c.up);
      EXPECT_EQ(mg.selectorDownArrow->isEnabled(), c.down);
    }
}

}  // namespace game::tests
