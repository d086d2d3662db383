// The software device's resampled-quad cache, hidden-quad skipping, drawing of changed parts
// only and drawing in bands on several threads, on the shipped game scene: the frames they draw
// match the plain path (every scaled quad sampled, every quad drawn, the whole frame on one
// thread) within one level per channel, also in every frame of the doll's zoom and slide, when
// the cached copy of a quad must never be the one drawn for its old scale or position.
// Art is decoded on demand: the plain device holds none of the engine's device's copies, so it
// draws from pixels decoded again after the engine's device released them, and a list opened
// decodes only the buttons in view, and a button's pressed art only once it is pressed.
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

TEST_F(CachedDrawingTest, ArtIsDecodedWhenDrawnAndReleasedOnceTheDeviceHoldsItsCopy) {
  StartGame();
  game::CategoryButton* largest = nullptr;
  for (auto& tab : gm().categoryButtons)
    if (!largest || tab->category->clothes.size() > largest->category->clothes.size()) largest = tab.get();
  ASSERT_NE(largest, nullptr);
  for (int s = 0; s < int(gm().categoryScrolls.size()); ++s)
    for (auto& c : gm().categoryScrolls[s])
      if (c == largest->category->name) gm().SetStageWithNum(s);
  h.Step(2);
  if (gm().CurrentCategory() != largest->category->name) gm().OnShowCategory(largest);
  h.StepSeconds(1.0f);
  ASSERT_EQ(gm().CurrentCategory(), largest->category->name);

  const eng::SoftwareDrawDevice& device = h.device();
  int drawn = 0, untouched = 0;
  game::ClothButton* shown = nullptr;
  for (auto& b : gm().clothButtons) {
    if (!b || !b->gameObject().activeInHierarchy()) continue;
    ASSERT_TRUE(b->cloth->spriteOff && b->cloth->spriteOn) << "both states are still set";
    const eng::Texture& off = *b->cloth->spriteOff->texture();
    const eng::Texture& on = *b->cloth->spriteOn->texture();
    EXPECT_FALSE(on.resident() || device.Holds(on))
        << b->cloth->id << ": pressed art not decoded before a press";
    EXPECT_FALSE(off.resident()) << b->cloth->id << ": released, or never decoded";
    if (device.Holds(off)) {
      ++drawn;
      if (!shown) shown = b.get();
    } else {
      ++untouched;
    }
  }
  EXPECT_GT(drawn, 0);
  EXPECT_GT(untouched, 0) << "buttons scrolled out of the list's view are not decoded";
  EXPECT_LE(DifferenceToPlain(), 1) << "drawn again from pixels decoded once more";

  // Pressing a button draws its pressed art: decoded then.
  ASSERT_NE(shown, nullptr);
  const auto centre = h.CentreOf(shown->gameObject().Path());
  ASSERT_TRUE(centre);
  h.Drag(*centre, *centre, 3);
  EXPECT_TRUE(device.Holds(*shown->cloth->spriteOn->texture())) << "the pressed look was drawn";
}

}  // namespace
}  // namespace game_test
