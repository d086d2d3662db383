// Kept looks: they round-trip through the store newest first, rows that cannot be a look are
// skipped, wearing one puts on what may be worn and names the rest, in one undo step.
#include "game/model/Looks.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/storage/SettingsStore.hpp"
#include "game/model/Catalogue.hpp"
#include "game/model/Outfit.hpp"
#include "game/model/Unlocks.hpp"
#include "tests/support/ScopedService.hpp"

namespace {

using game::Look;
using game::Looks;
using Items = std::map<std::string, std::string>;

// Exercises kept looks against a real settings file and wearing them against a hand-built
// catalogue. The fixture opens a store in a temporary folder and installs it as the shared
// service; Reopen closes and opens it again, so that a fresh Looks can get its rows only from
// disk. The storage test keeps looks, adds damaged rows behind the store's back, then loads and
// deletes. The wearing test needs no rows: it runs a table of outfits through Wear, one undo and
// one redo.
class LooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetConsole(false);
    std::filesystem::create_directories(folder_);
    store_ = eng::SettingsStore::Open(file_);
    installed_.emplace(store_.get());
  }
  // Goes backwards through SetUp: the installed service was given the raw store pointer, so it
  // goes first, then the store closes its file, and only then is the folder deleted.
  void TearDown() override {
    installed_.reset();
    store_.reset();
    std::filesystem::remove_all(folder_);
  }
  // Keeps the same order as TearDown, so that the service is not left pointing at a destroyed
  // store. A Looks made earlier keeps its own list until Load is called again.
  void Reopen() {
    installed_.reset();
    store_.reset();
    store_ = eng::SettingsStore::Open(file_);
    installed_.emplace(store_.get());
  }

  // The process id keeps test processes that run side by side out of each other's folder. This
  // member must stay above file_, whose initialiser reads it.
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("looks-test-" + std::to_string(getpid()));
  std::filesystem::path file_ = folder_ / "settings.sqlite3";
  std::unique_ptr<eng::SettingsStore> store_;
  // Optional, because Reopen has to end the installation and start another within one test.
  std::optional<testing_support::ScopedService<eng::SettingsStore>> installed_;  // store_, for Prefs
};

// Two stages: looks written through Keep, then rows written by plain SQL that Load has to judge.
// Each stage is followed by Reopen, so what is checked has been through the file.
TEST_F(LooksTest, KeptLooksComeBackNewestFirstAndBrokenRowsAreSkipped) {
  {
    Looks looks;
    looks.Load(*store_);
    // The hats layer is named but empty; the check on look 1000 further down expects only dress
    // and hair to come back.
    looks.Keep(*store_, "girl_1", {{"dress", "dress_1"}, {"hair", "hair_2"}, {"hats", ""}}, "a.png", 1000);
    looks.Keep(*store_, "girl_3", {{"pants", "pants_4"}, {"shoes", "shoes_1"}}, "", 3000);
    // The clock went back: the newer look still gets the larger id, so it stays first.
    const Look& third =
        looks.Keep(*store_, "girl_2", {{"hair", "hair_1"}, {"shoes", "hats_1"}}, "c.png", 2000);
    // Ids follow the time given, 1000 and 3000, until the clock runs backwards: 2000 is below the
    // newest id 3000, so the look gets 3000 + 1.
    EXPECT_EQ(third.id, 3001);
    EXPECT_EQ(third.items, (Items{{"hair", "hair_1"}})) << "an item off its layer is not kept";
  }
  Reopen();
  // A second, direct connection is used because Keep would not write rows this broken.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO looks VALUES (5, NULL, 'dress_1', 'x.png');"         // no girl
                         "INSERT INTO looks VALUES (6, 'girl_1', NULL, 'x.png');"          // no items
                         "INSERT INTO looks VALUES (7, 'girl_1', 'dress_1 dress_2', '');"  // one layer twice
                         "INSERT INTO looks VALUES (8, 'girl_1', 'nocategory', '');"
                         "INSERT INTO looks VALUES (9, 'girl_4', '', NULL)",  // nothing worn, no picture
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  Reopen();

  eng::LogCapture log;
  Looks looks;
  looks.Load(*store_);
  std::vector<long long> ids;
  for (const Look& l : looks.all()) ids.push_back(l.id);
  // Highest id first. Rows 5 to 8 are dropped, while 9 stays: an empty item list is a valid look,
  // but a NULL one, as in row 6, is not.
  EXPECT_EQ(ids, (std::vector<long long>{3001, 3000, 1000, 9}));
  // One line for each of the skipped rows 5, 6, 7 and 8. The capture starts after Reopen, so lines
  // logged while opening the store do not count.
  EXPECT_EQ(log.Lines().size(), 4u);
  const Look* first = looks.Find(1000);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->girl, "girl_1");
  EXPECT_EQ(first->items, (Items{{"dress", "dress_1"}, {"hair", "hair_2"}}));
  EXPECT_EQ(first->thumbnail, "a.png");
  EXPECT_EQ(looks.Find(9)->thumbnail, "");

  EXPECT_TRUE(looks.Delete(*store_, 3000));
  EXPECT_FALSE(looks.Delete(*store_, 3000));
  Reopen();
  // Loads into a Looks that already holds entries: the size of 3 below shows that Load replaces
  // the list instead of adding to it.
  looks.Load(*store_);
  EXPECT_EQ(looks.Find(3000), nullptr);
  EXPECT_EQ(looks.all().size(), 3u);
}

TEST_F(LooksTest, WearingPutsOnWhatMayBeWornInOneUndoStep) {
  game::Catalogue catalogue;
  catalogue.layerOrder = {"dress", "pants", "hair", "hats"};
  catalogue.itemNames = {"dress_1", "dress_2", "pants_1", "hair_1", "hair_2", "hair_3", "hats_1", "hats_2"};
  catalogue.girls = {"girl_1", "girl_2"};
  // Matched to girls by position: girl_1 has hair_1 and girl_2 has hair_3.
  catalogue.defaultHair = {"hair_1", "hair_3"};  // girl_2's own hair is never unlocked
  game::Unlocks unlocks;
  // Leaves dress_2, hair_3 and hats_2 in the catalogue but locked, whereas hats_9 and hair_7 in
  // the cases below are not in it at all.
  for (const char* id : {"dress_1", "pants_1", "hair_1", "hair_2", "hats_1"}) unlocks.Unlock(id);

  struct Case {
    const char* name;
    Items look;
    Items before;
    Items after;
    std::vector<std::string> leftOut;
    const char* girl = "girl_1";
  };
  // A refused item normally leaves its layer empty, but refused hair leaves the current hair on.
  // In the third case hair_7 is unknown, so hair_2 stays while pants_1 goes on.
  const Case cases[] = {
      {"everything there: the look replaces the outfit",
       {{"dress", "dress_1"}, {"hair", "hair_2"}},
       {{"pants", "pants_1"}, {"hair", "hair_1"}, {"hats", "hats_1"}},
       {{"dress", "dress_1"}, {"hair", "hair_2"}},
       {}},
      {"a locked and a vanished item are left out, their layers emptied",
       {{"dress", "dress_2"}, {"hats", "hats_9"}, {"hair", "hair_1"}},
       {{"dress", "dress_1"}, {"hats", "hats_1"}, {"hair", "hair_2"}},
       {{"hair", "hair_1"}},
       {"dress_2", "hats_9"}},
      {"hair left out or not named stays as it is",
       {{"hair", "hair_7"}, {"pants", "pants_1"}},
       {{"hair", "hair_2"}},
       {{"hair", "hair_2"}, {"pants", "pants_1"}},
       {"hair_7"}},
      {"a layer the catalogue no longer has",
       {{"capes", "capes_1"}, {"dress", "dress_1"}},
       {{"hair", "hair_1"}},
       {{"dress", "dress_1"}, {"hair", "hair_1"}},
       {"capes_1"}},
      {"her own hair is hers to wear, locked or not",
       {{"hair", "hair_3"}, {"dress", "dress_1"}},
       {{"hair", "hair_1"}},
       {{"dress", "dress_1"}, {"hair", "hair_3"}},
       {},
       "girl_2"},
      {"another girl's own hair is locked to her",
       {{"hair", "hair_3"}},
       {{"hair", "hair_2"}, {"pants", "pants_1"}},
       {{"hair", "hair_2"}},
       {"hair_3"}},
  };
  for (const Case& c : cases) {
    game::Outfit outfit;
    // All of these share frame 1 and Wear gets frame 2. Steps of one frame are undone together, so
    // with equal frames the single undo below would strip the starting outfit as well.
    for (const auto& [layer, id] : c.before) outfit.PutOn(layer, id, game::Outfit::Step::Record, 1);
    const Look look{1, c.girl, c.look, ""};
    const Looks::Worn worn = Looks::Wear(look, outfit, catalogue, unlocks, 2);
    EXPECT_EQ(outfit.worn(), c.after) << c.name;
    EXPECT_EQ(worn.leftOut, c.leftOut) << c.name;
    ASSERT_TRUE(outfit.Undo()) << c.name;
    EXPECT_EQ(outfit.worn(), c.before) << c.name << ": one undo gives back what was worn";
    ASSERT_TRUE(outfit.Redo(3)) << c.name;
    EXPECT_EQ(outfit.worn(), c.after) << c.name;
  }
}

}  // namespace
