// The software device's resampled-quad cache, hidden-quad skipping, drawing of changed parts
// only and drawing in bands on several threads, on the shipped game scene: the frames they draw
// match the plain path (every scaled quad sampled, every quad drawn, the whole frame on one
// thread) within one level per channel, also in every frame of the doll's zoom and slide, when
// the cached copy of a quad must never be the one drawn for its old scale or position.
#include <gtest/gtest.h>

#include "engine/render/DrawSystem.hpp"
#include "engine/render/PixelOps.hpp"
#include "game/wardrobe/GirMover.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace game_test {
namespace {

class CachedDrawingTest : public GameSceneFixture {
 protected:
  CachedDrawingTest() {
    plain.SetQuadCaching(false);
    plain.SetHiddenSkipping(false);
    plain.SetChangedOnly(false);
    plain.SetThreads(1);
  }
  // Every category worn and the list of the first stage's first tab shown.
  void Dress() {
    StartGame();
    for (auto& c : gm().categories)
      if (!c->clothes.empty()) gm().TakeOn(c->clothes.front(), false);
    ASSERT_FALSE(gm().categoryScrolls.empty());
    CategoryButton* tab = Tab(gm().categoryScrolls[0].front());
    ASSERT_NE(tab, nullptr);
    if (gm().CurrentCategory() != tab->category->name) gm().OnShowCategory(tab);
    h.StepSeconds(4.0f);
    ASSERT_EQ(gm().CurrentCategory(), tab->category->name) << "the list is shown";
  }
  // Draws the frame the engine's device just drew once more on the plain device and returns
  // the largest difference of one channel.
  int DifferenceToPlain() {
    auto& ds = engine().Service<eng::DrawSystem>();
    ds.SetDevice(&plain);
    ds.DrawFrame();
    ds.SetDevice(&h.device());
    return eng::pixel::MaxChannelDifference(h.device().pixels(), plain.pixels());
  }
  // Runs `frames` frames of `dt` seconds, comparing each with the plain path.
  void CompareFrames(int frames, float dt, const char* what) {
    for (int i = 0; i < frames; ++i) {
      engine().Step(dt);
      ASSERT_LE(DifferenceToPlain(), 1) << what << ", frame " << i;
    }
  }
  using CategoryButton = game::CategoryButton;
  eng::SoftwareDrawDevice plain{1080, 1920};
};

TEST_F(CachedDrawingTest, DressedWardrobeMatchesThePlainPathAndIsDrawnFromTheCache) {
  Dress();
  h.Step(2);
  EXPECT_GT(h.device().cachedQuads(), 10u) << "the doll's layers, panels and buttons are scaled";
  EXPECT_LE(DifferenceToPlain(), 1);
}

TEST_F(CachedDrawingTest, NoFrameOfTheDollsSlideAndZoomShowsAStaleCachedQuad) {
  Dress();
  game::GirMover* mover = gm().girlMovier.get();
  ASSERT_NE(mover, nullptr);
  // Coarse frames keep the test short; every one of them moves or scales the doll.
  mover->ScaleUp();
  CompareFrames(20, 0.16f, "slide at 3x");
  CompareFrames(3, 1.0f / 60, "resting at 3x");  // cached again once it stops
  EXPECT_GT(h.device().cachedQuads(), 10u);
  mover->ScaleDown();
  CompareFrames(20, 0.16f, "zoom back to 1x");
  CompareFrames(3, 1.0f / 60, "resting at 1x");
}

}  // namespace
}  // namespace game_test
