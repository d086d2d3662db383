// The shipped gallery panel with many photos: opening it waits for no picture (the cells show
// placeholders until their thumbnails arrive from the background), only the cells near the list's
// view hold a thumbnail, scrolling hands them on, and the last row scrolls clear of the ad
// banner.
#include <gtest/gtest.h>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/photo/DollGallery.hpp"
#include "tests/game/menu/MenuSceneFixture.hpp"
#include "tests/game/photo/DollGalleryArrivals.hpp"

namespace game_test {
namespace {

namespace fs = std::filesystem;

class DollGalleryScrollTest : public MenuSceneFixture {
 protected:
  DollGalleryScrollTest() {
    eng::AppInfo::SetDataDir(h.tempDir() / "data");
    eng::AppInfo::SetCacheDir(h.tempDir() / "cache");
    fs::create_directories(h.tempDir() / "data");
    eng::Texture picture(54, 96);
    picture.Fill({90, 160, 220, 255});
    for (int n = 0; n < kPhotos; ++n)
      EXPECT_TRUE(eng::WritePngFile(
          h.tempDir() / "data" / (eng::AppInfo::ProductName() + std::to_string(n) + ".png"), picture));
  }
  ~DollGalleryScrollTest() override { eng::AppInfo::ClearOverrides(); }
  game::GetDollGalleryImages& gallery() { return *h.engine().FindObjectOfType<game::GetDollGalleryImages>(); }
  eng::ScrollRect& scroll() {
    return *h.engine().Find("Canvas/Gallery/List")->GetComponent<eng::ScrollRect>();
  }
  std::vector<game::DollGalleryEnhanceImage*> Cells() {
    std::vector<game::DollGalleryEnhanceImage*> out;
    h.engine().Find("Canvas/Gallery/List/Content")->GetComponentsInChildren(out);
    return out;
  }
  bool Held(game::DollGalleryEnhanceImage* cell) {
    return cell->gameObject().GetComponent<eng::Image>()->sprite != nullptr;
  }
  static constexpr int kPhotos = 60;  // 20 rows of three; the view shows about two and a half
};

TEST_F(DollGalleryScrollTest, OnlyTheCellsNearTheViewHoldAThumbnailAndScrollingHandsThemOn) {
  LoadMenu();
  menu().ShowGallery();
  h.Step(1);
  EXPECT_EQ(gallery().thumbnailsHeld(), 0) << "the frame that opens the list waits for no thumbnail";
  h.StepSeconds(0.6f);
  StepUntilThumbnailsArrive(h, gallery());
  auto cells = Cells();
  ASSERT_EQ(cells.size(), size_t(kPhotos));
  EXPECT_EQ(cells[0]->imagePath.substr(cells[0]->imagePath.rfind('/') + 1),
            eng::AppInfo::ProductName() + std::to_string(kPhotos - 1) + ".png")
      << "the newest photo comes first";
  const int atTop = gallery().thumbnailsHeld();
  EXPECT_GT(atTop, 3);
  EXPECT_LT(atTop, kPhotos / 2) << "far cells hold no thumbnail";
  EXPECT_TRUE(Held(cells.front()));
  EXPECT_FALSE(Held(cells.back()));

  scroll().SetVerticalNormalizedPosition(0);  // to the end
  h.Step(3);
  StepUntilThumbnailsArrive(h, gallery());
  EXPECT_FALSE(Held(cells.front())) << "let go when far out of view";
  EXPECT_TRUE(Held(cells.back()));
  EXPECT_LT(gallery().thumbnailsHeld(), kPhotos / 2);

  // The last row ends above the banner strip (140 canvas units at the bottom of the 1920 screen).
  const auto corners = cells.back()->gameObject().transform().GetWorldCorners();
  const auto canvas = h.engine().Find("Canvas")->transform().GetWorldCorners();
  const float unitsPerCanvas = (canvas[1].y - canvas[0].y) / 1920.0f;
  EXPECT_GE((corners[0].y - canvas[0].y) / unitsPerCanvas, 140.0f);
}

}  // namespace
}  // namespace game_test
