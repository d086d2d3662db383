// What the final frame tells the player after Save and Share: where a saved picture went, and
// that a save or share did not work and what to do then, with the reason in the log.
#include <gtest/gtest.h>

#include "engine/core/AppInfo.hpp"
#include "engine/ui/Text.hpp"
#include "game/photo/PhotoNotice.hpp"
#include "game/photo/ShareManager.hpp"
#include "platform/files/FaultyFileWriter.hpp"
#include "platform/gallery/RecordingPhotoGallery.hpp"
#include "platform/share/RecordingShareSheet.hpp"
#include "tests/game/GameSceneFixture.hpp"
#include "tests/support/ScopedService.hpp"

namespace game_test {
namespace {

// A gallery and a share sheet that refuse what they are given, as a full album folder or a
// desktop without a mail composer or viewer would.
class RefusingGallery : public platform::PhotoGallery {
 public:
  bool Save(const eng::Texture&, const std::string&, const std::string&) override { return false; }
};
class RefusingShareSheet : public platform::ShareSheet {
 public:
  std::shared_ptr<platform::ShareResult> Share(const std::filesystem::path&, const std::string&,
                                               const std::string&) override {
    return platform::ShareResult::Settled(false, "refused");
  }
};

class PhotoFeedbackTest : public GameSceneFixture {
 protected:
  PhotoFeedbackTest() {
    eng::AppInfo::SetDataDir(h.tempDir() / "data");
    eng::AppInfo::SetCacheDir(h.tempDir() / "cache");
    StartGame();
    Tap(WardrobePath("TopBar/CameraButton"));
    h.Step(4);
  }
  ~PhotoFeedbackTest() override { eng::AppInfo::ClearOverrides(); }
  eng::GameObject& Notice() { return *engine().Find("Canvas/Photo/FinalFrame/Notice"); }
  std::string NoticeText() {
    if (!Notice().activeInHierarchy()) return "";
    return engine().Find("Canvas/Photo/FinalFrame/Notice/Text")->GetComponent<eng::Text>()->text;
  }

  bool LoggedStartingWith(const std::string& start) {
    for (const auto& line : h.log().Texts())
      if (line.starts_with(start)) return true;
    return false;
  }
  bool LoggedSomewhere(const std::string& part) {
    for (const auto& line : h.log().Texts())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  platform::FaultyFileWriter files;
  platform::RecordingPhotoGallery gallery;
  RefusingGallery refusingGallery;
  platform::RecordingShareSheet sheet;
  RefusingShareSheet refusingSheet;
  testing_support::ScopedService<platform::FileWriter> installedFiles{&files};
};

TEST_F(PhotoFeedbackTest, SaveSaysWhereThePictureWentOrThatItFailed) {
  ASSERT_TRUE(engine().Find("Canvas/Photo/FinalFrame")->activeSelf());
  EXPECT_EQ(NoticeText(), "") << "nothing to say before a button is tapped";
  struct Case {
    const char* name;
    platform::PhotoGallery* gallery;
    std::string notice, logLine;
  };
  const Case cases[] = {
      {"saved", &gallery, gallery.SavedText(eng::AppInfo::ProductName()), ""},
      {"refused", &refusingGallery, game::ShareManager::kSaveFailed,
       "Photo gallery: the picture was not saved to the album " + eng::AppInfo::ProductName()},
      {"no gallery", nullptr, game::ShareManager::kSaveFailed, "Photo gallery: none on this platform"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScopedService<platform::PhotoGallery> installed{c.gallery};  // none: null
    h.log().Clear();
    Tap("Canvas/Photo/FinalFrame/Save/Icon");
    h.Step();
    EXPECT_EQ(NoticeText(), c.notice);
    if (!c.logLine.empty()) {
      EXPECT_TRUE(h.log().Contains(c.logLine));
    }
    EXPECT_NE(NoticeText().find(c.gallery == &gallery ? eng::AppInfo::ProductName() : "doll gallery"),
              std::string::npos)
        << "where the picture is";
  }
  EXPECT_EQ(gallery.saved.size(), 1u);
  // The line goes after a few seconds; the final frame stays.
  h.Step(5 * 60);
  EXPECT_FALSE(Notice().activeSelf());
  EXPECT_TRUE(engine().Find("Canvas/Photo/FinalFrame")->activeSelf());
}

TEST_F(PhotoFeedbackTest, AFailedShareSaysSoAndASharedPictureNeedsNoWord) {
  struct Case {
    const char* name;
    platform::ShareSheet* sheet;
    platform::FaultyFileWriter::Fault fault;
    bool fails;
  };
  const Case cases[] = {
      {"shared", &sheet, platform::FaultyFileWriter::Fault::None, false},
      {"sheet refuses", &refusingSheet, platform::FaultyFileWriter::Fault::None, true},
      {"no share sheet", nullptr, platform::FaultyFileWriter::Fault::None, true},
      {"share file not written", &sheet, platform::FaultyFileWriter::Fault::DiskFull, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScopedService<platform::ShareSheet> installed{c.sheet};  // none: null
    files.fault = c.fault;
    Notice().SetActive(false);
    h.log().Clear();
    Tap("Canvas/Photo/FinalFrame/Share/Icon");
    h.Step(3);
    EXPECT_EQ(NoticeText(), c.fails ? game::ShareManager::kShareFailed : "");
    if (c.fails) {
      EXPECT_TRUE(LoggedStartingWith("Share: ")) << "the log has the reason";
    }
  }
  EXPECT_EQ(sheet.requests.size(), 1u);
}

// The desktop's sheet knows the outcome only when its mail helper ends ("xdg-email: no method
// available" comes a moment after the tap): the final frame waits for it and tells the truth.
TEST_F(PhotoFeedbackTest, AShareSaysHowItWentWhenTheSheetKnows) {
  testing_support::ScopedService<platform::ShareSheet> installed{&sheet};
  for (bool shared : {false, true}) {
    SCOPED_TRACE(shared ? "shared in the end" : "failed in the end");
    sheet.answer = std::make_shared<platform::ShareResult>();
    Notice().SetActive(false);
    h.log().Clear();
    Tap("Canvas/Photo/FinalFrame/Share/Icon");
    h.Step(10);
    EXPECT_EQ(NoticeText(), "") << "nothing said while the sheet does not know yet";
    sheet.answer->Settle(shared, "xdg-email ended with status 3");
    h.Step(2);
    EXPECT_EQ(NoticeText(), shared ? "" : game::ShareManager::kShareFailed);
    EXPECT_EQ(LoggedStartingWith("Share: "), !shared);
    if (!shared) {
      EXPECT_TRUE(LoggedSomewhere("xdg-email ended with status 3")) << "the log has the reason";
    }
  }
}

}  // namespace
}  // namespace game_test
