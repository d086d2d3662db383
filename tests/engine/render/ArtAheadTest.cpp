// A screen kept ready while it is hidden (DrawSystem::KeepReady): its art is decoded and copied
// by the device in the frames it is hidden, so the frame that shows it decodes nothing and draws
// the pixels a device that never saw it ahead would; what it hides itself stays undecoded, and
// screens not kept ready (or no longer) are left alone.
#include <gtest/gtest.h>

#include "engine/render/DrawSystem.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"
#include "tests/engine/assets/TestPictures.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

namespace {

using testing_support::MakeCanvas;
using testing_support::MakeImage;
using testing_support::MakeRect;

// A mostly transparent picture with a patterned block, like a clothing layer.
std::shared_ptr<eng::Texture> Layer(int w, int h, int seed) {
  auto t = eng::Texture::Create(w, h);
  t->CopyBlock(*assets_test::MakePattern(w / 2, h / 2, seed), 0, 0, w / 2, h / 2, w / 4, h / 4);
  t->Apply();
  return t;
}

class ArtAheadTest : public ::testing::Test {
 protected:
  // A backdrop always shown, and a hidden screen over it: a layer drawn scaled, one drawn at its
  // own size, and a panel the screen hides itself (shown only on request).
  ArtAheadTest() {
    // Sizes such that the backdrop and the first layer are drawn scaled down, the second at its
    // own size (the screen is a fifth of the canvas's 1080 x 1920).
    const int sizes[4][2] = {{300, 500}, {200, 240}, {120, 160}, {200, 200}};
    for (int i = 0; i < 4; ++i) {
      pictures.push_back(Layer(sizes[i][0], sizes[i][1], i));
      sourced.push_back(assets_test::Sourced(*pictures.back()));
    }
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
  std::shared_ptr<eng::Sprite> Sprite(int i) { return eng::Sprite::Create(sourced[size_t(i)].texture); }
  int Decodes(int i) const { return sourced[size_t(i)].source->decodes; }
  eng::DrawSystem& draw() { return h.engine().Service<eng::DrawSystem>(); }
  // The frame as the scene stands drawn by a fresh device from copies of the pictures in memory,
  // as it draws it at rest: its third frame, whose scaled quads come from their resampled copies.
  std::vector<uint32_t> ReferenceFrame() {
    std::vector<std::shared_ptr<eng::Sprite>> saved;
    for (size_t i = 0; i < images.size(); ++i) {
      saved.push_back(images[i]->sprite);
      images[i]->sprite = eng::Sprite::Create(pictures[i]);
    }
    eng::SoftwareDrawDevice reference(216, 384);
    draw().SetDevice(&reference);
    for (int i = 0; i < 3; ++i) draw().DrawFrame();
    draw().SetDevice(&h.device());
    for (size_t i = 0; i < images.size(); ++i) images[i]->sprite = saved[i];
    return reference.pixels();
  }

  testing_support::UiHarness h{216, 384};
  std::vector<std::shared_ptr<eng::Texture>> pictures;
  std::vector<assets_test::SourcedTexture> sourced;
  std::vector<eng::Image*> images;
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
