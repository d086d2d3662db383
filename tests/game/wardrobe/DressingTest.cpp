// Putting items on and off the doll, undo, taking everything off, confetti.
#include <set>

#include "engine/particles/ParticleSystem.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace {

using game::ClothImage;
using game_test::GameSceneFixture;

// Dresses the doll of the started game scene and checks three results: what the layers show, which
// undo steps the session records and which confetti effects play. Choices go either through taps
// on tabs and item buttons or straight to the game manager. Results are read back from the layers,
// the session's history and the log. Frames matter here: put-ons made without a step between them
// form one undo group, so tests that call the manager directly advance a frame where they need
// separate steps.
class DressingTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    StartGame();
    // Start-up opens the first list with a click of its own; dropping it lets the tests expect
    // exact counts from zero.
    audio->Clear();
  }
  // Chooses an item through its list button, opening its category first if needed.
  void Choose(const std::string& id) {
    auto item = Item(id);
    // A fatal assertion in this void helper returns from the helper only; the calling test runs
    // on.
    ASSERT_TRUE(item) << id;
    // Tapping the tab of the open category would close its list, so the tap is made only when
    // another list, or none, is open.
    if (gm().CurrentCategory() != item->categoryName) {
      if (!Tab(item->categoryName)->gameObject().activeSelf()) {
        // A hidden tab belongs to another stage; the stage whose tab names include the category is
        // the one to set.
        for (int s = 0; s < 4; ++s)
          for (auto& g : gm().categoryScrolls[s])
            if (g == item->categoryName) gm().SetStageWithNum(s);
      }
      Tap(Tab(item->categoryName)->gameObject().Path());
    }
    ASSERT_NE(ItemButton(id), nullptr) << id << " has no shown button";
    Tap(ItemButton(id)->gameObject().Path());
  }
  // The first unlocked, non-present items of a category, in catalogue order.
  std::vector<std::string> Unlocked(const std::string& category, size_t n) {
    std::vector<std::string> out;
    // Presents are skipped because a fresh device lists no button for them. The result may hold
    // fewer than n ids, in which case a caller's at(0) throws.
    for (auto& i : gm().clothes)
      if (i->categoryName == category && i->unlocked() && !i->present && out.size() < n) out.push_back(i->id);
    return out;
  }
  // Wears `id` as a player's choice with every effect stopped first; returns the logged draw.
  int WearWithConfetti(const std::string& id) {
    // Silences what an earlier draw started, so that isPlaying afterwards speaks for the new draw
    // alone.
    for (auto& c : gm().confeti) {
      c->Stop();
      c->Clear();
    }
    h.log().Clear();
    gm().TakeOn(Item(id), true);
    int r = -1;
    // The prefix is 16 characters long, so "RANDOM VIBRAL - 3" yields 3. Without such a line the
    // result stays -1, which callers reject.
    for (auto& line : h.log().Texts())
      if (line.rfind("RANDOM VIBRAL - ", 0) == 0) r = std::stoi(line.substr(16));
    return r;
  }
  // An empty string stands for a missing layer, a hidden one and one without a cloth alike.
  std::string Worn(const std::string& category) {
    ClothImage* l = Layer(category);
    return l && l->gameObject().activeSelf() && l->currentCloth ? l->currentCloth->id : "";
  }
};

TEST_F(DressingTest, ChoosingPutsOnAndChoosingAgainTakesOffWithOneUndoStep) {
  std::string dress = Unlocked("dress", 1).at(0);
  Choose(dress);
  EXPECT_EQ(Worn("dress"), dress);
  EXPECT_EQ(Plays("click"), 1);
  EXPECT_TRUE(h.log().Contains("stickers/dress/" + dress));
  // Counted after the put-on, so the later steps + 1 measures the take-off alone.
  size_t steps = model().session.history().size();
  // The put-on has logged its own confetti draw; it must be gone before the take-off is checked
  // for having none.
  h.log().Clear();

  Choose(dress);
  EXPECT_EQ(Worn("dress"), "");
  EXPECT_EQ(Layer("dress")->clothName, ClothImage::kNothingWorn);
  EXPECT_EQ(Plays("click"), 2);
  ASSERT_EQ(model().session.history().size(), steps + 1);
  EXPECT_EQ(model().session.history().back().actionType, game::HistoryRecord::ActionType::TakeOff);
  for (auto& line : h.log().Texts())
    EXPECT_EQ(line.find("RANDOM VIBRAL"), std::string::npos) << "no confetti";

  gm().OnUndo();
  EXPECT_EQ(Worn("dress"), dress) << "undo puts it back on";
}

TEST_F(DressingTest, UndoOfAReplacementLeavesTheLayerEmpty) {
  auto dresses = Unlocked("dress", 2);
  ASSERT_EQ(dresses.size(), 2u);
  Choose(dresses[0]);
  Choose(dresses[1]);
  EXPECT_EQ(Worn("dress"), dresses[1]);
  // This reverses the second put-on by emptying the layer. The next undo reverses the first one,
  // whose dress is already off, so the layer stays empty.
  gm().OnUndo();
  EXPECT_EQ(Worn("dress"), "") << "a put-on step does not remember what was worn before";
  gm().OnUndo();
  EXPECT_EQ(Worn("dress"), "");
}

TEST_F(DressingTest, StepsOfOneFrameAreUndoneTogether) {
  auto dress = Unlocked("dress", 1).at(0);
  auto shoes = Unlocked("shoes", 1).at(0);
  Choose(dress);
  // Closes the dress's frame; otherwise its step could join the group made below and be undone
  // with it.
  h.Step();
  // Two put-ons in one frame form one group.
  gm().TakeOn(Item(shoes), true);
  gm().TakeOn(Item(Unlocked("skirts", 1).at(0)), true);
  gm().OnUndo();
  EXPECT_EQ(Worn("shoes"), "");
  EXPECT_EQ(Worn("skirts"), "");
  EXPECT_EQ(Worn("dress"), dress) << "an earlier frame's step stays";
}

// Taking everything off puts the default hair back on; one undo restores exactly what was worn
// before, whatever the hair was: the default one, another one, or none.
TEST_F(DressingTest, TakeOffAllIsOneUndoThatRestoresExactlyWhatWasWorn) {
  struct Case {
    const char* name;
    const char* hairBefore;  // "" for a bald doll
  };
  const Case cases[] = {{"default hair", "hair_3"}, {"other hair", "hair_1"}, {"bald", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts over for each case, as the one before leaves its clothes and hair on the doll.
    StartGame();
    ASSERT_EQ(Worn("hair"), "hair_3") << "the girl's default hair";
    auto dress = Unlocked("dress", 1).at(0);
    auto shoes = Unlocked("shoes", 1).at(0);
    Choose(dress);
    Choose(shoes);
    h.Step();
    if (std::string(c.hairBefore) == "") {
      // Counts as an undo step, so the last undo of this case meets it before the shoes.
      Layer("hair")->TakeOff(true);
    } else if (std::string(c.hairBefore) != "hair_3") {
      ASSERT_TRUE(Item(c.hairBefore) && Item(c.hairBefore)->unlocked());
      gm().TakeOn(Item(c.hairBefore), true);
    }
    ASSERT_EQ(Worn("hair"), c.hairBefore);
    // Keeps the hair change out of the take-off-all's group; together, one undo would reverse
    // both.
    h.Step();
    gm().OnTakeOffAll();
    EXPECT_EQ(Worn("dress"), "");
    EXPECT_EQ(Worn("shoes"), "");
    EXPECT_EQ(Worn("hair"), "hair_3") << "the default hair comes on";
    h.Step();
    gm().OnUndo();
    EXPECT_EQ(Worn("dress"), dress);
    EXPECT_EQ(Worn("shoes"), shoes);
    EXPECT_EQ(Worn("hair"), c.hairBefore);
    // The undo was one step: the next one undoes the shoes.
    gm().OnUndo();
    // With the default hair the shoes were the last step before the take-off-all, so they go. In
    // the other cases the hair change came after them and is undone instead.
    EXPECT_EQ(Worn("shoes"), std::string(c.hairBefore) == "hair_3" ? "" : shoes);
  }
}

TEST_F(DressingTest, LockedItemIsTriedOnWithoutAnUndoStep) {
  game::ItemPtr locked;
  // There is no break, so the last matching dress in catalogue order is used.
  for (auto& i : gm().clothes)
    if (i->categoryName == "dress" && !i->unlocked() && !i->present) locked = i;
  ASSERT_TRUE(locked);
  const size_t steps = model().session.history().size();
  gm().OnChooseItem(locked);
  EXPECT_TRUE(locked->isTakenOn()) << "shown on the doll as a preview";
  EXPECT_FALSE(locked->unlocked());
  EXPECT_EQ(model().session.history().size(), steps);
  EXPECT_EQ(Plays("click"), 0) << "a locked item's choice is no put-on: no click";
}

TEST_F(DressingTest, CategoriesNeverTakeEachOtherOff) {
  // Puts all six on before checking, so a category that pushed out an earlier one would be
  // noticed.
  for (const char* c : {"dress", "skirts", "pants", "blouses", "tights", "shoes"})
    Choose(Unlocked(c, 1).at(0));
  for (const char* c : {"dress", "skirts", "pants", "blouses", "tights", "shoes"})
    EXPECT_NE(Worn(c), "") << c;
}

TEST_F(DressingTest, UndoNeverActsOnAWardrobeThatWasLeft) {
  Choose(Unlocked("dress", 1).at(0));
  ASSERT_FALSE(model().session.history().empty());
  // The history is read through the model, which is still there after the scene change, so the
  // steps have to be cleared rather than vanish with the screen.
  LeaveAndReturn();
  EXPECT_TRUE(model().session.history().empty()) << "leaving the wardrobe clears its undo steps";
  gm().OnUndo();  // nothing to undo: nothing happens, nothing breaks
  auto shoes = Unlocked("shoes", 1).at(0);
  Choose(shoes);
  gm().OnUndo();
  EXPECT_EQ(Worn("shoes"), "") << "undo acts on the new wardrobe";
}

TEST_F(DressingTest, ConfettiPlaysAPairOrOneEffectAndLogsTheDraw) {
  auto& confeti = gm().confeti;
  ASSERT_GE(confeti.size(), 4u);
  auto dresses = Unlocked("dress", 2);
  std::set<int> seen;
  for (int trial = 0; trial < 40; ++trial) {
    // Alternating two dresses makes each trial put on something that is not worn at that moment.
    const int r = WearWithConfetti(dresses[trial % 2]);
    ASSERT_GE(r, 0) << "the draw is logged";
    ASSERT_LT(r, static_cast<int>(confeti.size()));
    seen.insert(r);
    // Draws 0 and 1 both start the pair {0, 1}, and 2 and 3 both start {2, 3}. A draw of 4 would
    // start {4} alone.
    std::set<int> expected = r <= 1 ? std::set<int>{0, 1} : r <= 3 ? std::set<int>{2, 3} : std::set<int>{r};
    for (int i = 0; i < static_cast<int>(confeti.size()); ++i)
      EXPECT_EQ(confeti[i]->isPlaying(), expected.count(i) == 1) << "draw " << r << ", effect " << i;
  }
  // Asks for three different values in 40 draws, not all of them, to leave room for chance.
  EXPECT_GE(seen.size(), 3u) << "the draw is random";
}

TEST_F(DressingTest, WithMoreEffectsThanTheFourOfThePairsADrawAboveThreePlaysThatEffectAlone) {
  auto& confeti = gm().confeti;
  // Must be exactly four, so that the two copies added next get the indices 4 and 5.
  ASSERT_EQ(confeti.size(), 4u);
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* extra =
        engine().Instantiate(confeti[0]->gameObject(), confeti[0]->gameObject().parent());
    // confeti is a reference to the manager's own list, so the next draw already covers the added
    // effects.
    confeti.emplace_back(extra->GetComponent<eng::ParticleSystem>());
  }
  // A fixed seed makes the run repeatable, so reaching 4 or 5 does not depend on luck.
  engine().random().Seed(7);
  auto dresses = Unlocked("dress", 2);
  bool sawHigh = false;
  for (int trial = 0; trial < 60 && !sawHigh; ++trial) {
    const int r = WearWithConfetti(dresses[trial % 2]);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 6) << "the draw covers every effect";
    // Draws 0 to 3 start pairs, which the previous test checks; this one waits for a single
    // effect.
    if (r < 4) continue;
    sawHigh = true;
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(confeti[i]->isPlaying(), i == r) << "draw " << r << ", effect " << i;
  }
  EXPECT_TRUE(sawHigh) << "a seeded run of 60 draws of 0..5 reaches 4 or 5";
}

}  // namespace
