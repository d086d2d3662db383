// "Keep this look" and "My looks" played through the shipped wardrobe: a kept look is listed
// first with its picture, wearing it again is one undo step and names what it had to leave out,
// deleting asks once and takes the row and the picture away, and a look whose picture is gone
// shows a plain card.
#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/ImageCodec.hpp"
#include "engine/core/AppInfo.hpp"
#include "engine/ui/Image.hpp"
#include "game/looks/KeepLook.hpp"
#include "game/looks/LookThumbnail.hpp"
#include "game/looks/LooksPanel.hpp"
#include "game/photo/PhotoNotice.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace {

namespace fs = std::filesystem;
using game_test::GameSceneFixture;

// Drives the wardrobe through taps on its scene objects and checks the outcome in the model's list
// of looks, the saved store, the picture files on disk and the panel's cards. The usual path is to
// wear an item, keep the look, open the panel and act on a card. Looks are listed newest first, so
// card 0 stands for the look kept last. Taps are followed by stepped frames before the result is
// read, and pictures need a longer wait because they are decoded in the background.
class MyLooksTest : public GameSceneFixture {
 protected:
  // Runs before SetUp, so the game already starts with its data folder inside the harness's
  // temporary directory. The override is set through a static call and belongs to no fixture
  // object, hence the clearing in the destructor.
  MyLooksTest() { eng::AppInfo::SetDataDir(h.tempDir() / "data"); }
  ~MyLooksTest() override { eng::AppInfo::ClearOverrides(); }
  void SetUp() override { StartGame(); }

  static std::string Panel(const std::string& rest) { return WardrobePath("LooksPanel/" + rest); }
  // The rest must bring its own slash: Card(0, "/Delete") ends in Look0/Delete, while Card(0) is
  // the card itself.
  static std::string Card(int i, const std::string& rest = "") {
    return Panel("Box/List/Content/Look" + std::to_string(i) + rest);
  }
  game::LooksPanel& panel() {
    return *engine().Find(WardrobePath("LooksPanel"))->GetComponent<game::LooksPanel>();
  }
  game::PhotoNotice& notice() {
    return *engine().Find(WardrobePath("LookNotice"))->GetComponent<game::PhotoNotice>();
  }
  // A missing object counts as not shown, just like one under an inactive parent, so a false
  // result does not prove that the path exists.
  bool Shown(const std::string& path) {
    eng::GameObject* g = engine().Find(path);
    return g && g->activeInHierarchy();
  }
  const std::map<std::string, std::string>& Worn() { return model().session.outfit.worn(); }
  // Items being presents are passed over. The skip count drops only on items that pass the other
  // tests, because the && chain stops earlier for the rest: with skip 1 the first match takes it
  // to 0 and the second is returned. An empty string means there were too few matches.
  std::string Unlocked(const std::string& category, int skip = 0, bool locked = false) {
    for (auto& i : gm().clothes)
      if (i->categoryName == category && i->unlocked() != locked && !i->present && skip-- == 0) return i->id;
    return "";
  }
  void Wear(const std::string& id) { gm().OnChooseItem(ItemButton(id)); }
  void KeepThisLook() {
    Tap(WardrobePath("KeepLookButton"));
    h.Step(2);
  }
  void OpenMyLooks() {
    Tap(WardrobePath("MyLooksButton"));
    h.Step(2);
  }
  // Lets the background decoding hand the cards their pictures.
  void WaitForPictures() {
    // Gives up after 120 frames without failing, so callers must check the pictures themselves.
    // With no cards the loop ends at once.
    for (int i = 0; i < 120 && panel().cards().size(); ++i) {
      bool all = true;
      for (auto* c : panel().cards()) all = all && panel().ShowsPicture(*c);
      if (all) break;
      h.Step();
    }
    h.Step(2);
  }
};

TEST_F(MyLooksTest, AKeptLookIsListedFirstWithItsPictureAndSaysSo) {
  const std::string first = Unlocked("dress"), second = Unlocked("dress", 1);
  ASSERT_FALSE(first.empty() || second.empty());
  Wear(first);
  KeepThisLook();
  EXPECT_TRUE(Shown(WardrobePath("LookNotice")));
  EXPECT_EQ(notice().shown(), game::KeepLook::kKept);
  Wear(second);
  KeepThisLook();

  const auto& looks = model().looks.all();
  ASSERT_EQ(looks.size(), 2u);
  EXPECT_EQ(looks[0].items.at("dress"), second) << "newest first";
  EXPECT_EQ(looks[1].items.at("dress"), first);
  EXPECT_EQ(looks[0].girl, model().session.girlName);
  // The row is in the file, with its picture beside it: a look's picture, the doll in it.
  store->Commit();
  // A second list filled from the store shows that the looks and their order were saved, which the
  // model's own list could not prove.
  game::Looks reread;
  reread.Load(*store);
  ASSERT_EQ(reread.all().size(), 2u);
  EXPECT_EQ(reread.all()[0].items, looks[0].items);
  const auto picture = eng::DecodeImageFile(game::LookThumbnail::PathOf(looks[0].thumbnail));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), game::LookThumbnail::kWidth);
  EXPECT_EQ(picture->height(), game::LookThumbnail::kHeight);
  // An opaque or half-opaque pixel in the middle rules out a picture of the right size with
  // nothing drawn there.
  EXPECT_GT(picture->GetPixel(game::LookThumbnail::kWidth / 2, game::LookThumbnail::kHeight / 2).a, 0);

  OpenMyLooks();
  EXPECT_FALSE(Shown(WardrobePath("LookNotice"))) << "the notice is put away under the panel";
  EXPECT_FALSE(Shown(Panel("Box/Empty")));
  ASSERT_EQ(panel().cards().size(), 2u);
  WaitForPictures();
  for (int i : {0, 1}) {
    ASSERT_TRUE(Shown(Card(i)));
    EXPECT_TRUE(panel().ShowsPicture(*engine().Find(Card(i)))) << "card " << i;
  }
  Tap(Panel("Box/Close"));
  h.Step();
  EXPECT_FALSE(Shown(Panel("")));
}

TEST_F(MyLooksTest, WearingALookAgainIsOneUndoStepAndNamesWhatWasLeftOut) {
  const std::string dress = Unlocked("dress"), shoes = Unlocked("shoes"), locked = Unlocked("dress", 0, true);
  ASSERT_FALSE(dress.empty() || shoes.empty() || locked.empty());
  struct Case {
    const char* name;
    std::map<std::string, std::string> look;
    std::string dressAfter;  // what she wears as her dress after the tap
    const char* notice;      // "" for none
  };
  const Case cases[] = {
      {"every item at hand", {{"dress", dress}, {"shoes", shoes}}, dress, ""},
      {"a dress locked now", {{"dress", locked}, {"shoes", shoes}}, "", game::LooksPanel::kLocked},
      {"a dress the wardrobe no longer has",
       {{"dress", "dress_9999"}, {"shoes", shoes}},
       "",
       game::LooksPanel::kGone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keeping straight through the model allows a locked or unknown dress in the look, which could
    // not be put on by hand first. The new look becomes card 0 in each round, although those of
    // earlier rounds stay in the list.
    model().looks.Keep(*store, model().session.girlName, c.look, "", game::NowMs());
    Tap(WardrobePath("SideButtons/TakeOffAllButton"));
    h.Step(2);
    // A copy is needed here: Worn returns a reference to the live map, which would later be
    // compared with itself.
    const auto before = Worn();
    OpenMyLooks();
    Tap(Card(0));
    h.Step(2);
    EXPECT_FALSE(Shown(Panel(""))) << "the panel closes on the doll";
    // The count comes first because at() throws when she wears no dress, the expected state in the
    // last two cases.
    EXPECT_EQ(Worn().count("dress") ? Worn().at("dress") : "", c.dressAfter);
    EXPECT_EQ(Worn().at("shoes"), shoes);
    EXPECT_EQ(Shown(WardrobePath("LookNotice")), *c.notice != '\0');
    if (*c.notice) {
      EXPECT_EQ(notice().shown(), c.notice);
    }
    // In the first case the card put on both dress and shoes, so a single undo has to take back
    // two categories.
    Tap(WardrobePath("SideButtons/UndoButton"));
    h.Step(2);
    EXPECT_EQ(Worn(), before) << "one undo takes the whole look off";
  }
}

TEST_F(MyLooksTest, DeletingAsksOnceAndTakesTheRowAndThePictureAway) {
  Wear(Unlocked("dress"));
  KeepThisLook();
  // Copied, since the entry in the model's list is gone after the delete while its picture path is
  // still being checked.
  const game::Look kept = model().looks.all().at(0);
  const fs::path picture = game::LookThumbnail::PathOf(kept.thumbnail);
  ASSERT_TRUE(fs::exists(picture));
  OpenMyLooks();

  Tap(Card(0, "/Delete"));
  h.Step();
  EXPECT_TRUE(Shown(Panel("Box/Confirm")));
  Tap(Panel("Box/Confirm/Box/No"));
  h.Step();
  EXPECT_FALSE(Shown(Panel("Box/Confirm")));
  EXPECT_EQ(model().looks.all().size(), 1u) << "no keeps it";
  EXPECT_TRUE(fs::exists(picture));

  Tap(Card(0, "/Delete"));
  h.Step();
  Tap(Panel("Box/Confirm/Box/Yes"));
  h.Step(2);
  EXPECT_TRUE(model().looks.all().empty());
  EXPECT_TRUE(panel().cards().empty());
  EXPECT_TRUE(Shown(Panel("Box/Empty")));
  EXPECT_FALSE(fs::exists(picture));
  store->Commit();
  EXPECT_TRUE(store->Rows(game::Looks::kTable).empty());
}

TEST_F(MyLooksTest, ALookWhosePictureIsGoneShowsAPlainCardAndCanStillBeWorn) {
  const std::string dress = Unlocked("dress");
  Wear(dress);
  KeepThisLook();
  // The same outfit is kept twice so that one picture can be removed while the other card still
  // has its own to show.
  KeepThisLook();
  fs::remove(game::LookThumbnail::PathOf(model().looks.all()[0].thumbnail));
  // With the doll undressed, the dress found at the end can only have come from tapping the card.
  Tap(WardrobePath("SideButtons/TakeOffAllButton"));
  h.Step(2);
  OpenMyLooks();
  // Card 0 never gets a picture, so this wait runs its full 120 frames before card 1 is checked.
  WaitForPictures();
  EXPECT_FALSE(panel().ShowsPicture(*engine().Find(Card(0))));
  EXPECT_TRUE(panel().ShowsPicture(*engine().Find(Card(1))));
  Tap(Card(0));
  h.Step(2);
  EXPECT_EQ(Worn().at("dress"), dress);
}

}  // namespace
