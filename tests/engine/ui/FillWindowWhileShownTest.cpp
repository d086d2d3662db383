// The screen's shape asked for by what is shown: requests held per owner, the latest in force;
// a component that asks while its object is shown; and a run without a window that lays its
// screen out anew in the frame after the shape changed.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/render/ScreenShape.hpp"
#include "engine/ui/FillWindowWhileShown.hpp"
#include "tests/support/UiHarness.hpp"

namespace {

using eng::ScreenFill;
using eng::ScreenShape;

TEST(ScreenShape, TheLatestRequestStillHeldIsInForceAndEveryChangeIsCounted) {
  testing_support::UiHarness h;
  ScreenShape& shape = h.engine().Service<ScreenShape>();
  EXPECT_FALSE(shape.fill()) << "the letterbox unless asked";
  int a = 0, b = 0;
  const ScreenFill wide{1.5f, 2.5f}, narrow{1.6f, 1.8f};

  struct Step {
    const char* what;
    std::function<void()> act;
    std::optional<ScreenFill> inForce;
    bool counted;
  };
  const Step steps[] = {
      {"a asks", [&] { shape.RequestFill(&a, wide); }, wide, true},
      {"a asks the same again", [&] { shape.RequestFill(&a, wide); }, wide, false},
      {"b asks for another rule", [&] { shape.RequestFill(&b, narrow); }, narrow, true},
      {"a gives back what b's hides", [&] { shape.Release(&a); }, narrow, false},
      {"a asks again, now the latest", [&] { shape.RequestFill(&a, wide); }, wide, true},
      {"b gives back", [&] { shape.Release(&b); }, wide, false},
      {"b gives back twice", [&] { shape.Release(&b); }, wide, false},
      {"a gives back: the letterbox", [&] { shape.Release(&a); }, std::nullopt, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const unsigned long long before = shape.version();
    s.act();
    EXPECT_EQ(shape.fill(), s.inForce);
    EXPECT_EQ(shape.version(), before + (s.counted ? 1 : 0));
  }
  EXPECT_EQ(shape.Fit(1280, 720), eng::FitViewport(1280, 720));
}

// A window of 1280 x 720 pixels with no display: the screen is the letterbox, the whole window
// from the frame after something shown asks for it, and the letterbox again once it is hidden.
TEST(ScreenShape, AComponentAsksWhileShownAndAWindowlessRunFollowsFromTheNextFrame) {
  testing_support::UiHarness h(405, 720);
  eng::Engine& engine = h.engine();
  engine.Service<ScreenShape>().FollowFixedWindow(1280, 720);
  auto screen = [&] { return glm::ivec2(engine.screen().width, engine.screen().height); };
  EXPECT_EQ(screen(), glm::ivec2(405, 720));

  eng::GameObject* panel = h.Create("Panel");
  panel->SetActive(false);
  auto* fill = panel->AddComponent<eng::FillWindowWhileShown>();
  fill->minAspect = 1.6f;
  fill->maxAspect = 2.0f;
  h.Step();
  EXPECT_EQ(screen(), glm::ivec2(405, 720)) << "hidden, it asks for nothing";

  panel->SetActive(true);
  EXPECT_EQ(screen(), glm::ivec2(405, 720)) << "the running frame keeps its screen";
  h.Step();
  EXPECT_EQ(screen(), glm::ivec2(1280, 720));
  EXPECT_EQ(h.Capture()->width(), 1280) << "and the frame is drawn at its size";

  panel->SetActive(false);
  h.Step();
  EXPECT_EQ(screen(), glm::ivec2(405, 720));

  // Destroyed while shown (as with its scene): the letterbox is back too.
  panel->SetActive(true);
  h.Step();
  ASSERT_EQ(screen(), glm::ivec2(1280, 720));
  eng::Destroy(panel);
  h.Step(2);
  EXPECT_EQ(screen(), glm::ivec2(405, 720));
  EXPECT_FALSE(engine.Service<ScreenShape>().fill());
}

}  // namespace
