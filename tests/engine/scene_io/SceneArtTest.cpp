// The start scene's art decoded ahead: the sprite paths a scene file and its templates name are
// found without building the scene (other strings, missing files, cycles and broken templates
// left out), and the prefetch decodes them, holds them while the scene loads, and lets their
// pixels go once the first frame has taken them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/assets/ArtPrefetch.hpp"
#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/Resources.hpp"
#include "engine/assets/Texture.hpp"
#include "engine/scene_io/SceneArt.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;

class SceneArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = eng::Resources::Root();
    eng::Resources::SetRoot(dir_.path());
    auto picture = eng::Texture::Create(6, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) picture->SetPixel(x, y, {uint8_t(40 * x), uint8_t(60 * y), 200, 255});
    for (const char* name : {"a", "ui/b", "ui/unused"}) {
      fs::create_directories((dir_.path() / "sprites" / name).parent_path());
      ASSERT_TRUE(eng::WritePngFile(dir_.path() / "sprites" / (std::string(name) + ".png"), *picture));
    }
    fs::create_directories(dir_.path() / "sounds");
    std::ofstream(dir_.path() / "sounds/click.wav") << "RIFF";
    fs::create_directories(dir_.path() / "scenes/templates");
    Write("scenes/main.json",
          R"({"objects": [{"name": "Bg", "components": [{"type": "Image", "sprite": "a"}]},
                          {"template": "scenes/templates/Panel.json", "name": "P"},
                          {"name": "S", "components": [{"type": "AudioSource", "clip": "sounds/click"}]},
                          {"name": "Ref", "components": [{"type": "X", "other": "@scenes/templates/Broken.json"}]},
                          {"name": "Gone", "components": [{"type": "Image", "sprite": "missing"}]},
                          {"name": "Again", "components": [{"type": "Image", "sprite": "a"}]}]})");
    Write("scenes/templates/Panel.json",
          R"({"object": {"name": "Panel", "components": [{"type": "Image", "sprite": "ui/b"}],
                         "children": [{"template": "scenes/templates/Panel.json"}]}})");
    Write("scenes/templates/Broken.json", R"({"object": {"name": )");
  }
  void TearDown() override { eng::Resources::SetRoot(previousRoot_); }

  void Write(const std::string& file, const std::string& text) { std::ofstream(dir_.path() / file) << text; }

  testing_support::TempDir dir_{"wt-scene-art"};
  fs::path previousRoot_;
};

TEST_F(SceneArtTest, SpritePathsOfTheSceneAndItsTemplatesEachOnce) {
  std::vector<std::string> paths = eng::SceneSpritePaths(dir_.path(), "scenes/main.json");
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{"a", "ui/b"}));
  EXPECT_TRUE(eng::SceneSpritePaths(dir_.path(), "scenes/none.json").empty());
}

TEST_F(SceneArtTest, PrefetchDecodesHoldsUntilFinishedThenReleases) {
  eng::ArtPrefetch prefetch;
  prefetch.Start([&] { return eng::SceneSpritePaths(dir_.path(), "scenes/main.json"); });
  prefetch.Wait();
  // The scene loads the same paths while the prefetch holds them: the same, decoded, sprites.
  auto a = eng::Resources::LoadSprite("a");
  auto b = eng::Resources::LoadSprite("ui/b");
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->texture()->resident());
  EXPECT_TRUE(b->texture()->resident());
  EXPECT_FALSE(eng::Resources::LoadSprite("ui/unused")->texture()->resident());
  const eng::Color32 before = a->texture()->GetPixel(5, 3);

  prefetch.Finish();
  EXPECT_EQ(prefetch.count(), 2u);
  EXPECT_FALSE(a->texture()->resident()) << "released once the first frame has had it";
  EXPECT_EQ(a->texture()->GetPixel(5, 3), before) << "decoded again from its file when read";
  prefetch.Finish();  // a second call does nothing
}

}  // namespace
