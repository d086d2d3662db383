/*
 * Scales the sprite once, at Start, to fill an orthographic camera's view; a later change of
 * screen size is not followed.
 */
#include "game/map/MapBGResize.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

void MapBGResize::Start() {
  auto* renderer = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!renderer) return;
  transform().SetLocalScale({1, 1, 1});
  eng::Camera* camera = eng::Camera::main(engine());
  if (!renderer->sprite || !camera) {
    eng::Log::Warning("The map background has no picture or there is no camera; it keeps its size");
    return;
  }
  const eng::Rect bounds = renderer->sprite->bounds();
  const eng::ScreenInfo& screen = engine().screen();
  if (bounds.width <= 0 || bounds.height <= 0 || screen.height <= 0) return;
  // orthographicSize is half the view's height: 5 on a 1920x1080 screen gives a view 10 high and
  // 17.78 wide, so a 20x10 picture is scaled by 0.89 and 1.
  const float viewH = 2.0f * camera->orthographicSize;
  const float viewW = viewH / float(screen.height) * float(screen.width);
  transform().SetLocalScale({viewW / bounds.width, viewH / bounds.height, 0.0f});
}

}  // namespace game
