// A child takes doll-gallery photos as the game does, one a frame: the picture written
// atomically, then the counter and the photo's look in the frame's commit; every third frame it
// also deletes an older photo and its look. It is killed at a random moment. Whatever the kill
// hit, every photo the gallery lists is whole and either carries exactly the look it was taken
// in or (taken in the frame the kill cut short) none, and a look left of a deleted photo shows
// nowhere and goes at the gallery's next visit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "game/model/PictureCounter.hpp"
#include "game/photo/GalleryPictures.hpp"
#include "game/photo/PhotoFiles.hpp"
#include "game/photo/PhotoLooks.hpp"
#include "tests/support/KillAtRandom.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

namespace fs = std::filesystem;

// What photo `n` shows: her items, and a colour of its own.
std::map<std::string, std::string> ItemsOf(int n) {
  return {{"dress", "dress_" + std::to_string(n % 7)}, {"shoes", "shoes_" + std::to_string(n)}};
}
eng::Color32 ColourOf(int n) {
  return {uint8_t(n * 37), uint8_t(n * 11), 90, 255};
}

// The child: photos until it is killed; reports each frame after its commit.
[[noreturn]] void TakePhotos(const fs::path& root, const testing_support::FrameDone& frameDone) {
  eng::Log::SetConsole(false);
  auto store = eng::SettingsStore::Open(root / "settings.sqlite3");
  store->DeferWrites(true);
  testing_support::ScopedService<eng::SettingsStore> installedStore{store.get()};
  game::PictureCounter counter;
  std::map<int, fs::path> taken;
  for (int frame = 1;; ++frame) {
    eng::Texture picture(48, 64);
    picture.Fill(ColourOf(counter.Next()));
    fs::path path;
    const std::optional<int> n = game::StoreNewPicture(picture, counter.Next(), path, nullptr);
    if (!n) _exit(1);
    counter.Advance(*n);
    game::PhotoLooks::Record(*store, path, "girl_" + std::to_string(*n % 4), ItemsOf(*n));
    taken[*n] = path;
    if (frame % 3 == 0 && taken.count(*n - 2)) {  // the player deletes the one before the last
      game::GalleryPictures::Delete(taken[*n - 2]);
      game::PhotoLooks::Forget(*store, taken[*n - 2]);
    }
    store->Commit();
    frameDone();
  }
}

TEST(PhotoLooksKillTest, KillAtAnyMomentLeavesEachListedPhotoWithItsOwnLookOrNone) {
  const fs::path root = fs::temp_directory_path() / ("photo-looks-kill-" + std::to_string(getpid()));
  std::mt19937 random(41);
  for (int round = 0; round < 8; ++round) {
    fs::remove_all(root);
    fs::create_directories(root / "data");
    eng::AppInfo::SetDataDir(root / "data");
    eng::AppInfo::SetCacheDir(root / "cache");
    const std::optional<int> reported = testing_support::KillAtRandom(
        random, {3, 25, 6000},
        [&](const testing_support::FrameDone& frameDone) { TakePhotos(root, frameDone); });
    ASSERT_TRUE(reported);

    eng::LogCapture log;
    eng::Log::SetConsole(false);
    auto store = eng::SettingsStore::Open(root / "settings.sqlite3");
    const int iter = store->GetInt(game::PictureCounter::kIterKey);
    EXPECT_GE(iter, *reported) << "a reported photo was lost";
    for (const fs::path& photo : game::GalleryPictures::List()) {
      const int n = *game::DollGalleryPictureNumber(photo.filename().string());
      const auto picture = eng::DecodeImageFile(photo);
      ASSERT_TRUE(picture) << photo << " is not whole";
      EXPECT_EQ(picture->GetPixel(0, 0).r, ColourOf(n).r) << photo;
      const auto look = game::PhotoLooks::Find(*store, photo);
      if (n >= iter) {
        // The kill came between the picture and its frame's commit: a photo without a look.
        EXPECT_FALSE(look) << photo << " has a look its frame never committed";
        continue;
      }
      ASSERT_TRUE(look) << photo << " lost its look";
      EXPECT_EQ(look->items, ItemsOf(n)) << photo;
      EXPECT_EQ(look->girl, "girl_" + std::to_string(n % 4)) << photo;
    }
    // Looks of photos that are gone name files that are not listed, so none is shown; the next
    // visit forgets them, and then every look left has its photo.
    game::PhotoLooks::ForgetMissing(*store);
    for (const auto& [id, row] : store->Rows(game::PhotoLooks::kTable))
      EXPECT_TRUE(fs::exists(game::DollGalleryPicturePath(int(id))))
          << "a look of photo " << id << " is left";
    for (const auto& line : log.Lines())
      EXPECT_EQ(line.text.rfind("Photo looks: forgot", 0), 0u) << line.text;
    eng::AppInfo::ClearOverrides();
  }
  fs::remove_all(root);
}

}  // namespace
