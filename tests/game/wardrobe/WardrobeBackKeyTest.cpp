// The back key's action after each event of the wardrobe screen: after a list was opened by a tab
// or a stage change it closes that list; otherwise (start-up included) it leads to the menu.
#include <ostream>
#include <vector>

#include "tests/game/GameSceneFixture.hpp"

namespace {

using game_test::GameSceneFixture;

enum class Step { TapDress, TapShoes, NextStage, PrevStage, SameStage, TakeOffAll };

struct BackCase {
  const char* name;
  std::vector<Step> events;
  bool leaves;  // the key then loads the menu; otherwise it closes the open list
};
std::ostream& operator<<(std::ostream& os, const BackCase& c) {
  return os << c.name;
}

class WardrobeBackKeyTest : public GameSceneFixture, public ::testing::WithParamInterface<BackCase> {
 protected:
  void Run(Step s) {
    switch (s) {
      case Step::TapDress:
        Tap(Tab("dress")->gameObject().Path());
        break;
      case Step::TapShoes:
        Tap(Tab("shoes")->gameObject().Path());
        break;
      case Step::NextStage:
        gm().NextStage();
        break;
      case Step::PrevStage:
        gm().PrevStage();
        break;
      case Step::SameStage:
        gm().SetStageWithNum(gm().stage);
        break;
      case Step::TakeOffAll:
        gm().OnTakeOffAll();
        break;
    }
  }
};

TEST_P(WardrobeBackKeyTest, ClosesTheListOpenedLastOrLeavesForTheMenu) {
  StartGame();
  for (Step s : GetParam().events) Run(s);
  Back();
  h.Step();
  if (GetParam().leaves) {
    EXPECT_EQ(engine().activeScene(), 0);
    return;
  }
  ASSERT_EQ(engine().activeScene(), 1);
  EXPECT_EQ(gm().CurrentCategory(), "") << "the list closed";
  Back();  // and the next press leaves
  h.Step();
  EXPECT_EQ(engine().activeScene(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Events, WardrobeBackKeyTest,
    ::testing::Values(BackCase{"StartUpAlthoughTheFirstListIsOpen", {}, true},
                      BackCase{"TapAnotherTab", {Step::TapShoes}, false},
                      BackCase{"TapTheOpenTab", {Step::TapDress}, true},
                      BackCase{"TapTheClosedTabAgain", {Step::TapDress, Step::TapDress}, false},
                      BackCase{"NextStage", {Step::NextStage}, false},
                      BackCase{"PrevStageAtStageZeroChangesNothing", {Step::PrevStage}, true},
                      BackCase{"SetStageWithNumOnTheCurrentStage", {Step::TapDress, Step::SameStage}, false},
                      BackCase{"TakeOffAllWithTheListClosed", {Step::TapDress, Step::TakeOffAll}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
