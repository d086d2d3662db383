#include "engine/render/ScreenCapture.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DrawSystem.hpp"
#include "engine/render/Letterbox.hpp"

namespace eng {

namespace {

DrawSystem* Drawing(Engine& engine) {
  DrawSystem* ds = engine.FindService<DrawSystem>();
  if (ds && ds->device()) return ds;
  Log::Warning("ScreenCapture: nothing draws frames, the capture is empty");
  return nullptr;
}

std::shared_ptr<Texture> Checked(std::shared_ptr<Texture> t) {
  if (t->empty()) Log::Warning("ScreenCapture: no frame has been drawn yet, the capture is empty");
  return t;
}

}  // namespace

std::shared_ptr<Texture> ScreenCapture::CaptureScreenshotAsTexture(Engine& engine) {
  DrawSystem* ds = Drawing(engine);
  return ds ? Checked(ds->CaptureFrame()) : std::make_shared<Texture>();
}

void ScreenCapture::PhotoSize(int screenWidth, int screenHeight, int& width, int& height) {
  width = screenWidth, height = screenHeight;
  if (screenWidth <= 0 || screenHeight <= 0 || screenWidth >= kCanvasWidth) return;
  // The letterbox keeps the canvas's shape up to a pixel's rounding on either side: such a screen
  // gets exactly the canvas's size, any other its own shape at the canvas's width.
  const int64_t off = int64_t(screenWidth) * kCanvasHeight - int64_t(screenHeight) * kCanvasWidth;
  width = kCanvasWidth;
  height = std::abs(off) <= std::max(kCanvasWidth, kCanvasHeight)
               ? kCanvasHeight
               : static_cast<int>(std::lround(double(screenHeight) * kCanvasWidth / screenWidth));
}

std::shared_ptr<Texture> ScreenCapture::CapturePhoto(Engine& engine) {
  DrawSystem* ds = Drawing(engine);
  if (!ds) return std::make_shared<Texture>();
  if (ds->framesDrawn() == 0) return Checked(ds->CaptureFrame());  // nothing drawn: nothing to draw again
  int w = 0, h = 0;
  PhotoSize(engine.screen().width, engine.screen().height, w, h);
  return Checked(ds->CaptureFrameAt(w, h));
}

}  // namespace eng
