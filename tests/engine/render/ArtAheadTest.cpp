// A screen kept ready while it is hidden (DrawSystem::KeepReady): its art is decoded and copied
// by the device in the frames it is hidden, so the frame that shows it decodes nothing and draws
// the pixels a device that never saw it ahead would; what it hides itself stays undecoded, and
// screens not kept ready (or no longer) are left alone.
#include <gtest/gtest.h>

#include "tests/support/ArtSceneFixture.hpp"
#include "tests/support/UiBuilder.hpp"

namespace {

using testing_support::MakeCanvas;
using testing_support::MakeImage;
using testing_support::MakeRect;

class ArtAheadTest : public testing_support::ArtSceneFixture {
 protected:
  // A backdrop always shown, and a hidden screen over it: a layer drawn scaled, one drawn at its
  // own size, and a panel the screen hides itself (shown only on request).
  ArtAheadTest() {
    // Sizes such that the backdrop and the first layer are drawn scaled down, the second at its
    // own size (the screen is a fifth of the canvas's 1080 x 1920).
    const int sizes[4][2] = {{300, 500}, {200, 240}, {120, 160}, {200, 200}};
    for (const auto& size : sizes) AddPicture(size[0], size[1]);
    eng::GameObject* canvas = MakeCanvas(h.engine());
    images.push_back(
        MakeImage(h.engine(), canvas, "Backdrop", {0, 0}, {1080, 1920}, eng::Color::White(), Sprite(0)));
    screen = MakeRect(h.engine(), canvas, "Screen", {0, 0}, {1080, 1920});
    images.push_back(
        MakeImage(h.engine(), screen, "Scaled", {40, 200}, {700, 900}, eng::Color::White(), Sprite(1)));
    images.push_back(
        MakeImage(h.engine(), screen, "Own", {500, 1000}, {600, 800}, {1, 1, 1, 0.5f}, Sprite(2)));
    images.push_back(
        MakeImage(h.engine(), screen, "Panel", {0, 0}, {540, 700}, eng::Color::White(), Sprite(3)));
    images.back()->gameObject().SetActive(false);
    screen->SetActive(false);
  }
  // The frame as the device draws the scene at rest: its third, whose scaled quads come from
  // their resampled copies.
  std::vector<uint32_t> ReferenceFrame() { return ArtSceneFixture::ReferenceFrame(3); }

  eng::GameObject* screen = nullptr;
};

TEST_F(ArtAheadTest, AScreenKeptReadyIsShownWithoutDecodingAndDrawsTheSamePixels) {
  draw().KeepReady(*screen);
  h.Step(4);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(Decodes(i), 1) << i << ": decoded while hidden";
    EXPECT_TRUE(h.device().Holds(*sourced[size_t(i)].texture)) << i;
    EXPECT_FALSE(sourced[size_t(i)].texture->resident()) << i << ": the device's copy is the one kept";
  }
  EXPECT_EQ(Decodes(3), 0) << "hidden by the screen itself: not made ready";
  EXPECT_GE(h.device().cachedQuads(), 2u) << "the scaled layers' resampled copies are made too";
  const std::vector<uint32_t> hiddenFrame = h.device().pixels();

  // Kept while hidden, for longer than the device keeps art it does not draw.
  h.Step(60);
  EXPECT_TRUE(h.device().Holds(*sourced[1].texture));
  EXPECT_EQ(Decodes(1), 1);
  EXPECT_EQ(h.device().pixels(), hiddenFrame) << "nothing of it is drawn while hidden";

  screen->SetActive(true);
  h.Step();
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(Decodes(i), 1) << i << ": not decoded again to be shown";
  EXPECT_EQ(h.device().pixels(), ReferenceFrame());
  h.Step();
  EXPECT_EQ(h.device().pixels(), ReferenceFrame()) << "and the frame after, from the kept copies";

  // Its own panel, shown later, is decoded when it is first drawn, as any art.
  images[3]->gameObject().SetActive(true);
  h.Step();
  EXPECT_EQ(Decodes(3), 1);
  EXPECT_EQ(h.device().pixels(), ReferenceFrame());
}

TEST_F(ArtAheadTest, ScreensNotKeptReadyOrNoLongerAreLeftAlone) {
  h.Step(3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Decodes(i), 0) << i << ": hidden art is not decoded";

  // Hidden under a hidden parent, a screen kept ready waits until its parent is shown.
  eng::GameObject* parent = MakeRect(h.engine(), h.engine().Find("Canvas"), "Parent", {0, 0}, {1080, 1920});
  screen->SetParent(parent);
  parent->SetActive(false);
  draw().KeepReady(*screen);
  h.Step(3);
  EXPECT_EQ(Decodes(1), 0) << "under a hidden parent";
  parent->SetActive(true);
  h.Step(3);
  EXPECT_EQ(Decodes(1), 1);

  // No longer kept ready: its copies go once they have not been drawn for a while.
  draw().StopKeepingReady(*screen);
  h.Step(60);
  EXPECT_FALSE(h.device().Holds(*sourced[1].texture));
  EXPECT_EQ(h.device().pixels(), ReferenceFrame());
}

TEST_F(ArtAheadTest, AScreenDestroyedWhileKeptReadyIsForgotten) {
  draw().KeepReady(*screen);
  h.Step(2);
  h.engine().Destroy(screen);
  images.resize(1);
  h.Step(2);
  EXPECT_EQ(draw().artAhead().quads(), 0u);
  EXPECT_EQ(h.device().pixels(), ReferenceFrame());
}

}  // namespace
