// The desktop share sheet's argument vectors and the desktop photo gallery's folders.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "platform/gallery/DesktopPhotoGallery.hpp"
#include "platform/share/DesktopShareSheet.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

// The share's result once its helper has ended (the helper runs on a thread of its own).
platform::ShareResult::State Finished(const platform::ShareResult& r) {
  // Polls for at most 2000 * 5 ms, about ten seconds. A helper that does not end leaves Pending as
  // the answer, so the caller's check fails instead of hanging.
  for (int i = 0; i < 2000 && r.state() == platform::ShareResult::State::Pending; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return r.state();
}

TEST(ShareSheetTest, MailComposerWithAttachmentElseTheFileOpener) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "shared img.png";
  std::ofstream(file) << "png";
  // Guards `started`, which the runner fills on the helper's thread and the test reads on its own.
  std::mutex m;
  std::vector<std::vector<std::string>> started;
  // Switched off after the first share, so the same sheet finds no composer the second time.
  bool composer = true;
  platform::DesktopShareSheet sheet(
      [&](const std::vector<std::string>& argv, std::string*) {
        std::lock_guard lock(m);
        started.push_back(argv);
        return 0;
      },
      [&](const std::string& program) { return program == "xdg-email" && composer; });
  const std::string text = "Check this out! -> https://x/store?id=a&b=$(id) `id`";
  // Waiting for the end of each share keeps the order of `started` fixed and changes `composer`
  // only between shares.
  EXPECT_EQ(Finished(*sheet.Share(file, "Wardrobe Town", text)), platform::ShareResult::State::Shared);
  composer = false;
  EXPECT_EQ(Finished(*sheet.Share(file, "Wardrobe Town", text)), platform::ShareResult::State::Shared);
  // A missing file fails before a helper is run, which is why two entries are expected below and
  // not three.
  EXPECT_EQ(Finished(*sheet.Share(dir.path() / "missing.png", "s", "t")),
            platform::ShareResult::State::Failed);
  std::lock_guard lock(m);
  ASSERT_EQ(started.size(), 2u);
  // Subject, text and path are each one argument, so the "$(id)" and backticks in the text arrive
  // as plain characters.
  EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-email", "--utf8", "--subject", "Wardrobe Town",
                                                  "--body", text, "--attach", file.string()}));
  // The fallback opener is given the file alone; subject and text are not passed on.
  EXPECT_EQ(started[1], (std::vector<std::string>{"xdg-open", file.string()}));
}

// The result is the helper's exit status, heard when it ends: a composer that is not there
// ("xdg-email: no method available", status 3) is a failed share with its reason.
TEST(ShareSheetTest, TheResultIsWhatTheHelperSaysWhenItEnds) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "shared img.png";
  std::ofstream(file) << "png";
  struct Case {
    const char* name;
    int status;
    std::string error;
    platform::ShareResult::State state;
    std::string reason;
  };
  const Case cases[] = {
      {"handed to the composer", 0, "", platform::ShareResult::State::Shared, ""},
      {"no mail program", 3, "", platform::ShareResult::State::Failed,
       "xdg-email ended with status 3: no program to do it was found (no mail program set up)"},
      {"cannot start", -1, "not found", platform::ShareResult::State::Failed,
       "could not run xdg-email: not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Holds the helper until the test lets it go, so the Pending check does not depend on thread
    // timing.
    std::promise<void> release;
    // Shared because the runner is stored as a copyable function, and a plain future cannot be
    // copied into it.
    std::shared_future<void> released = release.get_future().share();
    platform::DesktopShareSheet sheet(
        [&c, released](const std::vector<std::string>&, std::string* e) {
          released.wait();
          *e = c.error;
          // 0 becomes Shared. 3 becomes Failed with a reason made from the status, and -1 means
          // the program did not run, so the reason carries the runner's error text.
          return c.status;
        },
        [](const std::string&) { return true; });
    auto result = sheet.Share(file, "s", "t");
    EXPECT_EQ(result->state(), platform::ShareResult::State::Pending) << "no answer before the helper ends";
    release.set_value();
    EXPECT_EQ(Finished(*result), c.state);
    EXPECT_EQ(result->reason(), c.reason);
  }
}

// The game's own runner: real programs, an argument vector, the exit status as it is.
TEST(ShareSheetTest, TheRunnerWaitsForItsChildAndGivesItsStatus) {
  std::string error;
  EXPECT_EQ(platform::DesktopShareSheet::RunToEnd({"true"}, &error), 0);
  EXPECT_EQ(platform::DesktopShareSheet::RunToEnd({"sh", "-c", "exit 3"}, &error), 3);
  // A child ended by a signal has no exit status. It gives -1, the same value as a helper that
  // cannot start, and the error text tells the two apart.
  EXPECT_EQ(platform::DesktopShareSheet::RunToEnd({"sh", "-c", "kill -9 $$"}, &error), -1);
  EXPECT_NE(error.find("signal 9"), std::string::npos) << error;
  EXPECT_EQ(platform::DesktopShareSheet::RunToEnd({"/no/such/helper"}, &error), -1);
  EXPECT_FALSE(error.empty());
}

TEST(PhotoGalleryTest, SavesIntoTheAlbumFolderOfThePicturesFolderAndRefusesOtherPlaces) {
  testing_support::TempDir dir;
  // Points the pictures folder into the temporary one, so the test leaves the user's own pictures
  // alone. ClearOverrides at the end undoes it for later tests.
  eng::AppInfo::SetPicturesDir(dir.path() / "Pictures");
  // Width and height differ, so the height check below would notice swapped sides.
  eng::Texture picture(12, 20);
  picture.Fill({1, 2, 3, 255});
  platform::DesktopPhotoGallery gallery;
  EXPECT_TRUE(gallery.Save(picture, "Wardrobe Town", "12-24-26 13:05:09.png"));
  auto saved = eng::DecodeImageFile(dir.path() / "Pictures" / "Wardrobe Town" / "12-24-26 13:05:09.png");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->height(), 20);
  // Album and name must each be a single plain folder or file name: "..", an empty album and
  // anything with a slash are refused.
  for (auto [album, name] : {std::pair{"..", "a.png"}, std::pair{"Wardrobe Town", "../../a.png"},
                             std::pair{"", "a.png"}, std::pair{"a/b", "c.png"}})
    EXPECT_FALSE(gallery.Save(picture, album, name)) << album << " / " << name;
  // Both climbing cases would land here: Pictures/../a.png and Pictures/Wardrobe Town/../../a.png
  // are the same file in the temporary folder.
  EXPECT_FALSE(fs::exists(dir.path() / "a.png"));
  eng::AppInfo::ClearOverrides();
}

}  // namespace
