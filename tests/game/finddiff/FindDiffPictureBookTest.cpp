// The mini-game's picture data is read with the scene files' checks: a wrong value names the file,
// the pair and the field; a broken pair is left out with one line and the rest plays; a file that
// cannot be used at all says so, and the game goes on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene_io/JsonFile.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/finddiff/FindDiffPictureBook.hpp"
#include "game/finddiff/FindDiffPictureBookData.hpp"
#include "tests/game/GameSceneFixture.hpp"

namespace game_test {
namespace {

// Two good pairs; each case breaks something in the second.
nlohmann::json GoodData() {
  // The optional fields are left out in places: the second spot has no kind and pair_2 has no
  // scene, and neither may be reported. pair_2 has a single spot, so the cases can break spots[0]
  // without another spot to consider.
  return nlohmann::json::parse(R"({"width": 1000, "height": 700, "origin": "bottom-left", "pairs": [
    {"name": "pair_1", "a": "finddiff/pair_1_a", "b": "finddiff/pair_1_b", "scene": "bedroom",
     "spots": [{"x": 767, "y": 394, "r": 40, "kind": "removed"}, {"x": 233, "y": 405, "r": 53}]},
    {"name": "pair_2", "a": "finddiff/pair_2_a", "b": "finddiff/pair_2_b",
     "spots": [{"x": 100, "y": 100, "r": 40}]}]})");
}

// One way to break a pair. The function changes pairs[1] in place and may replace it altogether.
struct PairCase {
  const char* name;
  std::function<void(nlohmann::json& second)> breakIt;
  const char* error;  // the pair's error, after "finddiff.json: "
};

TEST(FindDiffPictureData, ABrokenPairNamesTheFileThePairAndTheField) {
  // The expected texts show how a pair is named: by index and quoted name while the name can be
  // read, by index alone when the name itself is wrong or the pair is no object. The radius limit
  // of 350 is half the picture's height of 700.
  const PairCase cases[] = {
      {"a string for a number", [](auto& p) { p["spots"][0]["x"] = "100"; },
       R"(pairs[1] "pair_2".spots[0].x: expected a number, found a string)"},
      {"a list for a number",
       [](auto& p) {
         // The braces build a JSON list of two numbers, not a single value.
         p["spots"][0]["r"] = {1, 2};
       },
       R"(pairs[1] "pair_2".spots[0].r: expected a number, found a list)"},
      {"an object for a number", [](auto& p) { p["spots"][0]["y"] = nlohmann::json::object(); },
       R"(pairs[1] "pair_2".spots[0].y: expected a number, found an object)"},
      {"null for a number", [](auto& p) { p["spots"][0]["x"] = nullptr; },
       R"(pairs[1] "pair_2".spots[0].x: expected a number, found null)"},
      {"a missing radius", [](auto& p) { p["spots"][0].erase("r"); },
       R"(pairs[1] "pair_2".spots[0].r: missing)"},
      {"a huge radius", [](auto& p) { p["spots"][0]["r"] = 1e30; },
       R"(pairs[1] "pair_2".spots[0].r: expected a radius above 0 and at most 350, found 1e+30)"},
      {"a number beyond a float", [](auto& p) { p["spots"][0]["r"] = 1e300; },
       R"(pairs[1] "pair_2".spots[0].r: expected a number, found one beyond the range of a float)"},
      {"a spot outside the picture", [](auto& p) { p["spots"][0]["x"] = 1001; },
       R"(pairs[1] "pair_2".spots[0].x: outside the picture (0 to 1000))"},
      {"a spot that is no object", [](auto& p) { p["spots"][0] = 5; },
       R"(pairs[1] "pair_2".spots[0]: expected an object, found an integer)"},
      {"no spots", [](auto& p) { p["spots"] = nlohmann::json::array(); },
       R"(pairs[1] "pair_2".spots: expected 1 to 32 spots, found 0)"},
      {"spots that are no list", [](auto& p) { p["spots"] = "many"; },
       R"(pairs[1] "pair_2".spots: expected a list, found a string)"},
      {"a long name", [](auto& p) { p["name"] = std::string(100000, 'n'); },
       R"(pairs[1].name: expected 1 to 256 characters, found 100000)"},
      {"a name that is a number", [](auto& p) { p["name"] = 2; },
       R"(pairs[1].name: expected a string, found an integer)"},
      {"no altered picture", [](auto& p) { p.erase("b"); }, R"(pairs[1] "pair_2".b: missing)"},
      {"a pair that is a list",
       [](auto& p) {
         // Replaces the whole pair, so there is no name left to quote.
         p = {1, 2};
       },
       R"(pairs[1]: expected an object, found a list)"},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Built afresh for each case, so no damage carries over to the next.
    nlohmann::json doc = GoodData();
    c.breakIt(doc["pairs"][1]);
    std::vector<game::FindDiffPairData> pairs;
    std::string error;
    // A broken pair does not fail the read: the result is still true, and the fault is stored in
    // the pair's own error.
    ASSERT_TRUE(game::ReadFindDiffData(doc, "finddiff.json", pairs, error)) << error;
    // The broken pair keeps its place in the list, so the indexes still match those in the file.
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].error, "") << "the first pair plays";
    EXPECT_EQ(pairs[0].spots.size(), 2u);
    EXPECT_EQ(pairs[1].error, std::string("finddiff.json: ") + c.error);
    // No spots may remain, not even ones read before the fault was met.
    EXPECT_TRUE(pairs[1].spots.empty());
  }
}

TEST(FindDiffPictureData, AFileWhoseSizeOrPairListIsBrokenCannotBeUsed) {
  // Faults above the level of a pair. Here the read returns false and the message comes back
  // through the error argument, with the file name in front and no pair index.
  const std::pair<std::function<void(nlohmann::json&)>, const char*> cases[] = {
      {[](auto& d) { d["width"] = "wide"; }, "finddiff.json: width: expected a number, found a string"},
      {[](auto& d) { d["width"] = 0.001; }, "finddiff.json: width: expected 16 to 16384, found 0.001"},
      {[](auto& d) { d["height"] = nullptr; }, "finddiff.json: height: expected a number, found null"},
      {[](auto& d) { d.erase("height"); }, "finddiff.json: height: missing"},
      {[](auto& d) {
         // A braced pair that starts with a string, inside outer braces, becomes a JSON object
         // with the key "name", which is why an object is reported.
         d["pairs"] = {{"name", "x"}};
       },
       "finddiff.json: pairs: expected a list, found an object"},
      {[](auto& d) {
         d = {1, 2};
       },
       "finddiff.json: expected an object, found a list"},
  };
  for (const auto& [breakIt, expected] : cases) {
    nlohmann::json doc = GoodData();
    breakIt(doc);
    std::vector<game::FindDiffPairData> pairs;
    std::string error;
    EXPECT_FALSE(game::ReadFindDiffData(doc, "finddiff.json", pairs, error));
    EXPECT_EQ(error, expected);
  }
}

class FindDiffPictureBookTest : public GameSceneFixture {
 protected:
  // Starts the game in the constructor, so the scene with the book in it is ready before each test
  // body runs.
  FindDiffPictureBookTest() { StartGame(); }
  game::FindDiffPictureBook& book() { return *h.engine().FindObjectOfType<game::FindDiffPictureBook>(true); }
  // The manager is taken from the same game object as the book.
  game::FindDiffManager& manager() { return *book().gameObject().GetComponent<game::FindDiffManager>(); }
};

TEST_F(FindDiffPictureBookTest, ABrokenPairIsLeftOutWithOneLineAndTheRestPlays) {
  nlohmann::json doc = GoodData();
  doc["pairs"][1]["spots"][0]["x"] = "100";
  // Emptied so that the size checked below counts only what this Build adds; the log is cleared
  // next for the same reason.
  manager().templateList.clear();
  h.log().Clear();
  // Build takes the JSON as text and returns how many pairs can be played: 1 of the 2 here.
  EXPECT_EQ(book().Build(doc.dump()), 1);
  ASSERT_EQ(manager().templateList.size(), 1u);
  EXPECT_EQ(manager().templateList[0]->name(), "pair_1");
  // Exactly one line: a broken pair may not be reported twice, nor the good one mentioned.
  ASSERT_EQ(h.log().Lines().size(), 1u);
  EXPECT_EQ(h.log().Lines()[0].level, eng::LogLevel::Warning);
  EXPECT_EQ(h.log().Lines()[0].text, R"(FindDiffPictureBook: finddiff.json: pairs[1] "pair_2".spots[0].x: )"
                                     R"(expected a number, found a string; that picture pair is left out)");
}

TEST_F(FindDiffPictureBookTest, DataThatCannotBeUsedAtAllLeavesTheMiniGameWithoutPicturesAndSaysSo) {
  // Each text fails at a different depth: a width of the wrong type, text that is not JSON, a list
  // at the top, and a file with a valid size whose only pair is a number. The last passes the
  // checks on the file itself but leaves no pair to play.
  for (const std::string& text :
       {std::string("{\"width\": \"wide\"}"), std::string("not json"), std::string("[]"),
        std::string(R"({"width":1000,"height":700,"pairs":[7]})")}) {
    SCOPED_TRACE(text);
    manager().templateList.clear();
    h.log().Clear();
    EXPECT_EQ(book().Build(text), 0);
    EXPECT_TRUE(manager().templateList.empty());
    // Other lines may be logged as well, such as one about the broken pair, so it is enough that
    // one error has this ending.
    bool said = false;
    for (const auto& line : h.log().Lines())
      said |= line.level == eng::LogLevel::Error && line.text.ends_with("the mini-game has no pictures");
    EXPECT_TRUE(said);
  }
}

TEST_F(FindDiffPictureBookTest, TheShippedDataBuildsEveryPair) {
  eng::Json doc;
  std::string error;
  // Reads the real file from the resource folder, so a mistake made while editing the picture data
  // fails here with its pair and field.
  ASSERT_TRUE(eng::ReadJsonFile(eng::Resources::Root() / "finddiff.json", doc, error)) << error;
  std::vector<game::FindDiffPairData> pairs;
  ASSERT_TRUE(game::ReadFindDiffData(doc, "finddiff.json", pairs, error)) << error;
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(pairs.empty());
  // The read succeeds even with broken pairs, so each pair's own error has to be looked at.
  for (const auto& p : pairs) EXPECT_EQ(p.error, "") << p.name;
}

}  // namespace
}  // namespace game_test
