/*
 * Sets the fitter's ratio once, at start, and does nothing without a fitter.
 */
#include "game/kit/AspectRatioFit.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/AspectRatioFitter.hpp"

namespace game {

void AspectRatioFit::Start() {
  auto* fitter = gameObject().GetComponent<eng::AspectRatioFitter>();
  if (!fitter) return;
  if (const eng::Camera* camera = eng::Camera::main(engine())) {
    fitter->aspectRatio = camera->aspect();
  } else {
    const eng::ScreenInfo& s = engine().screen();
    // With no main camera, a 1080 x 1920 screen gives 0.5625; height 0 gives 1.
    fitter->aspectRatio = s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
  }
}

}  // namespace game
