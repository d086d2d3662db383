// The desktop share sheet's argument vectors and the desktop photo gallery's folders.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "platform/gallery/DesktopPhotoGallery.hpp"
#include "platform/share/DesktopShareSheet.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

TEST(ShareSheetTest, MailComposerWithAttachmentElseTheFileOpener) {
  testing_support::TempDir dir;
  // The space in the name shows that the path travels as one argument and is not split.
  const fs::path file = dir.path() / "shared img.png";
  std::ofstream(file) << "png";
  std::vector<std::vector<std::string>> started;
  // The lambda below captures this by reference, so clearing it later makes the same sheet lose
  // its mail composer.
  bool composer = true;
  platform::DesktopShareSheet sheet(
      [&](const std::vector<std::string>& argv, std::string*) {
        // Records the command instead of running it; returning true reports a successful start.
        started.push_back(argv);
        return true;
      },
      [&](const std::string& program) { return program == "xdg-email" && composer; });
  // Full of characters a shell would expand. The text must reach the composer unchanged as a
  // single argument.
  const std::string text = "Check this out! -> https://x/store?id=a&b=$(id) `id`";
  EXPECT_TRUE(sheet.Share(file, "Wardrobe Town", text));
  composer = false;
  EXPECT_TRUE(sheet.Share(file, "Wardrobe Town", text));
  // A missing file is refused before any program starts, which is why the count below stays at 2.
  EXPECT_FALSE(sheet.Share(dir.path() / "missing.png", "s", "t"));
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-email", "--utf8", "--subject", "Wardrobe Town",
                                                  "--body", text, "--attach", file.string()}));
  EXPECT_EQ(started[1], (std::vector<std::string>{"xdg-open", file.string()}));

  platform::DesktopShareSheet broken(
      [](const std::vector<std::string>&, std::string* e) {
        *e = "not found";
        return false;
      },
      [](const std::string&) { return false; });
  EXPECT_FALSE(broken.Share(file, "s", "t")) << "a helper that cannot start is reported";
}

TEST(PhotoGalleryTest, SavesIntoTheAlbumFolderOfThePicturesFolderAndRefusesOtherPlaces) {
  testing_support::TempDir dir;
  // This is static state shared by the whole process, so it is cleared at the end of the test.
  eng::AppInfo::SetPicturesDir(dir.path() / "Pictures");
  // Width and height differ, so a picture saved with its sides swapped would fail the height
  // check.
  eng::Texture picture(12, 20);
  picture.Fill({1, 2, 3, 255});
  platform::DesktopPhotoGallery gallery;
  EXPECT_TRUE(gallery.Save(picture, "Wardrobe Town", "12-24-26 13:05:09.png"));
  auto saved = eng::DecodeImageFile(dir.path() / "Pictures" / "Wardrobe Town" / "12-24-26 13:05:09.png");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->height(), 20);
  // Tries a parent folder as album, a name that climbs out, an empty album and an album containing
  // a separator.
  for (auto [album, name] : {std::pair{"..", "a.png"}, std::pair{"Wardrobe Town", "../../a.png"},
                             std::pair{"", "a.png"}, std::pair{"a/b", "c.png"}})
    EXPECT_FALSE(gallery.Save(picture, album, name)) << album << " / " << name;
  // Both Pictures/../a.png and Pictures/Wardrobe Town/../../a.png would resolve to this path.
  EXPECT_FALSE(fs::exists(dir.path() / "a.png"));
  eng::AppInfo::ClearOverrides();
}

}  // namespace
