// The back-key dispatcher and the yes/no pop-ups.
#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/kit/PopUp.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Checks the back-key dispatcher and the pop-up in a bare harness, with no game scene. The
// dispatcher runs its current action when the key is released; the pop-up runs the callback of the
// pressed button and is gone a frame later. The fixture's dispatcher gets one frame before a test
// presses the key.
class BackButtonTest : public ::testing::Test {
 protected:
  BackButtonTest() {
    manager = h.Create("Back")->AddComponent<game::BackButtonManager>();
    h.Step();
  }
  void PressAndRelease() {
    h.engine().input().PressBack();
    h.Step();
    h.engine().input().ReleaseBack();
    h.Step();
  }
  testing_support::Harness h;
  game::BackButtonManager* manager;
};

TEST_F(BackButtonTest, ActsOnceOnReleaseEvenWhenTheActionSetsAnother) {
  int first = 0, second = 0;
  // The action replaces itself while it runs. The replacement must wait for a release of its own:
  // second stays 0 through three idle frames and becomes 1 only after the next full press.
  manager->action = [&] {
    ++first;
    manager->action = [&] { ++second; };
  };
  h.engine().input().PressBack();
  h.Step(5);
  EXPECT_EQ(first, 0) << "holding the key does nothing";
  h.engine().input().ReleaseBack();
  h.Step();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  h.Step(3);
  EXPECT_EQ(second, 0);
  PressAndRelease();
  EXPECT_EQ(second, 1);
}

TEST_F(BackButtonTest, NoActionDoesNothingAndASecondDispatcherRemovesItself) {
  PressAndRelease();
  auto* copy = h.Create("Back2")->AddComponent<game::BackButtonManager>();
  // The handle turns false once the component is destroyed, so the test can ask about the copy
  // without touching a dangling pointer.
  eng::Ref<game::BackButtonManager> copyRef(copy);
  h.Step();
  EXPECT_FALSE(copyRef);
  EXPECT_EQ(game::BackButtonManager::Of(h.engine()), manager);
  EXPECT_TRUE(manager->gameObject().dontDestroyOnLoad());
}

TEST(PopUpTest, EachButtonRunsItsActionThenThePopUpIsGone) {
  for (bool answerYes : {true, false}) {
    testing_support::Harness h;
    eng::GameObject* root = h.Create("PopUp");
    // The pop-up starts hidden, so the later activeSelf check proves that Init shows it.
    root->SetActive(false);
    auto* popup = root->AddComponent<game::PopUp>();
    auto label = [&](const char* n) { return h.Create(n, root)->AddComponent<eng::Text>(); };
    popup->titile = label("Title");
    popup->yesText = label("YesText");
    popup->noText = label("NoText");
    popup->yes = h.Create("Yes", root)->AddComponent<eng::Button>();
    popup->no = h.Create("No", root)->AddComponent<eng::Button>();
    std::vector<std::string> answers;
    eng::Ref<eng::GameObject> handle(root);
    popup->Init(
        "Sure?", [&] { answers.push_back("yes"); }, "Yes", [&] { answers.push_back("no"); }, "No");
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(popup->titile->text, "Sure?");
    EXPECT_EQ(popup->noText->text, "No");
    (answerYes ? popup->yes : popup->no)->onClick.Invoke();
    EXPECT_EQ(answers, std::vector<std::string>{answerYes ? "yes" : "no"});
    // The answer is recorded during the click itself, but the object's removal is checked only
    // after a frame.
    h.Step();
    EXPECT_FALSE(handle) << "one pop-up serves one answer";
  }
}

}  // namespace
