// The look a doll-gallery photo carries: which file a row belongs to, what is written and read
// back, a row that cannot be read, forgetting one photo's look and the looks of photos gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/AppInfo.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "game/photo/PhotoFiles.hpp"
#include "game/photo/PhotoLooks.hpp"
#include "tests/support/Harness.hpp"

namespace {

namespace fs = std::filesystem;
using game::PhotoLooks;

class PhotoLooksTest : public ::testing::Test {
 protected:
  PhotoLooksTest() {
    eng::AppInfo::SetDataDir(h.tempDir() / "data");
    fs::create_directories(h.tempDir() / "data");
  }
  ~PhotoLooksTest() override { eng::AppInfo::ClearOverrides(); }
  // A photo file in the data folder (its contents do not matter here).
  fs::path Photo(const std::string& name) {
    const fs::path path = eng::AppInfo::DataDir() / name;
    std::ofstream(path) << "picture";
    return path;
  }
  static std::string Product() { return eng::AppInfo::ProductName(); }
  bool Logged(const std::string& part) {
    for (const std::string& line : h.log().Texts())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  testing_support::Harness h;
  std::unique_ptr<eng::SettingsStore> store = eng::SettingsStore::Open(h.tempDir() / "settings.sqlite3");
};

TEST_F(PhotoLooksTest, APhotosLookIsReadBackWholeFromTheFileForThatFileOnly) {
  const fs::path seven = Photo(Product() + "7.png");
  PhotoLooks::Record(*store, seven, "girl_2",
                     {{"dress", "dress_4"}, {"shoes", ""}, {"hair", "hair_3"}, {"bag", "dress_1"}});
  // Read back from the file, by a store that has only what the file holds.
  store.reset();
  store = eng::SettingsStore::Open(h.tempDir() / "settings.sqlite3");
  const auto look = PhotoLooks::Find(*store, seven);
  ASSERT_TRUE(look);
  EXPECT_EQ(look->id, 7);
  EXPECT_EQ(look->girl, "girl_2");
  const std::map<std::string, std::string> kept{{"dress", "dress_4"}, {"hair", "hair_3"}};
  EXPECT_EQ(look->items, kept) << "empty layers and an item on another's layer are not kept";

  // Only the file the row names carries it: not the same number written another way, nor a
  // photo of another number or of no number.
  struct Case {
    std::string name;
    bool carries;
  };
  const Case cases[] = {{Product() + "7.png", true},
                        {Product() + "07.png", false},
                        {Product() + "8.png", false},
                        {"holiday " + Product() + ".png", false}};
  for (const Case& c : cases)
    EXPECT_EQ(PhotoLooks::Find(*store, Photo(c.name)).has_value(), c.carries) << c.name;
}

TEST_F(PhotoLooksTest, ARowThatCannotBeReadIsNoLookAndIsForgottenWithItsPhoto) {
  const fs::path photo = Photo(Product() + "3.png");
  PhotoLooks::Record(*store, photo, "girl_1", {{"dress", "dress_2"}});
  ASSERT_TRUE(store->OpenTable({PhotoLooks::kTable, {"file", "girl", "items"}}));
  // An edited settings file: an item of no category.
  store->PutRow(PhotoLooks::kTable, 3,
                {{"file", photo.filename().string()}, {"girl", "girl_1"}, {"items", "dress"}});
  h.log().Clear();
  EXPECT_FALSE(PhotoLooks::Find(*store, photo));
  EXPECT_TRUE(Logged("Photo looks: the look of " + photo.filename().string() + " is skipped"));
  PhotoLooks::Forget(*store, photo);
  EXPECT_TRUE(store->Rows(PhotoLooks::kTable).empty());
}

TEST_F(PhotoLooksTest, ForgettingTakesOnlyThatPhotosRowAndPhotosGoneLoseTheirs) {
  const fs::path one = Photo(Product() + "1.png"), two = Photo(Product() + "2.png"),
                 three = Photo(Product() + "3.png");
  for (const fs::path& p : {one, two, three}) PhotoLooks::Record(*store, p, "girl_1", {{"dress", "dress_1"}});
  PhotoLooks::Forget(*store, Photo(Product() + "01.png"));  // not the row's file
  EXPECT_EQ(store->Rows(PhotoLooks::kTable).size(), 3u);
  PhotoLooks::Forget(*store, one);
  EXPECT_FALSE(PhotoLooks::Find(*store, one));
  EXPECT_TRUE(PhotoLooks::Find(*store, two));

  // A photo deleted while its row stayed (a kill before the commit): the next look round forgets it.
  fs::remove(two);
  EXPECT_EQ(PhotoLooks::ForgetMissing(*store), 1);
  EXPECT_EQ(store->Rows(PhotoLooks::kTable).size(), 1u);
  EXPECT_TRUE(PhotoLooks::Find(*store, three));
  // A new photo taking the number of one whose row was left behind gets its own look.
  fs::remove(three);
  PhotoLooks::Record(*store, Photo(Product() + "3.png"), "girl_4", {{"shoes", "shoes_2"}});
  const auto look = PhotoLooks::Find(*store, three);
  ASSERT_TRUE(look);
  EXPECT_EQ(look->girl, "girl_4");
  EXPECT_EQ(look->items, (std::map<std::string, std::string>{{"shoes", "shoes_2"}}));
}

TEST_F(PhotoLooksTest, AFileNotNumberedByTheGalleryGetsNoLook) {
  h.log().Clear();
  PhotoLooks::Record(*store, Photo("holiday " + Product() + ".png"), "girl_1", {{"dress", "dress_1"}});
  EXPECT_TRUE(store->Rows(PhotoLooks::kTable).empty());
  EXPECT_TRUE(Logged("is not a numbered photo"));
}

}  // namespace
