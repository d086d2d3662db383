// Art decoded on demand through the draw system and the software device: the frame's art is
// decoded ahead of drawing, the device keeps the one copy and releases the texture's pixels,
// art clipped away is never decoded, and the art memory budget drops the least recently drawn
// copies (logging once when art still in use has to go), all drawing the same pixels as art
// that stays in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <stop_token>

#include "engine/render/DrawSystem.hpp"
#include "engine/render/PixelOps.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"
#include "engine/ui/RectMask.hpp"
#include "tests/engine/assets/TestPictures.hpp"
#include "tests/support/ArtSceneFixture.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

namespace {

using testing_support::MakeCanvas;
using testing_support::MakeImage;
using testing_support::MakeRect;

glm::mat3 Place(float x, float y, float scale = 1) {
  return glm::mat3(glm::vec3(scale, 0, 0), glm::vec3(0, scale, 0), glm::vec3(x, y, 1));
}

class ArtOnDemandTest : public testing_support::ArtSceneFixture {
 protected:
  // Three layers on a small screen, each drawn by an image: two side by side, one in a masked
  // box scrolled out of view.
  ArtOnDemandTest() {
    for (int i = 0; i < 3; ++i) AddPicture(120, 160, /*crop=*/true);
    eng::GameObject* canvas = MakeCanvas(h.engine());
    images.push_back(MakeImage(h.engine(), canvas, "A", {0, 0}, {500, 700}, eng::Color::White(), Sprite(0)));
    images.push_back(MakeImage(h.engine(), canvas, "B", {540, 0}, {540, 700}, {1, 1, 1, 0.5f}, Sprite(1)));
    eng::GameObject* mask = MakeRect(h.engine(), canvas, "Mask", {0, 1000}, {1080, 400});
    mask->AddComponent<eng::RectMask>();
    clipped = MakeImage(h.engine(), mask, "Scrolled", {0, -900}, {500, 700}, eng::Color::White(), Sprite(2));
    images.push_back(clipped);
  }
  // The same frame drawn by a fresh device from copies of the pictures kept in memory.
  std::vector<uint32_t> ReferenceFrame() { return ArtSceneFixture::ReferenceFrame(1); }

  eng::Image* clipped = nullptr;
};

TEST_F(ArtOnDemandTest, DrawnArtIsDecodedOnceAndReleasedAndClippedArtIsNeverDecoded) {
  h.Step();
  for (int i = 0; i < 2; ++i) {
    const auto& s = sourced[size_t(i)];
    EXPECT_EQ(s.source->decodes, 1) << i;
    EXPECT_FALSE(s.texture->resident()) << i << ": the device's copy is the one kept";
    EXPECT_TRUE(h.device().Holds(*s.texture)) << i;
  }
  EXPECT_EQ(sourced[2].source->decodes, 0) << "scrolled out of its mask: not decoded";
  EXPECT_EQ(h.device().pixels(), ReferenceFrame());
  h.Step(3);
  EXPECT_EQ(sourced[0].source->decodes, 1) << "drawn from the device's copy";

  // Scrolled into view: decoded then, and drawn as the picture in memory would be.
  clipped->transform().SetAnchoredPosition({0, 0});
  h.Step();
  EXPECT_EQ(sourced[2].source->decodes, 1);
  EXPECT_EQ(h.device().pixels(), ReferenceFrame());
}

TEST_F(ArtOnDemandTest, ArtDecodedAheadWithoutADeviceIsWhatTheFirstFrameDraws) {
  auto& ds = h.engine().Service<eng::DrawSystem>();
  ds.SetDevice(nullptr);  // as at start-up, while the window is being made
  ds.DecodeAhead();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(sourced[size_t(i)].source->decodes, 1) << i;
    EXPECT_TRUE(sourced[size_t(i)].texture->resident()) << i << ": kept for the device to copy";
  }
  EXPECT_EQ(sourced[2].source->decodes, 0) << "scrolled out of its mask: not decoded ahead either";
  // Start-up draws the first frame in memory meanwhile; the art stays in memory for the device.
  std::stop_source windowOpen;
  windowOpen.request_stop();
  EXPECT_EQ(ds.DrawFrameInMemory(windowOpen.get_token()), nullptr) << "not drawn once it is not wanted";
  const std::shared_ptr<eng::Texture> picture = ds.DrawFrameInMemory();
  EXPECT_EQ(ds.device(), nullptr);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(sourced[size_t(i)].texture->resident()) << i;
  ds.SetDevice(&h.device());
  h.Step();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(sourced[size_t(i)].source->decodes, 1) << i << ": not decoded again for the frame";
    EXPECT_FALSE(sourced[size_t(i)].texture->resident()) << i;
  }
  EXPECT_EQ(h.device().pixels(), ReferenceFrame());
  const std::shared_ptr<eng::Texture> first = h.device().CaptureFrame();
  ASSERT_EQ(picture->width(), first->width());
  ASSERT_EQ(picture->height(), first->height());
  EXPECT_TRUE(std::ranges::equal(picture->Pixels(), first->Pixels())) << "the picture is the first frame";
}

TEST_F(ArtOnDemandTest, OverTheBudgetLeastRecentlyDrawnArtGoesAndComesBackTheSame) {
  h.device().SetQuadCaching(false);  // only the prepared copies count: the budget below is exact
  h.Step();
  const auto full = h.device().pixels();
  const size_t held = h.device().cachedBytes();
  ASSERT_GT(held, 0u);
  // Room for the art of one frame: B stops being drawn, so its copy is the one to go.
  h.device().SetArtBudget(held - 1);
  images[1]->gameObject().SetActive(false);
  eng::LogCapture quiet;
  h.Step();
  EXPECT_FALSE(h.device().Holds(*sourced[1].texture)) << "least recently drawn: dropped";
  EXPECT_TRUE(h.device().Holds(*sourced[0].texture));
  EXPECT_EQ(h.device().artBudget().evictedInUse(), 0);
  EXPECT_TRUE(quiet.Lines().empty()) << "dropping art not in use is not worth a line";

  // Shown again: decoded again, the same frame as before.
  images[1]->gameObject().SetActive(true);
  h.device().SetArtBudget(eng::ArtBudget::kDefaultBytes);
  h.Step();
  EXPECT_EQ(sourced[1].source->decodes, 2);
  EXPECT_EQ(h.device().pixels(), full);

  // A budget smaller than one frame's art: copies in use go, with one warning, and every frame
  // is still drawn right (the art is decoded again each time it is needed).
  h.device().SetArtBudget(1);
  eng::LogCapture log;
  for (int i = 0; i < 4; ++i) {
    h.Step();
    EXPECT_EQ(h.device().pixels(), full) << "frame " << i;
  }
  EXPECT_GT(h.device().artBudget().evictedInUse(), 0);
  EXPECT_GE(sourced[0].source->decodes, 3);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, eng::LogLevel::Warning);
  EXPECT_NE(log.Lines()[0].text.find("budget"), std::string::npos) << log.Lines()[0].text;
}

TEST(RecordedFrames, TextsDroppedFromTheTextCacheWhileAFrameIsRecordedAreStillDrawn) {
  // More labels than the text cache keeps: rendering the later ones drops the earlier ones'
  // pictures while the frame is being recorded, before it is drawn (an address sanitizer run
  // shows a picture freed too early).
  testing_support::UiHarness h{216, 384};
  eng::GameObject* canvas = MakeCanvas(h.engine());
  for (int i = 0; i < 300; ++i)
    testing_support::MakeText(h.engine(), canvas, "Label" + std::to_string(i), std::to_string(i * 7919),
                              {float(i % 10) * 100, float(i / 10) * 60}, {100, 60}, 30);
  h.Step();
  const auto frame = h.Capture();
  int lit = 0;
  for (eng::Color32 c : frame->Pixels()) lit += c.r > 128 ? 1 : 0;
  EXPECT_GT(lit, 0) << "the labels are drawn";
}

TEST(SoftwareDeviceArt, QuadsOutsideTheirClipOrTheFrameLeaveTheirArtUndecoded) {
  auto picture = testing_support::LayerPicture(40, 40, 5);
  auto s = assets_test::Sourced(*picture, true);
  eng::SoftwareDrawDevice dev(64, 48);
  dev.BeginFrame(64, 48, eng::Color{0, 0, 0, 1});
  const eng::IntRect clip{0, 0, 20, 20};
  dev.DrawQuad({s.texture.get(), {0, 0, 40, 40}, Place(30, 30), eng::Color::White(), clip});  // outside clip
  dev.DrawQuad({s.texture.get(), {0, 0, 40, 40}, Place(100, 0)});       // right of the frame
  dev.DrawQuad({s.texture.get(), {0, 0, 40, 40}, Place(-10, -90, 2)});  // below, scaled
  dev.EndFrame();
  EXPECT_EQ(s.source->decodes, 0);
  EXPECT_FALSE(dev.Holds(*s.texture));
}

}  // namespace
