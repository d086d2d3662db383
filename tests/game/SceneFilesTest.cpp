// Every shipped scene and template loads without an error, and every sprite it names exists.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/assets/Resources.hpp"
#include "engine/scene_io/EngineTypes.hpp"
#include "engine/scene_io/SceneFile.hpp"
#include "game/GameTypes.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Paths come back relative to the resource root and sorted, since directory order is unspecified.
// A missing folder gives an empty list, which the test reports as a failure.
std::vector<std::string> SceneFiles() {
  std::vector<std::string> out;
  auto root = eng::Resources::Root();
  if (!std::filesystem::exists(root / "scenes")) return out;
  for (auto& e : std::filesystem::recursive_directory_iterator(root / "scenes"))
    if (e.path().extension() == ".json") out.push_back(std::filesystem::relative(e.path(), root).string());
  std::sort(out.begin(), out.end());
  return out;
}

// Walks the JSON tree carrying the key each value was found under. Array elements inherit the
// array's key, so "sprites": ["a", "b"] yields a and b, while an object's members bring their own
// keys. The key test drops the first letter to match both sprite and Sprite.
void CollectSprites(const eng::Json& j, const std::string& key, std::vector<std::string>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) CollectSprites(it.value(), it.key(), out);
  } else if (j.is_array()) {
    for (auto& e : j) CollectSprites(e, key, out);
  } else if (j.is_string() &&
             (key.find("prite") != std::string::npos || key == "girls" || key == "presnents")) {
    out.push_back(j.get<std::string>());
  }
}

TEST(SceneFilesTest, EveryShippedSceneLoadsAndItsSpritesExist) {
  eng::RegisterEngineTypes();
  game::RegisterGameTypes();
  auto files = SceneFiles();
  ASSERT_FALSE(files.empty()) << "no scenes under " << eng::Resources::Root();
  for (const std::string& file : files) {
    // A fresh engine for each file keeps one scene's objects out of the next.
    testing_support::Harness h;
    std::string error;
    std::ifstream in(eng::Resources::Root() / file);
    eng::Json doc = eng::Json::parse(in);
    auto roots = eng::SceneFile::BuildFromJson(h.engine(), eng::Resources::Root(), doc, file, error);
    EXPECT_EQ(error, "") << file;
    std::vector<std::string> sprites;
    CollectSprites(doc, "", sprites);
    for (auto& s : sprites)
      EXPECT_TRUE(std::filesystem::exists(eng::Resources::SpriteFile(s)))
          << file << " names a missing sprite " << s;
    // The roots are still detached, so they are handed back while their engine lives.
    for (auto& r : roots) h.engine().DiscardDetached(r);
  }
}

}  // namespace
