// The frame drawn again at a larger size for a capture (a photo on a small screen): laid out as
// on a screen of that size, without what stays out of captures, while the screen, its frame and
// any other kind of device are left as they were.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/DrawSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "tests/support/UiBuilder.hpp"
#include "tests/support/UiHarness.hpp"

namespace {

using eng::Color32;
using testing_support::MakeCanvas;
using testing_support::MakeImage;

// A device that keeps nothing: it notes the size of each frame begun.
class NoteTakingDevice final : public eng::DrawDevice {
 public:
  void BeginFrame(int width, int height, eng::Color) override { frames.emplace_back(width, height); }
  void DrawQuad(const eng::Quad&) override {}
  void EndFrame() override {}
  std::shared_ptr<eng::Texture> CaptureFrame() const override { return std::make_shared<eng::Texture>(); }
  int width() const override { return frames.empty() ? 0 : frames.back().first; }
  int height() const override { return frames.empty() ? 0 : frames.back().second; }
  std::vector<std::pair<int, int>> frames;
};

class CaptureAtSizeTest : public ::testing::Test {
 protected:
  CaptureAtSizeTest() {
    eng::GameObject* canvas = MakeCanvas(h.engine());
    MakeImage(h.engine(), canvas, "Ground", {0, 0}, {1080, 1920}, {0, 1, 0, 1});
    MakeImage(h.engine(), canvas, "Box", {100, 400}, {200, 100}, {0, 0, 1, 1});  // canvas units
    eng::GameObject* overlay = MakeCanvas(h.engine(), "Overlay");
    overlay->GetComponent<eng::Canvas>()->order = 10;
    overlay->GetComponent<eng::Canvas>()->inCaptures = false;
    MakeImage(h.engine(), overlay, "Banner", {0, 0}, {1080, 300}, {1, 0, 0, 1});
  }
  eng::DrawSystem& drawing() { return h.engine().Service<eng::DrawSystem>(); }
  // The larger frame: canvas units are its pixels; the box is there, the banner is not.
  static void ExpectFullSizeFrame(const eng::Texture& t) {
    ASSERT_EQ(t.width(), 1080);
    ASSERT_EQ(t.height(), 1920);
    const Color32 green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_EQ(t.GetPixel(100, 400), blue);
    EXPECT_EQ(t.GetPixel(299, 499), blue);
    EXPECT_EQ(t.GetPixel(99, 400), green);
    EXPECT_EQ(t.GetPixel(300, 499), green);
    EXPECT_EQ(t.GetPixel(540, 10), green) << "the banner stays out of captures";
  }
  testing_support::UiHarness h{216, 384};
};

TEST_F(CaptureAtSizeTest, TheSoftwareDevicesFrameAndTheScreenStayAsTheyWere) {
  h.Step();
  const std::vector<uint32_t> shown = h.device().pixels();
  ExpectFullSizeFrame(*drawing().CaptureFrameAt(1080, 1920));
  EXPECT_EQ(h.engine().screen().width, 216);
  EXPECT_EQ(h.engine().screen().height, 384);
  EXPECT_EQ(h.device().width(), 216);
  EXPECT_TRUE(h.device().pixels() == shown) << "the frame to be shown, banner and all";
  EXPECT_EQ(h.device().CaptureFrame()->GetPixel(100, 10), (Color32{255, 0, 0, 255}));
  // At the screen's own size it is the plain capture (which also leaves the banner out).
  auto same = drawing().CaptureFrameAt(216, 384);
  EXPECT_EQ(same->width(), 216);
  EXPECT_EQ(same->GetPixel(100, 10), (Color32{0, 255, 0, 255}));
}

TEST_F(CaptureAtSizeTest, AnotherKindOfDeviceIsLeftAloneAndTheFrameDrawnInMemory) {
  NoteTakingDevice other;
  drawing().SetDevice(&other);
  h.Step();
  ASSERT_EQ(other.frames, (std::vector<std::pair<int, int>>{{216, 384}}));
  ExpectFullSizeFrame(*drawing().CaptureFrameAt(1080, 1920));
  EXPECT_EQ(other.frames.size(), 1u) << "the device drew no frame for the capture";
  EXPECT_EQ(h.engine().screen().width, 216);
  drawing().SetDevice(&h.device());
}

}  // namespace
