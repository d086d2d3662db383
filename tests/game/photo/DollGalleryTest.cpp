// The doll gallery browser: which files it lists, what it skips, its kept thumbnails, the enlarged
// view, sharing and deleting.
#include <gtest/gtest.h>

#include <zlib.h>

#include <fstream>

#include "engine/assets/FileIO.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/storage/Prefs.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/photo/DollGallery.hpp"
#include "game/photo/GalleryPictures.hpp"
#include "platform/share/RecordingShareSheet.hpp"
#include "tests/game/photo/DollGalleryArrivals.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

namespace fs = std::filesystem;

class DollGalleryTest : public ::testing::Test {
 protected:
  DollGalleryTest() {
    eng::AppInfo::SetDataDir(h.tempDir() / "data");
    eng::AppInfo::SetCacheDir(h.tempDir() / "cache");
  }
  ~DollGalleryTest() override { eng::AppInfo::ClearOverrides(); }
  fs::path Data(const std::string& name) { return eng::AppInfo::DataDir() / name; }
  void WritePicture(const std::string& name, int w, int h, eng::Color32 colour = {200, 100, 50, 255}) {
    eng::Texture t(w, h);
    t.Fill(colour);
    ASSERT_TRUE(eng::WritePngFile(Data(name), t));
  }
  // The gallery panel as the menu has it: a hidden cell template, the list, the enlarged view.
  eng::GameObject* BuildGallery() {
    eng::GameObject* panel = h.Create("Gallery");
    panel->SetActive(false);
    eng::GameObject* enhanced = h.Create("Enhanced", panel);
    enhanced->AddComponent<eng::Image>();
    enhanced->AddComponent<game::EnhancedImage>();
    enhanced->SetActive(false);
    eng::GameObject* cell = h.Create("Cell", panel);
    eng::GameObject* picture = h.Create("Picture", cell);
    picture->AddComponent<eng::Image>();
    auto* enhance = picture->AddComponent<game::DollGalleryEnhanceImage>();
    enhance->enhImg = enhanced;
    enhance->fullObj = cell;
    cell->AddComponent<game::DollGalleryTemplateReferences>()->imageGO = picture;
    cell->SetActive(false);
    eng::GameObject* list = h.Create("List", panel);
    auto* builder = list->AddComponent<game::GetDollGalleryImages>();
    builder->imgPref = cell;
    builder->childTo = list;
    panel->SetActive(true);  // the list is built when the panel is first shown
    return list;
  }
  std::vector<game::DollGalleryEnhanceImage*> Cells(eng::GameObject* list) {
    std::vector<game::DollGalleryEnhanceImage*> out;
    list->GetComponentsInChildren(out);
    return out;
  }
  static const std::shared_ptr<eng::Sprite>& Shown(game::DollGalleryEnhanceImage* cell) {
    return cell->gameObject().GetComponent<eng::Image>()->sprite;
  }
  void Arrive(eng::GameObject* list) {
    game_test::StepUntilThumbnailsArrive(h, *list->GetComponent<game::GetDollGalleryImages>());
  }
  testing_support::Harness h;
  std::unique_ptr<eng::SettingsStore> store = eng::SettingsStore::Open(h.tempDir() / "settings.sqlite3");
  platform::RecordingShareSheet sheet;
  testing_support::ScopedService<eng::SettingsStore> installedStore{store.get()};
  testing_support::ScopedService<platform::ShareSheet> installedSheet{&sheet};
};

TEST_F(DollGalleryTest, ListsPicturesByProductNameAndSkipsWhatItCannotRead) {
  const std::string product = eng::AppInfo::ProductName();
  EXPECT_TRUE(Cells(BuildGallery()).empty()) << "an empty folder gives an empty list";

  WritePicture(product + "3.png", 60, 100);
  WritePicture(product + "1.png", 30, 50);
  WritePicture("holiday.png", 10, 10);                                // no product name: not listed
  std::ofstream(Data(product + "2.png")) << "not a picture";          // skipped with one log line
  fs::create_directories(Data(product + " folder"));                  // not a file
  std::ofstream(eng::AppInfo::CacheDir() / "shared img.png") << "x";  // lives in the cache folder
  h.log().Clear();
  eng::GameObject* list = BuildGallery();
  auto cells = Cells(list);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->imagePath, Data(product + "3.png").string()) << "newest first";
  EXPECT_EQ(cells[1]->imagePath, Data(product + "1.png").string());
  EXPECT_TRUE(h.log().Contains(Data(product + "3.png").string() + "  60x100"));
  EXPECT_TRUE(h.log().Contains(Data(product + "1.png").string() + "  30x50"));
  int skipped = 0;
  for (auto& line : h.log().Texts()) skipped += line.starts_with("Doll gallery: skipped ");
  EXPECT_EQ(skipped, 1);

  // Opening the list waits for no picture: the cells show their placeholders while their small
  // copies are decoded in the background, which are then kept in the cache, where the next visit
  // finds them.
  for (auto* cell : cells) EXPECT_EQ(Shown(cell), nullptr);
  Arrive(list);
  for (auto* cell : cells) {
    ASSERT_NE(Shown(cell), nullptr);
    EXPECT_TRUE(Shown(cell)->texture()->resident());
  }
  int kept = 0;
  for (auto& e : fs::directory_iterator(game::GalleryPictures::ThumbnailFolder()))
    kept += e.is_regular_file();
  EXPECT_EQ(kept, 2);
  h.log().Clear();
  EXPECT_EQ(Cells(BuildGallery()).size(), 2u);
  EXPECT_TRUE(h.log().Contains(Data(product + "3.png").string() + "  60x100")) << "the file's own size";
}

// A folder of many pictures among other files: every picture is listed, once, newest first, and
// each cell opens its own.
TEST_F(DollGalleryTest, EveryPictureOfAFullFolderIsListed) {
  const std::string product = eng::AppInfo::ProductName();
  constexpr int kPictures = 30;
  for (int n = 0; n < kPictures; ++n) {
    WritePicture(product + std::to_string(n) + ".png", 8, 12);
    std::ofstream(Data("notes" + std::to_string(n) + ".txt")) << "not listed";
  }
  fs::create_directories(Data(product + " folder"));
  std::ofstream(Data(".lock")) << "";
  auto cells = Cells(BuildGallery());
  ASSERT_EQ(cells.size(), static_cast<size_t>(kPictures));
  for (int i = 0; i < kPictures; ++i) {
    const fs::path expected = Data(product + std::to_string(kPictures - 1 - i) + ".png");
    EXPECT_EQ(cells[static_cast<size_t>(i)]->imagePath, expected.string()) << "cell " << i;
  }
  cells[7]->Enhance();
  EXPECT_EQ(cells[7]->enhImg->GetComponent<game::EnhancedImage>()->pic, Data(product + "22.png").string());
}

TEST_F(DollGalleryTest, BigPicturesAreShownFromASmallCopyAndEnlargedInFull) {
  WritePicture(eng::AppInfo::ProductName() + "0.png", 1080, 1920);
  eng::GameObject* list = BuildGallery();
  auto cells = Cells(list);
  ASSERT_EQ(cells.size(), 1u);
  Arrive(list);
  ASSERT_NE(Shown(cells[0]), nullptr);
  const auto& thumb = Shown(cells[0])->texture();
  EXPECT_LE(thumb->width(), game::GalleryPictures::kThumbWidth);
  EXPECT_LE(thumb->height(), game::GalleryPictures::kThumbHeight);

  cells[0]->Enhance();
  eng::GameObject* enhanced = cells[0]->enhImg.get();
  EXPECT_TRUE(enhanced->activeSelf());
  EXPECT_EQ(enhanced->GetComponent<eng::Image>()->sprite->texture()->width(), 1080);
  EXPECT_EQ(enhanced->GetComponent<game::EnhancedImage>()->pic, cells[0]->imagePath);

  auto* share = enhanced->AddComponent<game::DollGalleryShare>();
  share->img = enhanced->GetComponent<eng::Image>();
  share->Share();
  h.Step(2);
  ASSERT_EQ(sheet.requests.size(), 1u);
  EXPECT_EQ(sheet.requests[0].file, eng::AppInfo::CacheDir() / "shared img.png");
  EXPECT_EQ(eng::DecodeImageFile(sheet.requests[0].file)->width(), 1080) << "the full picture is shared";
}

TEST_F(DollGalleryTest, DeletingRemovesTheFileAndTheCellClosesTheViewAndLeavesTheCounter) {
  eng::Prefs::SetInt("iter", 2);
  WritePicture(eng::AppInfo::ProductName() + "0.png", 40, 40);
  WritePicture(eng::AppInfo::ProductName() + "1.png", 40, 40);
  eng::GameObject* list = BuildGallery();
  auto cells = Cells(list);
  ASSERT_EQ(cells.size(), 2u);
  Arrive(list);  // the small copies are made and kept
  // Each cell opens its own picture, and delete removes the one shown.
  cells[1]->Enhance();
  auto* enhanced = cells[1]->enhImg->GetComponent<game::EnhancedImage>();
  EXPECT_EQ(enhanced->pic, Data(eng::AppInfo::ProductName() + "0.png").string());
  cells[0]->Enhance();
  const fs::path deleted = enhanced->pic;
  EXPECT_EQ(deleted, Data(eng::AppInfo::ProductName() + "1.png"));
  eng::GameObject* enhancedView = cells[0]->enhImg.get();
  enhanced->DeletePic();
  EXPECT_FALSE(fs::exists(deleted));
  EXPECT_TRUE(fs::exists(Data(eng::AppInfo::ProductName() + "0.png"))) << "the other picture stays";
  EXPECT_FALSE(enhancedView->activeSelf()) << "the enlarged view no longer shows the deleted picture";
  h.Step(1);
  cells = Cells(list);
  ASSERT_EQ(cells.size(), 1u) << "the list no longer has it";
  EXPECT_EQ(cells[0]->imagePath, Data(eng::AppInfo::ProductName() + "0.png").string());
  EXPECT_EQ(eng::Prefs::GetInt("iter"), 2);
  for (auto& e : fs::directory_iterator(game::GalleryPictures::ThumbnailFolder()))
    EXPECT_FALSE(e.path().filename().string().starts_with(deleted.filename().string() + "."))
        << "its copy goes too";
  enhanced->DeletePic();  // gone already: nothing more happens
  EXPECT_EQ(Cells(BuildGallery()).size(), 1u);
}

// The first frame of the list shows every cell's placeholder; the thumbnails then arrive, each in
// its own cell (the pictures differ in colour), and none is lost or swapped on the way.
TEST_F(DollGalleryTest, CellsShowPlaceholdersFirstAndThenEachItsOwnPicture) {
  const std::string product = eng::AppInfo::ProductName();
  constexpr int kPictures = 12;
  auto colour = [](int n) {
    return eng::Color32{uint8_t(20 * n), uint8_t(250 - 20 * n), uint8_t(7 * n), 255};
  };
  for (int n = 0; n < kPictures; ++n) WritePicture(product + std::to_string(n) + ".png", 90, 160, colour(n));
  eng::GameObject* list = BuildGallery();
  auto cells = Cells(list);
  ASSERT_EQ(cells.size(), size_t(kPictures));
  // What the frame that opens the list draws: thumbnails are handed out only on later frames.
  for (auto* cell : cells) EXPECT_EQ(Shown(cell), nullptr) << "the first frame waits for no thumbnail";
  Arrive(list);
  for (int i = 0; i < kPictures; ++i) {
    ASSERT_NE(Shown(cells[size_t(i)]), nullptr) << "cell " << i;
    const auto& thumb = Shown(cells[size_t(i)])->texture();
    const eng::Color32 want = colour(kPictures - 1 - i);  // newest first
    const eng::Color32 got = thumb->GetPixel(thumb->width() / 2, thumb->height() / 2);
    EXPECT_EQ(std::tie(got.r, got.g, got.b, got.a), std::tie(want.r, want.g, want.b, want.a)) << "cell " << i;
  }
}

TEST_F(DollGalleryTest, FilesAreJudgedBySizeAndHeaderBeforeTheyAreRead) {
  const std::string product = eng::AppInfo::ProductName();
  WritePicture(product + "1.png", 30, 50);
  // A real picture's start followed by a 2 GB hole: reading it whole would freeze the gallery.
  WritePicture(product + "0.png", 30, 50);
  fs::resize_file(Data(product + "0.png"), uintmax_t{2} << 30);
  // A sound header that claims a picture of 5000 x 5000 pixels (the decoder's own limit is higher).
  std::vector<uint8_t> head = *eng::ReadFileHead(Data(product + "1.png"), eng::kPngHeadBytes);
  for (int i : {16, 20}) head[i] = 0, head[i + 1] = 0, head[i + 2] = 0x13, head[i + 3] = 0x88;
  const uLong crc = crc32(0, head.data() + 12, 17);
  for (int i = 0; i < 4; ++i) head[29 + i] = uint8_t(crc >> (24 - 8 * i));
  std::ofstream(Data(product + "3.png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(head.data()), 33);
  std::ofstream(Data(product + "2.png")) << "";  // empty
  h.log().Clear();
  auto cells = Cells(BuildGallery());
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_TRUE(h.log().Contains("Doll gallery: skipped " + Data(product + "0.png").string() +
                               ": too large (2147483648 bytes, at most 100663296)"));
  EXPECT_TRUE(h.log().Contains("Doll gallery: skipped " + Data(product + "2.png").string() + ": empty"));
  EXPECT_TRUE(h.log().Contains("Doll gallery: skipped " + Data(product + "3.png").string() +
                               ": too large (5000x5000 pixels, at most 16777216 in all)"));
}

TEST_F(DollGalleryTest, AnEmptyGallerySaysHowToFillIt) {
  eng::GameObject* list = BuildGallery();
  EXPECT_TRUE(Cells(list).empty());
  eng::GameObject* hint = list->parent()->Find("EmptyHint");
  ASSERT_NE(hint, nullptr);
  EXPECT_NE(hint->GetComponent<eng::Text>()->text.find("camera"), std::string::npos);

  WritePicture(eng::AppInfo::ProductName() + "0.png", 40, 40);
  eng::GameObject* again = BuildGallery();
  EXPECT_EQ(again->parent()->Find("EmptyHint"), nullptr) << "not with a photo";
}

}  // namespace
