// The small map components: the background stretched over the camera view at any screen shape,
// and the map figure chosen by the girl's number at the placeholder's height.
#include <gtest/gtest.h>

#include "engine/assets/Texture.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/GameTypes.hpp"
#include "game/SceneTable.hpp"
#include "game/map/MapBGResize.hpp"
#include "game/map/SetPlayerModel.hpp"
#include "tests/game/GameSceneFixture.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Covers two components in two settings. The background tests build a camera and a sprite by hand
// in a bare harness, one step being enough for the resize to happen. The figure test loads the
// game's own map scene once for each girl and reads the sprite and scale that result. This helper
// makes a sprite from a new texture of the given pixel size.
std::shared_ptr<eng::Sprite> Picture(int w, int h) {
  return eng::Sprite::Create(eng::Texture::Create(w, h));
}

TEST(MapBGResizeTest, TheBackgroundFillsTheCameraViewWhateverItsShape) {
  struct Case {
    int screenW, screenH;
    glm::vec3 scale;
  };
  // A 1080 x 1920 picture (10.8 x 19.2 units) under a camera 19.2 units high.
  const Case cases[] = {{1080, 1920, {1, 1, 0}},
                        {540, 960, {1, 1, 0}},
                        {1920, 1080, {1.0f / 0.5625f / 0.5625f, 1, 0}},
                        {1000, 1000, {19.2f / 10.8f, 1, 0}}};
  // Each x scale is the view's width divided by the picture's. At 1920 x 1080 the view is 19.2 *
  // 1920 / 1080 = 34.13 units wide, and 34.13 / 10.8 = 3.16; at 1000 x 1000 it is 19.2 wide, which
  // gives 1.78.
  for (const Case& c : cases) {
    // A new harness for each case keeps the camera and background of the last one out of the way.
    testing_support::Harness h;
    h.engine().SetScreenSize(c.screenW, c.screenH);
    eng::GameObject* cam = h.Create("Main Camera");
    cam->SetTag("MainCamera");
    // The orthographic size is half the view's height, so 9.6 gives 19.2 units.
    cam->AddComponent<eng::Camera>()->orthographicSize = 9.6f;
    eng::GameObject* bg = h.Create("Background");
    // The old scale must be replaced, not multiplied: a leftover factor of 3 would show in the
    // checks.
    bg->transform().SetLocalScale({3, 3, 3});
    bg->AddComponent<eng::SpriteRenderer>()->sprite = Picture(1080, 1920);
    bg->AddComponent<game::MapBGResize>();
    h.Step();
    const glm::vec3 s = bg->transform().localScale();
    EXPECT_NEAR(s.x, c.scale.x, 1e-4) << c.screenW << "x" << c.screenH;
    EXPECT_NEAR(s.y, c.scale.y, 1e-4) << c.screenW << "x" << c.screenH;
    EXPECT_EQ(s.z, 0);
  }
}

TEST(MapBGResizeTest, WithoutASpriteRendererNothingChanges) {
  testing_support::Harness h;
  eng::GameObject* bg = h.Create("Background");
  bg->transform().SetLocalScale({3, 3, 3});
  // The object has no sprite to measure and the scene no camera, so the component has to leave the
  // scale alone.
  bg->AddComponent<game::MapBGResize>();
  h.Step();
  EXPECT_EQ(bg->transform().localScale(), glm::vec3(3));
}

// Adds nothing to the fixture, but gives the figure tests a suite name of their own.
class MapFigureTest : public game_test::GameSceneFixture {};

TEST_F(MapFigureTest, OddGirlsGetTheDarkFigureEvenOnesTheLightAtThePlaceholdersHeight) {
  const std::pair<const char*, const char*> cases[] = {{"girl_1", "figure_light"},
                                                       {"girl_2", "figure_dark"},
                                                       {"girl_3", "figure_light"},
                                                       {"girl_8", "figure_dark"}};
  // In this table numbers 1 and 3 give `figure_light`, 2 and 8 give `figure_dark`.
  for (auto [girl, figure] : cases) {
    // The name must be set before the scene is loaded, since the figure is chosen from it there.
    model().session.girlName = girl;
    StartOnMap();
    eng::GameObject* g = engine().Find("Map/Girl");
    auto* renderer = g->GetComponent<eng::SpriteRenderer>();
    EXPECT_EQ(renderer->sprite->name, figure) << girl;
    // Scale times sprite height must be 2.4 whatever the picture's size; a sprite 4.8 units high
    // would need a scale of 0.5.
    EXPECT_NEAR(g->transform().localScale().y * renderer->sprite->bounds().height, 2.4f, 1e-4)
        << "the placeholder's height";
    // Leaving for the menu makes the next round load the map anew and choose the figure again.
    game::LoadScene(engine(), "menu");
    h.Step(2);
  }
}

}  // namespace
