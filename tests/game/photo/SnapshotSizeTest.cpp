// The photo on a screen smaller than the canvas (a small window, a 1280 x 720 window letterboxed
// to 405 x 720): the picture is drawn at 1080 x 1920 from the same scene, it is the frame a
// 1080 x 1920 screen would show without the controls (text and art drawn at that size, not the
// small frame enlarged), and the frame on screen, its layout and its taps stay as they were.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/render/ScreenCapture.hpp"
#include "game/photo/PhotoFiles.hpp"
#include "game/photo/ShareManager.hpp"
#include "tests/game/GameSceneFixture.hpp"
#include "tests/support/PixelCompare.hpp"

namespace game_test {
namespace {

struct ScreenSize {
  int width, height;
};

// Every channel, alpha too.
float DifferingShare(const eng::Texture& a, const eng::Texture& b, int tolerance) {
  return testing_support::DifferingShare(a, b, tolerance, /*withAlpha=*/true);
}

class SnapshotSizeTest : public GameSceneFixture, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  SnapshotSizeTest() : GameSceneFixture(GetParam().width, GetParam().height) {
    eng::AppInfo::SetDataDir(h.tempDir() / "data");
    eng::AppInfo::SetCacheDir(h.tempDir() / "cache");
    StartGame();
  }
  ~SnapshotSizeTest() override { eng::AppInfo::ClearOverrides(); }
  game::ShareManager& share() { return *h.engine().FindObjectOfType<game::ShareManager>(); }
  void HideFinalFrame() { h.engine().Find("Canvas/Photo/FinalFrame")->SetActive(false); }
};

TEST_P(SnapshotSizeTest, ThePictureIsTheFullSizeFrameWithoutTheControls) {
  Tap(WardrobePath("TopBar/CameraButton"));
  h.Step(4);
  EXPECT_TRUE(h.log().Contains("texture1080x1920"));
  auto stored = eng::DecodeImageFile(game::DollGalleryPicturePath(0));
  ASSERT_NE(stored, nullptr);
  ASSERT_EQ(stored->width(), 1080);
  ASSERT_EQ(stored->height(), 1920);
  ASSERT_NE(share().lastShot(), nullptr);
  EXPECT_EQ(DifferingShare(*stored, *share().lastShot(), 0), 0.0f)
      << "the shared and saved picture is the stored one";

  // The reference: the same scene on a 1080 x 1920 screen, controls hidden, drawn as a frame.
  HideFinalFrame();
  for (auto& g : share().stuffToHide) g->SetActive(false);
  h.engine().SetScreenSize(1080, 1920);
  h.Step(2);
  const auto full = h.Capture();
  ASSERT_EQ(full->width(), 1080);
  EXPECT_LT(DifferingShare(*stored, *full, 12), 0.001f)
      << "the picture is not the frame of a full-size screen";
  // The small frame enlarged is no such picture: its text and edges are blurred.
  h.engine().SetScreenSize(GetParam().width, GetParam().height);
  h.Step(2);
  const auto small = h.Capture();
  auto enlarged = eng::Texture::Create(1080, 1920);
  for (int y = 0; y < 1920; ++y)
    for (int x = 0; x < 1080; ++x)
      enlarged->SetPixel(x, y, small->GetPixel(x * small->width() / 1080, y * small->height() / 1920));
  EXPECT_GT(DifferingShare(*enlarged, *full, 12), 0.01f)
      << "the comparison above would not see an enlarged frame";
}

// The photo's larger frame is drawn between two frames of the screen: the frame on screen, the
// canvases' layout and where a tap lands are those of the screen's size, before and after.
TEST_P(SnapshotSizeTest, TheScreenKeepsItsFrameLayoutAndTaps) {
  const std::string camera = WardrobePath("TopBar/CameraButton");
  h.Step();
  const std::vector<uint32_t> before = h.device().pixels();
  const auto centre = h.CentreOf(camera);
  ASSERT_TRUE(centre);

  auto picture = eng::ScreenCapture::CapturePhoto(h.engine());
  ASSERT_EQ(picture->width(), 1080);
  ASSERT_EQ(picture->height(), 1920);
  EXPECT_EQ(h.engine().screen().width, GetParam().width);
  EXPECT_EQ(h.engine().screen().height, GetParam().height);
  EXPECT_EQ(h.device().width(), GetParam().width);
  EXPECT_TRUE(h.device().pixels() == before) << "the frame to be shown changed";
  EXPECT_EQ(h.CentreOf(camera), centre);
  Tap(camera);
  h.Step(4);
  EXPECT_TRUE(h.engine().Find("Canvas/Photo/FinalFrame")->activeSelf()) << "the camera button took no tap";
}

INSTANTIATE_TEST_SUITE_P(SmallScreens, SnapshotSizeTest,
                         ::testing::Values(ScreenSize{405, 720}, ScreenSize{540, 960}), [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// The size of the picture for each screen: the canvas's size on smaller screens of its shape (to a
// pixel's rounding), its width at the screen's own shape otherwise, and the screen's own size on
// screens as wide as the canvas or wider.
TEST(PhotoSizeTest, SmallScreensGetTheCanvasSize) {
  struct Case {
    ScreenSize screen, picture;
  };
  for (const Case& c :
       {Case{{405, 720}, {1080, 1920}}, Case{{540, 960}, {1080, 1920}}, Case{{562, 1000}, {1080, 1920}},
        Case{{563, 1000}, {1080, 1920}}, Case{{720, 1000}, {1080, 1500}}, Case{{1080, 1920}, {1080, 1920}},
        Case{{1440, 2560}, {1440, 2560}}, Case{{0, 0}, {0, 0}}}) {
    int w = -1, h = -1;
    eng::ScreenCapture::PhotoSize(c.screen.width, c.screen.height, w, h);
    EXPECT_EQ(w, c.picture.width) << c.screen.width << "x" << c.screen.height;
    EXPECT_EQ(h, c.picture.height) << c.screen.width << "x" << c.screen.height;
  }
}

}  // namespace
}  // namespace game_test
