/*
 * Measures its own rectangle once and hands the resulting match to the canvas scaler on the same
 * object.
 */
#include "game/kit/ResTest.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/ui/CanvasScaler.hpp"

namespace game {

void ResTest::Start() {
  const glm::vec2 size = transform().rectSize();
  // A zero height counts as ratio 0 and so gives match 0; 1080 x 1920 gives 0.5625 and match 1.
  const float ratio = size.y != 0 ? size.x / size.y : 0.0f;
  eng::Log::Info(std::to_string(ratio));
  if (auto* scaler = gameObject().GetComponent<eng::CanvasScaler>())
    scaler->matchWidthOrHeight = MatchFor(ratio);
}

}  // namespace game
