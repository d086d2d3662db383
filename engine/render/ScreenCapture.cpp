/*
 * Passes a capture request to the engine's draw system and returns its texture, or logs a warning
 * and returns an empty texture when no engine runs or no draw system with a device is found.
 */
#include "engine/render/ScreenCapture.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DrawSystem.hpp"

namespace eng {

std::shared_ptr<Texture> ScreenCapture::CaptureScreenshotAsTexture() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) {
    Log::Warning("ScreenCapture: no engine is running");
    return std::make_shared<Texture>();
  }
  return CaptureScreenshotAsTexture(*e);
}

std::shared_ptr<Texture> ScreenCapture::CaptureScreenshotAsTexture(Engine& engine) {
  DrawSystem* ds = engine.FindService<DrawSystem>();
  if (!ds || !ds->device()) {
    Log::Warning("ScreenCapture: nothing draws frames, the capture is empty");
    // Callers test empty() rather than null: failures give a texture object too.
    return std::make_shared<Texture>();
  }
  auto t = ds->CaptureFrame();
  if (t->empty()) Log::Warning("ScreenCapture: no frame has been drawn yet, the capture is empty");
  return t;
}

}  // namespace eng
