// What is worn, with undo and redo: the same groups both ways, a new step clears redo, changes
// without a step are never undone, and every change is announced.
#include "game/model/Outfit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::Outfit;
// Drives an outfit through scripted and hand-written sequences of steps and compares what is worn
// and what can be undone or redone. Each recorded change carries a frame number, and steps with
// the same frame form one group that undo and redo move as a whole. Changes made with None alter
// the outfit but leave the history alone. The scripts cover the basic rules, while the two later
// tests cover taking everything off and the events raised.
constexpr auto kRecord = Outfit::Step::Record;
constexpr auto kNone = Outfit::Step::None;

// "dress=dress_1 hair=hair_3", layers in name order.
std::string Describe(const Outfit& o) {
  // The exact string comparisons rely on worn() giving its layers in name order, whatever order
  // they were put on in.
  std::string s;
  for (const auto& [layer, id] : o.worn()) s += (s.empty() ? "" : " ") + layer + "=" + id;
  return s;
}

struct Step {
  const char* what;  // put LAYER ID | off LAYER | preview LAYER ID | all-off | undo | redo
  const char* a = "";
  const char* b = "";
  // Puts with equal numbers form one group. On an undo row the number has no effect, since Undo
  // takes no frame.
  long long frame = 0;
  const char* worn = "";  // after the step
  bool canUndo = false, canRedo = false;
};

// Return values are ignored on purpose: a script judges each step by the outfit and the two flags
// after it, which also covers an undo or redo with nothing to do.
void Apply(Outfit& o, const Step& s) {
  const std::string what = s.what;
  if (what == "put") o.PutOn(s.a, s.b, kRecord, s.frame);
  if (what == "preview") o.PutOn(s.a, s.b, kNone, s.frame);
  if (what == "off") o.TakeOff(s.a, kRecord, s.frame);
  if (what == "undo") o.Undo();
  if (what == "redo") o.Redo(s.frame);
}

struct Script {
  const char* name;
  std::vector<Step> steps;
};

TEST(OutfitTest, UndoAndRedoWalkTheSameGroupsAndANewStepClearsRedo) {
  // Undoing a put-on empties the layer and does not bring back the item it replaced. In the first
  // script dress_1 then dress_2 gives an empty layer after one undo, with a second undo still
  // possible; redo then passes through dress_1 to dress_2.
  const Script scripts[] = {
      {"a replacement is undone to an empty layer and redone to the second item",
       {{"put", "dress", "dress_1", 1, "dress=dress_1", true, false},
        {"put", "dress", "dress_2", 2, "dress=dress_2", true, false},
        {"undo", "", "", 3, "", true, true},
        {"undo", "", "", 3, "", false, true},
        {"redo", "", "", 4, "dress=dress_1", true, true},
        {"redo", "", "", 5, "dress=dress_2", true, false},
        {"redo", "", "", 6, "dress=dress_2", true, false}}},
      {"steps of one frame go back and forth together",
       {{"put", "dress", "dress_1", 1, "dress=dress_1", true, false},
        {"put", "shoes", "shoes_2", 2, "dress=dress_1 shoes=shoes_2", true, false},
        {"put", "hats", "hats_1", 2, "dress=dress_1 hats=hats_1 shoes=shoes_2", true, false},
        {"undo", "", "", 3, "dress=dress_1", true, true},
        {"redo", "", "", 4, "dress=dress_1 hats=hats_1 shoes=shoes_2", true, false},
        {"undo", "", "", 5, "dress=dress_1", true, true}}},
      {"a take-off comes back with its item, and goes again on redo",
       {{"put", "hair", "hair_3", 1, "hair=hair_3", true, false},
        {"off", "hair", "", 2, "", true, false},
        {"undo", "", "", 3, "hair=hair_3", true, true},
        {"redo", "", "", 4, "", true, false}}},
      {"a new step after undo clears redo",
       {{"put", "dress", "dress_1", 1, "dress=dress_1", true, false},
        {"undo", "", "", 2, "", false, true},
        {"put", "shoes", "shoes_1", 3, "shoes=shoes_1", true, false},
        {"redo", "", "", 4, "shoes=shoes_1", true, false}}},
      {"a preview is no step: undo passes it by and redo survives it",
       {{"put", "dress", "dress_1", 1, "dress=dress_1", true, false},
        {"undo", "", "", 2, "", false, true},
        {"preview", "dress", "dress_9", 3, "dress=dress_9", false, true},
        {"redo", "", "", 4, "dress=dress_1", true, false}}},
      {"nothing to undo or redo changes nothing",
       {{"undo", "", "", 1, "", false, false},
        {"redo", "", "", 1, "", false, false},
        {"off", "dress", "", 1, "", false, false}}},
  };
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    // A fresh outfit for each script, so no history leaks from one into the next.
    Outfit o;
    for (size_t i = 0; i < script.steps.size(); ++i) {
      const Step& s = script.steps[i];
      // Names the failing step in the output, since all scripts share the same three checks.
      SCOPED_TRACE("step " + std::to_string(i) + ": " + s.what + " " + s.a + " " + s.b);
      Apply(o, s);
      EXPECT_EQ(Describe(o), s.worn);
      EXPECT_EQ(o.CanUndo(), s.canUndo);
      EXPECT_EQ(o.CanRedo(), s.canRedo);
    }
  }
}

TEST(OutfitTest, TakeOffAllWithTheDefaultHairIsOneStepBothWays) {
  // As the wardrobe does it: every layer off, the default hair on without a step, then a
  // put-on step for it in the same frame.
  Outfit o;
  // Frames 1 and 2 differ, so dress and hair are two groups and can be undone one at a time at the
  // end.
  o.PutOn("dress", "dress_1", kRecord, 1);
  o.PutOn("hair", "hair_1", kRecord, 2);
  for (const char* layer : {"dress", "hair"}) o.TakeOff(layer, kRecord, 3);
  // Wears the hair without touching the history; the step for it is added separately by the next
  // call.
  o.PutOn("hair", "hair_3", kNone, 3);
  // Records the hair now worn as a put-on in frame 3, joining the two take-offs in one group.
  o.RecordPutOn("hair", 3);
  o.RecordPutOn("dress", 3);  // empty: no step
  ASSERT_EQ(Describe(o), "hair=hair_3");
  // Reverts the group from its end: hair_3 comes off first, then the take-offs give back hair_1
  // and dress_1. In the other order, removing hair_3 would empty the layer hair_1 had just
  // returned to.
  o.Undo();
  EXPECT_EQ(Describe(o), "dress=dress_1 hair=hair_1");
  o.Redo(4);
  EXPECT_EQ(Describe(o), "hair=hair_3");
  o.Undo();
  EXPECT_EQ(Describe(o), "dress=dress_1 hair=hair_1");
  // Reaches the frame 2 group and takes off hair_1, leaving the dress from frame 1.
  o.Undo();
  EXPECT_EQ(Describe(o), "dress=dress_1") << "the earlier steps are still there";
}

TEST(OutfitTest, EveryChangeIsAnnouncedOnceAndForgetIsSilent) {
  Outfit o;
  std::vector<std::string> changes;
  int historyChanges = 0;
  o.changed.Add([&](const std::string& layer, const std::string& before, const std::string& after) {
    changes.push_back(layer + ":" + before + ">" + after);
  });
  o.historyChanged.Add([&] { ++historyChanges; });
  o.PutOn("dress", "dress_1", kRecord, 1);
  o.PutOn("dress", "dress_1", kRecord, 2);  // the same item: no change, but a step
  o.PutOn("dress", "dress_2", kNone, 3);
  // Undoes the repeated put-on of frame 2. The layer is emptied although the preview has since
  // changed it to dress_2, so the announced old item is dress_2.
  o.Undo();
  o.SetHeld("hats", true);
  // The put-on of frame 1 can still be undone at this point, so the CanUndo check below proves
  // that the history was cleared.
  o.Forget();
  // Three entries for five calls that could touch the outfit: the repeated dress_1 and Forget add
  // none.
  EXPECT_EQ(changes, (std::vector<std::string>{"dress:>dress_1", "dress:dress_1>dress_2", "dress:dress_2>"}));
  EXPECT_EQ(Describe(o), "");
  EXPECT_FALSE(o.CanUndo());
  EXPECT_FALSE(o.IsHeld("hats")) << "holds belong to one visit of the wardrobe";
  // A lower bound, so the test does not fix how many notices a single action may send.
  EXPECT_GE(historyChanges, 3) << "the undo button hears of steps, undo and the forgetting";
}

}  // namespace
