// The snapshot in the shipped game scene: numbering and file names, the final frame and its back
// key, the exports, and failed writes of the picture, the share file and the device gallery's copy
// (faults injected into the file layer, and a real failed rename).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/assets/FileIO.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/storage/Prefs.hpp"
#include "game/SceneTable.hpp"
#include "game/ads/Ads.hpp"
#include "game/menu/BooleanCrutch.hpp"
#include "game/photo/GalleryPictures.hpp"
#include "game/photo/PhotoFiles.hpp"
#include "game/photo/ShareManager.hpp"
#include "platform/files/FaultyFileWriter.hpp"
#include "platform/gallery/DesktopPhotoGallery.hpp"
#include "platform/gallery/LocalDateTime.hpp"
#include "platform/gallery/RecordingPhotoGallery.hpp"
#include "platform/launch/DevCommands.hpp"
#include "platform/share/RecordingShareSheet.hpp"
#include "tests/game/GameSceneFixture.hpp"
#include "tests/support/PixelCompare.hpp"
#include "tests/support/ScopedService.hpp"

namespace game_test {
namespace {

namespace fs = std::filesystem;

// An unreadable file gives a marker text, so a lost file shows up in the failure message and is
// not mistaken for an empty one.
std::string Contents(const fs::path& file) {
  auto bytes = eng::ReadFileBytes(file);
  return bytes ? std::string(bytes->begin(), bytes->end()) : "<unreadable>";
}

class SnapshotTest : public GameSceneFixture {
 protected:
  SnapshotTest() {
    eng::AppInfo::SetDataDir(h.tempDir() / "data");
    eng::AppInfo::SetCacheDir(h.tempDir() / "cache");
    eng::AppInfo::SetPicturesDir(h.tempDir() / "pictures");
    StartGame();
  }
  ~SnapshotTest() override { eng::AppInfo::ClearOverrides(); }
  game::ShareManager& share() { return *h.engine().FindObjectOfType<game::ShareManager>(); }
  // A tap on the camera; a final frame still up from an earlier photo is put away first (the
  // player leaves it by its exits).
  void Photo() {
    h.engine().Find("Canvas/Photo/FinalFrame")->SetActive(false);
    Tap(WardrobePath("TopBar/CameraButton"));
    h.Step(4);
  }
  bool FinalFrameShown() { return h.engine().Find("Canvas/Photo/FinalFrame")->activeSelf(); }
  bool WardrobeControlsShown() {
    for (const char* p : {"TopBar", "SideButtons", "BottomPanel"})
      if (!h.engine().Find(WardrobePath(p))->activeSelf()) return false;
    return true;
  }
  int Iter() { return eng::Prefs::GetInt("iter", -1); }
  fs::path Picture(int n) {
    return h.tempDir() / "data" / (eng::AppInfo::ProductName() + std::to_string(n) + ".png");
  }

  platform::FaultyFileWriter files;
  platform::RecordingPhotoGallery gallery;
  platform::RecordingShareSheet sheet;
  testing_support::ScopedService<platform::FileWriter> installedFiles{&files};
  testing_support::ScopedService<platform::PhotoGallery> installedGallery{&gallery};
  testing_support::ScopedService<platform::ShareSheet> installedSheet{&sheet};
};

TEST_F(SnapshotTest, PicturesAreNumberedFromZeroAndTheCounterFollowsEachGoodWrite) {
  EXPECT_FALSE(eng::Prefs::HasKey("iter"));
  const auto before = h.Capture();
  Photo();
  EXPECT_TRUE(h.log().Contains("texture1080x1920"));
  EXPECT_TRUE(h.log().Contains("Saved image to doll gallery"));
  EXPECT_EQ(game::DollGalleryPicturePath(0), Picture(0));
  auto picture = eng::DecodeImageFile(Picture(0));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 1080);
  EXPECT_EQ(picture->height(), 1920);
  EXPECT_EQ(Iter(), 1);
  EXPECT_TRUE(FinalFrameShown());
  EXPECT_TRUE(WardrobeControlsShown()) << "the hidden objects are shown again";
  // The camera button was hidden in the picture: its place differs from an ordinary frame.
  const glm::vec2 c = *h.CentreOf(WardrobePath("TopBar/CameraButton"));
  const eng::Color32 shown = before->GetPixel(int(c.x), int(c.y)),
                     shot = picture->GetPixel(int(c.x), int(c.y));
  EXPECT_FALSE(shown.r == shot.r && shown.g == shot.g && shown.b == shot.b);

  int kept = 0;
  for (auto& e : fs::directory_iterator(game::GalleryPictures::ThumbnailFolder()))
    kept += e.path().filename().string().starts_with(Picture(0).filename().string() + ".");
  EXPECT_EQ(kept, 1) << "the gallery's small copy is made right after the photo";

  Photo();
  EXPECT_TRUE(fs::exists(Picture(1)));
  EXPECT_EQ(Iter(), 2);

  // After "del prefs" (or a damaged settings file started afresh) the counter is gone, but the
  // pictures are not: the next one is numbered past them and the counter catches up.
  const std::string first = Contents(Picture(0));
  eng::Prefs::DeleteAll();
  Photo();
  EXPECT_TRUE(fs::exists(Picture(2)));
  EXPECT_EQ(Iter(), 3);
  EXPECT_EQ(Contents(Picture(0)), first) << "the first picture is still the player's";
}

// The colour channels only.
float DifferingShare(const eng::Texture& a, const eng::Texture& b, int tolerance = 12) {
  return testing_support::DifferingShare(a, b, tolerance, /*withAlpha=*/false);
}

// The stored picture as a whole is the dressed doll in her scene and nothing of the controls: it
// matches a frame drawn with every control hidden, not the frame the player saw.
TEST_F(SnapshotTest, TheStoredPictureHasNoneOfTheControls) {
  Photo();
  auto picture = eng::DecodeImageFile(Picture(0));
  ASSERT_NE(picture, nullptr);
  h.engine().Find("Canvas/Photo/FinalFrame")->SetActive(false);
  h.Step();
  const auto withControls = h.Capture();
  for (auto& g : share().stuffToHide) g->SetActive(false);
  h.Step();
  const auto withoutControls = h.Capture();
  for (auto& g : share().stuffToHide) g->SetActive(true);
  ASSERT_GT(DifferingShare(*withControls, *withoutControls), 0.1f) << "the controls cover much of the screen";
  EXPECT_LT(DifferingShare(*picture, *withoutControls), 0.01f)
      << "the picture shows the coin bar, buttons or item list";
}

// The photo is a break in play: the interstitial's pacing moves on, and once it has run down the
// video is asked for.
TEST_F(SnapshotTest, APhotoAsksForTheInterstitial) {
  game::Ads* facade = game::Ads::Of(h.engine());
  ASSERT_NE(facade, nullptr);
  const int delay = facade->adsDelay;
  Photo();
  EXPECT_EQ(facade->adsDelay, delay - 1);
  facade->adsDelay = 0;
  ads->ClearCalls();
  Photo();
  const auto& calls = ads->calls();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const platform::RecordingAdNetwork::Call& c) {
    return c.op == platform::RecordingAdNetwork::Op::Show && c.arg == game::Ads::kInterstitial;
  })) << "the interstitial is asked for after the photo";
}

// Beside its exits the final frame leads back to dressing: the same doll, still dressed, her
// controls there, and the back key as the wardrobe had it.
TEST_F(SnapshotTest, TheDressButtonGoesBackToTheSameDressedDoll) {
  std::vector<std::string> worn;
  for (auto& item : gm().clothes)
    if (item->isTakenOn()) worn.push_back(item->id);
  ASSERT_FALSE(worn.empty());
  Photo();
  ASSERT_TRUE(FinalFrameShown());
  const int clicks = Plays("click");
  Tap("Canvas/Photo/FinalFrame/Dressing/Icon");
  h.Step();
  EXPECT_FALSE(FinalFrameShown());
  EXPECT_FALSE(h.engine().Find("Canvas/Photo/FinalFrame/Filler")->activeSelf());
  EXPECT_TRUE(WardrobeControlsShown());
  std::vector<std::string> after;
  for (auto& item : gm().clothes)
    if (item->isTakenOn()) after.push_back(item->id);
  EXPECT_EQ(after, worn);
  EXPECT_EQ(Plays("click"), clicks + 1) << "the button clicks";
  h.StepSeconds(2.0f);
  EXPECT_EQ(h.engine().activeScene(), game::SceneTable::Number("game")) << "no exit was started";
  Back();
  h.Step(2);
  EXPECT_EQ(h.engine().activeScene(), game::SceneTable::Number("menu"))
      << "back leaves the wardrobe as before";
}

// Whatever the counter says, a new photo takes a number past every picture in the folder.
TEST_F(SnapshotTest, ANewPhotoNeverReplacesAPictureOfThePlayers) {
  struct Case {
    const char* name;
    int iter;  // -1: absent
    std::vector<std::string> files;
    int expected;
  };
  const std::string p = eng::AppInfo::ProductName();
  const Case cases[] = {
      {"settings started afresh after three photos", -1, {p + "0.png", p + "1.png", p + "2.png"}, 3},
      {"the counter's write failed twice", 1, {p + "0.png", p + "1.png", p + "2.png"}, 3},
      {"killed between the picture and the counter", 2, {p + "0.png", p + "1.png", p + "2.png"}, 3},
      {"pictures deleted below the counter", 5, {p + "1.png"}, 5},
      {"gaps count by the highest", 0, {p + "4.png", p + "11.png"}, 12},
      {"other names do not count",
       0,
       {p + "7.png.bak", p + "-3.png", p + "x.png", p + ".png", p + "8.jpg", "Other9.png", ".writing-ab12CD"},
       0},
      {"a folder holds its name too", 0, {p + "6.png/"}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(h.tempDir() / "data");
    fs::create_directories(h.tempDir() / "data");
    for (const std::string& f : c.files) {
      if (f.ends_with("/"))
        fs::create_directories(h.tempDir() / "data" / f);
      else
        std::ofstream(h.tempDir() / "data" / f) << "the player's " << f;
    }
    eng::Prefs::DeleteAll();
    if (c.iter >= 0) eng::Prefs::SetInt("iter", c.iter);
    Photo();
    EXPECT_TRUE(FinalFrameShown());
    EXPECT_NE(eng::DecodeImageFile(Picture(c.expected)), nullptr) << "the photo is number " << c.expected;
    EXPECT_EQ(Iter(), c.expected + 1) << "the counter catches up";
    for (const std::string& f : c.files)
      if (!f.ends_with("/")) {
        EXPECT_EQ(Contents(h.tempDir() / "data" / f), "the player's " + f);
      }
  }
}

// Faults go in through the file layer (FaultyFileWriter): the real temporary file and clean-up run.
constexpr platform::FaultyFileWriter::Fault kFaults[] = {
    platform::FaultyFileWriter::Fault::DiskFull, platform::FaultyFileWriter::Fault::WriteError,
    platform::FaultyFileWriter::Fault::SyncError, platform::FaultyFileWriter::Fault::RenameFailed};

// Looks for a part of a line, so the checks below need not know what else the line holds.
bool LogHas(const eng::LogCapture& log, const std::string& part) {
  for (auto& line : log.Texts())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// Only the older file and no temporary one in its folder.
bool OnlyFileThere(const fs::path& file) {
  // Looks at this one folder only and passes over subfolders. It does not prove that `file` itself
  // exists; the callers check that through Contents.
  for (auto& e : fs::directory_iterator(file.parent_path()))
    if (e.path() != file && e.is_regular_file()) return false;
  return true;
}

TEST_F(SnapshotTest, AFailedWriteKeepsTheOldFileAndTheCounterAndTheGameGoesOn) {
  for (auto fault : kFaults) {
    const char* reason = platform::FaultyFileWriter::Reason(fault);
    eng::Prefs::DeleteAll();
    fs::create_directories(Picture(0).parent_path());
    std::ofstream(Picture(0)) << "an older picture";
    files.fault = fault;
    h.log().Clear();
    Photo();
    EXPECT_EQ(Iter(), 0) << reason;
    EXPECT_FALSE(FinalFrameShown()) << reason;
    EXPECT_TRUE(WardrobeControlsShown()) << reason;
    EXPECT_FALSE(h.log().Contains("Saved image to doll gallery"));
    EXPECT_TRUE(LogHas(h.log(), "The picture was not saved to " + Picture(1).string() + ": " + reason));
    EXPECT_EQ(Contents(Picture(0)), "an older picture") << reason;
    EXPECT_TRUE(OnlyFileThere(Picture(0))) << reason;
  }
  files.fault = platform::FaultyFileWriter::Fault::None;
  Photo();
  EXPECT_EQ(Iter(), 2) << "the next photo works, past the older picture";
  EXPECT_EQ(Contents(Picture(0)), "an older picture");
  EXPECT_TRUE(FinalFrameShown());
}

// The share file and the device gallery's copy: a failed write is logged with its reason, hands
// nothing to the share sheet, and leaves the file from before as it was.
TEST_F(SnapshotTest, AFailedShareOrGalleryWriteKeepsTheOlderFileAndSharesNothing) {
  platform::DesktopPhotoGallery desktopGallery;  // writes through the file layer
  testing_support::ScopedService<platform::PhotoGallery> installed{&desktopGallery};
  Photo();
  const fs::path shared = h.tempDir() / "cache" / "shared img.png";
  const fs::path kept = h.tempDir() / "pictures" / eng::AppInfo::ProductName() / share().deviceGalleryName();
  fs::create_directories(kept.parent_path());
  for (auto fault : kFaults) {
    const char* reason = platform::FaultyFileWriter::Reason(fault);
    std::ofstream(shared) << "an older share";
    std::ofstream(kept) << "an older gallery picture";
    files.fault = fault;
    h.log().Clear();
    share().OnShare();
    h.Step(3);
    EXPECT_TRUE(sheet.requests.empty()) << reason;
    EXPECT_TRUE(LogHas(h.log(), "Share: cannot write " + shared.string() + ": " + reason));
    EXPECT_EQ(Contents(shared), "an older share") << reason;
    EXPECT_TRUE(OnlyFileThere(shared)) << reason;

    share().OnDownload();
    h.Step(2);
    EXPECT_TRUE(LogHas(h.log(), "Photo gallery: cannot save " + kept.string() + ": " + reason));
    EXPECT_EQ(Contents(kept), "an older gallery picture") << reason;
    EXPECT_TRUE(OnlyFileThere(kept)) << reason;
  }
  files.fault = platform::FaultyFileWriter::Fault::None;
  share().OnShare();
  share().OnDownload();
  h.Step(3);
  EXPECT_EQ(sheet.requests.size(), 1u) << "the disk works again";
  EXPECT_NE(eng::DecodeImageFile(shared), nullptr);
  EXPECT_NE(eng::DecodeImageFile(kept), nullptr);
}

// A name taken while the picture is written (a folder appears there) is never written over: the
// real disk's no-replace rename refuses it, no temporary file stays and the next number is used.
TEST_F(SnapshotTest, ANameTakenDuringTheWriteMovesThePictureOnAndLeavesNoTemporaryFile) {
  class TakesTheName : public eng::FileFaults {
   public:
    int Inject(eng::FileStep step, const fs::path& target) override {
      if (step == eng::FileStep::Rename && taken.empty()) {
        taken = target;
        fs::create_directories(target / "in the way");
      }
      return 0;
    }
    fs::path taken;
  } takes;
  {
    testing_support::ScopedService<platform::FileWriter> realDisk{std::shared_ptr<platform::FileWriter>()};
    testing_support::ScopedService<eng::FileFaults> faults{&takes};
    Photo();
  }
  EXPECT_EQ(takes.taken, Picture(0));
  EXPECT_TRUE(fs::is_directory(Picture(0) / "in the way"));
  EXPECT_NE(eng::DecodeImageFile(Picture(1)), nullptr);
  EXPECT_EQ(Iter(), 2);
  int files = 0;
  for (auto& e : fs::directory_iterator(Picture(0).parent_path()))
    files += e.is_regular_file() && e.path().filename().string()[0] == '.';
  EXPECT_EQ(files, 0) << "no temporary file is left behind";
}

TEST_F(SnapshotTest, TheSaveImageCommandOnlyHidesTheControls) {
  ASSERT_TRUE(platform::DevCommands::Run("save image", engine()));
  EXPECT_FALSE(h.engine().Find(WardrobePath("TopBar"))->activeSelf());
  h.Step(3);
  EXPECT_FALSE(fs::exists(Picture(0))) << "no picture without the camera";
}

TEST_F(SnapshotTest, SaveAndShareUseTheLastShot) {
  Photo();
  share().OnDownload();
  h.Step(2);
  // An ASSERT, because the lines below index the first entry.
  ASSERT_EQ(gallery.saved.size(), 1u);
  EXPECT_EQ(gallery.saved[0].album, eng::AppInfo::ProductName());
  EXPECT_EQ(gallery.saved[0].fileName, share().deviceGalleryName());
  EXPECT_EQ(gallery.saved[0].width, 1080);
  const std::string& name = share().deviceGalleryName();
  EXPECT_TRUE(name.ends_with(".png"));
  // A slash would turn part of the name into a folder.
  EXPECT_EQ(name.find('/'), std::string::npos);
  EXPECT_TRUE(h.log().Contains(name));

  // Sharing twice checks that the second share can replace the first one's file and still reaches
  // the sheet; both use the same path.
  for (int i = 0; i < 2; ++i) {
    share().OnShare();
    h.Step(3);
  }
  const fs::path shared = h.tempDir() / "cache" / "shared img.png";
  ASSERT_EQ(sheet.requests.size(), 2u);
  EXPECT_EQ(sheet.requests[1].file, shared);
  EXPECT_EQ(sheet.requests[1].subject, eng::AppInfo::ProductName());
  EXPECT_TRUE(sheet.requests[1].text.starts_with("Check this out! -> https://"));
  EXPECT_TRUE(sheet.requests[1].text.ends_with("/store/apps/details?id=" + eng::AppInfo::BundleId()));
  auto copy = eng::DecodeImageFile(shared);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->width(), 1080);
}

TEST_F(SnapshotTest, TheFinalFramesBackKeyLeavesLikeItsExitsAndTheGalleryExitRaisesTheFlag) {
  Photo();
  Back();
  // The filler shows at once, while the change of scene waits: still in the game after 1.4
  // seconds, in the menu after 1.6.
  EXPECT_TRUE(h.engine().Find("Canvas/Photo/FinalFrame/Filler")->activeSelf());
  h.StepSeconds(1.4f);
  EXPECT_EQ(h.engine().activeScene(), game::SceneTable::Number("game"));
  h.StepSeconds(0.2f);
  EXPECT_EQ(h.engine().activeScene(), game::SceneTable::Number("menu"));

  // The first half ended in the menu, so the second way out needs a fresh game scene.
  StartGame();
  Photo();
  Tap("Canvas/Photo/FinalFrame/Gallery/Icon");
  game::BooleanCrutch* keeper = game::BooleanCrutch::Keeper(h.engine());
  ASSERT_NE(keeper, nullptr) << "made at once when the game was started without the menu";
  EXPECT_TRUE(keeper->fromFinalScreen);
  // The keeper has to be a root object; below the Canvas it would be tied to the scene that is
  // about to go.
  EXPECT_EQ(keeper->gameObject().parent(), nullptr);
  h.StepSeconds(1.6f);
  EXPECT_EQ(h.engine().activeScene(), game::SceneTable::Number("menu"));
  EXPECT_EQ(h.engine().Find("Canvas"), nullptr) << "nothing of the game scene is kept alive";
}

TEST(PhotoFilesTest, DeviceGalleryNamesKeepEverythingButSlashes) {
  // Slashes become hyphens, ".png" is added, and spaces, dots and colons stay.
  EXPECT_EQ(game::DeviceGalleryName("12/24/2026 1:35:07 PM"), "12-24-2026 1:35:07 PM.png");
  EXPECT_EQ(game::DeviceGalleryName("24.12.2026 13:35:07"), "24.12.2026 13:35:07.png");
  std::tm tm{};
  // tm_year counts from 1900 and tm_mon from 0, so this is 24 December 2026. With tm_isdst at -1
  // mktime works out daylight saving itself and the hour stays 13.
  tm.tm_year = 126, tm.tm_mon = 11, tm.tm_mday = 24, tm.tm_hour = 13, tm.tm_min = 5, tm.tm_sec = 9,
  tm.tm_isdst = -1;
  // mktime reads the fields as local time and the text is local time again, so the result does not
  // depend on the machine's time zone.
  EXPECT_EQ(platform::LocalDateTimeText(std::mktime(&tm), "C"), "12/24/26 13:05:09");
  // An unknown locale name falls back to the same text as "C" instead of failing.
  EXPECT_EQ(platform::LocalDateTimeText(std::mktime(&tm), "no_SUCH.locale"), "12/24/26 13:05:09");
}

}  // namespace
}  // namespace game_test
