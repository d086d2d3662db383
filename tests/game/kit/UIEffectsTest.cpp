// The kit's effect singleton: the fade's values, the slide-in of a panel, the shake.
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/kit/UIEffects.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

namespace {

// Runs the fade, slide and shake on a canvas built in code and samples alpha and transforms
// between simulated frames. The effects component gets one frame before a test uses it. Panels are
// 1080 by 1920, which gives the slide test its distances.
class UIEffectsTest : public ::testing::Test {
 protected:
  UIEffectsTest() {
    effects = h.Create("Effects")->AddComponent<game::UIEffects>();
    h.Step();
  }
  eng::CanvasGroup* Panel(const char* name) {
    eng::GameObject* p = testing_support::MakeRect(h.engine(), canvas, name, {0, 0}, {1080, 1920});
    return p->AddComponent<eng::CanvasGroup>();
  }
  testing_support::UiHarness h;
  eng::GameObject* canvas = testing_support::MakeCanvas(h.engine());
  game::UIEffects* effects = nullptr;
};

TEST_F(UIEffectsTest, FadeWritesAboutThirtyValuesAndStopsJustShortOfTheTarget) {
  eng::CanvasGroup* g = Panel("Panel");
  g->alpha = 0;
  effects->FadeCanvaseGroup(g, 1, 0.5f);
  std::vector<float> seen{g->alpha};
  // Sixty frames are about twice what the half-second fade needs, so the list also shows that
  // nothing is written after its end.
  for (int i = 0; i < 60; ++i) {
    h.Step();
    // Only changes are stored, so the size counts distinct values, the starting one included. With
    // steps of about 1/30 the last would be near 29/30 = 0.967, between the two bounds below.
    if (g->alpha != seen.back()) seen.push_back(g->alpha);
  }
  EXPECT_NEAR(static_cast<int>(seen.size()), 30, 1);
  EXPECT_LT(seen.back(), 1.0f) << "the target value itself is never written";
  EXPECT_GT(seen.back(), 0.95f);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);

  // Starting at 0.25 with target 0 tells the cases apart: had the target been written, alpha would
  // read 0.
  g->alpha = 0.25f;
  effects->FadeCanvaseGroup(g, 0, 0);  // a zero time ends after the first frame
  h.Step(3);
  EXPECT_FLOAT_EQ(g->alpha, 0.25f);
}

TEST_F(UIEffectsTest, PanelSlidesInFromHalfAScreenRightAtAlphaZeroAndArrivesInHalfASecond) {
  eng::CanvasGroup* panel = Panel("Panel");
  // A sibling created later puts the panel below the top, so the index check passes only if
  // showing the panel moves it.
  Panel("Other");
  panel->gameObject().SetActive(false);
  h.Step();
  const glm::vec3 home = panel->transform().position();

  effects->ShowPanelFromRightWithFadeIn(panel);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(panel->gameObject().GetSiblingIndex(), canvas->childCount() - 1) << "drawn on top";
  EXPECT_FLOAT_EQ(panel->alpha, 0.0f);
  // 540 is half of the panel's width of 1080.
  EXPECT_NEAR(panel->transform().position().x, home.x + 540.0f, 0.5f);
  h.StepSeconds(0.55f);
  EXPECT_NEAR(panel->transform().position().x, home.x, 0.01f);
  EXPECT_GT(panel->alpha, 0.9f);

  // Shown again in the middle of its slide: it still comes to rest at home.
  effects->ShowPanelFromRightWithFadeIn(panel);
  // A tenth of a second leaves the panel well short of home, so the second call must not take that
  // halfway position as its resting place.
  h.StepSeconds(0.1f);
  effects->ShowPanelFromRightWithFadeIn(panel);
  h.StepSeconds(0.6f);
  EXPECT_NEAR(panel->transform().position().x, home.x, 0.01f);
}

TEST_F(UIEffectsTest, ShakeReturnsHomeAndACopyRemovesItself) {
  eng::GameObject* node = testing_support::MakeRect(h.engine(), canvas, "Node", {100, 100}, {50, 50});
  const glm::vec3 home = node->transform().localPosition();
  effects->ShakeNode(node);
  h.Step(5);
  EXPECT_TRUE(eng::Tween::IsTweening(node));
  h.StepSeconds(0.6f);
  // The distance and angle are compared with a small tolerance, since the tweened values are
  // floats.
  EXPECT_NEAR(glm::distance(node->transform().localPosition(), home), 0.0f, 1e-3f);
  EXPECT_NEAR(node->transform().localEulerAngles().z, 0.0f, 1e-3f);

  eng::Ref<game::UIEffects> copy(h.Create("Copy")->AddComponent<game::UIEffects>());
  h.Step();
  EXPECT_FALSE(copy);
  EXPECT_EQ(game::UIEffects::Of(h.engine()), effects);
}

}  // namespace
