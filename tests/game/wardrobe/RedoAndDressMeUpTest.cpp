// The wardrobe's redo button beside undo, and "dress me up" with the tabs' padlocks, played
// through the buttons of the shipped scene.
#include <map>

#include "engine/ui/Image.hpp"
#include "platform/launch/DevCommands.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace {

using game_test::GameSceneFixture;

// Plays undo, redo and "dress me up" mostly through taps on the scene's side buttons and tab
// padlocks. After an action the tests read the doll's layers, the brightness of the buttons and
// the logged seed. Whole outfits are compared as maps from layer to item id, so a layer that
// should have become empty counts as a difference too. Direct calls to the manager set up the
// clothes and fix the seed where a result must repeat.
class RedoAndDressMeUpTest : public GameSceneFixture {
 protected:
  void SetUp() override { StartGame(); }

  static std::string Button(const std::string& name) { return WardrobePath("SideButtons/" + name); }
  // A button counts as dimmed as soon as its image's alpha is 0.99 or less.
  bool Bright(const std::string& name) {
    auto* image = engine().Find(Button(name))->GetComponent<eng::Image>();
    return image->color.a > 0.99f;
  }
  std::string Worn(const std::string& category) {
    game::ClothImage* l = Layer(category);
    return l && l->gameObject().activeSelf() && l->currentCloth ? l->currentCloth->id : "";
  }
  // What the doll shows, layer by layer, read from the layers (not from the model).
  std::map<std::string, std::string> Shown() {
    std::map<std::string, std::string> out;
    for (auto& l : gm().clothImages)
      if (l && l->gameObject().activeSelf() && l->currentCloth) out[l->layer()] = l->currentCloth->id;
    return out;
  }
  std::string FirstUnlocked(const std::string& category, int skip = 0) {
    // skip-- comes last in the && chain, so it counts matching items alone: skip = 0 gives the
    // first match and skip = 1 the second.
    for (auto& i : gm().clothes)
      if (i->categoryName == category && i->unlocked() && !i->present && skip-- == 0) return i->id;
    return "";
  }
  int LoggedSeed() {
    int seed = -1;
    // The prefix is 18 characters long. The last matching line wins, and -1 means no seed was
    // logged.
    for (auto& line : h.log().Texts())
      if (line.rfind("Dress me up: seed ", 0) == 0) seed = std::stoi(line.substr(18));
    return seed;
  }
};

TEST_F(RedoAndDressMeUpTest, UndoAndRedoButtonsWalkTheStepsAndDimWhenThereIsNothingToDo) {
  const std::string first = FirstUnlocked("dress"), second = FirstUnlocked("dress", 1);
  struct Step {
    const char* action;  // "wear ID", "undo", "redo"
    std::string id;
    std::string dress;  // worn after the step
    bool undo, redo;    // bright after the step
  };
  // Undoing the second dress leaves the layer empty instead of showing the first. The next undo
  // therefore changes the buttons but not the doll, and two redos bring back first, then second.
  const Step steps[] = {
      {"start", "", "", false, false},       {"wear", first, first, true, false},
      {"wear", second, second, true, false}, {"undo", "", "", true, true},
      {"undo", "", "", false, true},         {"redo", "", first, true, true},
      {"redo", "", second, true, false},     {"undo", "", "", true, true},
      {"wear", first, first, true, false},  // a new step: nothing left to redo
      {"redo", "", first, true, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.action) + " " + s.id);
    const std::string action = s.action;
    // "start" matches none of the three actions, so that row checks the untouched screen.
    if (action == "wear") gm().TakeOn(Item(s.id), true);
    if (action == "undo") Tap(Button("UndoButton"));
    if (action == "redo") Tap(Button("RedoButton"));
    // Ends the frame, so consecutive put-ons stay separate undo steps.
    h.Step();
    EXPECT_EQ(Worn("dress"), s.dress);
    EXPECT_EQ(Bright("UndoButton"), s.undo);
    EXPECT_EQ(Bright("RedoButton"), s.redo);
  }
}

TEST_F(RedoAndDressMeUpTest, DressMeUpWearsUnlockedItemsKeepsHeldTabsAndIsOneUndoStep) {
  const std::string dress = FirstUnlocked("dress");
  gm().TakeOn(Item(dress), true);
  h.Step();
  Tap(Tab("dress")->gameObject().Path() + "/Hold");
  ASSERT_TRUE(Tab("dress")->held()) << "the padlock holds the dress";
  EXPECT_EQ(Tab("dress")->padlock->sprite->name, "padlock_closed");
  // Taken after the padlock tap, so the undo below is compared with the state right before the
  // button was pressed.
  const auto before = Shown();
  h.log().Clear();
  Tap(Button("DressMeUpButton"));
  h.Step();

  EXPECT_GT(LoggedSeed(), 0) << "the seed is in the log";
  EXPECT_EQ(Worn("dress"), dress) << "a held category stays as it is";
  EXPECT_NE(Worn("hair"), "");
  EXPECT_EQ(Worn("skirts"), "") << "no skirt over a held dress";
  const auto after = Shown();
  EXPECT_NE(after, before);
  for (const auto& [layer, id] : after) EXPECT_TRUE(Item(id)->unlocked()) << id;
  // The model's worn items are copied into a std::map to compare them with the layers in one go.
  EXPECT_EQ(after, (std::map<std::string, std::string>(model().session.outfit.worn().begin(),
                                                       model().session.outfit.worn().end())))
      << "the layers show the model's outfit";

  Tap(Button("UndoButton"));
  EXPECT_EQ(Shown(), before) << "one undo takes the whole outfit back";
  Tap(Button("RedoButton"));
  EXPECT_EQ(Shown(), after) << "and redo puts it on again";

  Tap(Tab("dress")->gameObject().Path() + "/Hold");
  EXPECT_FALSE(Tab("dress")->held()) << "a second tap lets the category go";
}

TEST_F(RedoAndDressMeUpTest, TheSameSeedGivesTheSameOutfit) {
  gm().dressUpSeed = 4242;
  gm().DressMeUp();
  const auto first = Shown();
  EXPECT_EQ(LoggedSeed(), 4242);
  // Returns to a fresh doll, so the second run begins from the same clothes as the first.
  LeaveAndReturn();
  gm().DressMeUpWithSeed(4242);
  EXPECT_EQ(Shown(), first) << "the same start and seed";
  gm().DressMeUpWithSeed(977);
  const auto other = Shown();
  EXPECT_NE(other, first);
  // Removes the outfit first, so the match below has to come from the command, which must reuse
  // 977 and not 4242.
  gm().OnTakeOffAll();
  platform::DevCommands::Run("dress me up again", engine());
  EXPECT_EQ(Shown(), other) << "the development command repeats the last seed";
}

}  // namespace
