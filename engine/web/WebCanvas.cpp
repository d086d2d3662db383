#include "engine/web/WebCanvas.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.hpp"
#include "engine/render/ScreenShape.hpp"
#include "engine/render/SoftwareDrawDevice.hpp"

extern "C" {
// web/lib/canvas.js
int wt_canvas_width();
int wt_canvas_height();
// Puts `count` boxes (x, y, w, h each, in rows from the top) of a width x height RGBA frame (top
// row first) onto the canvas; 0 when the canvas no longer has the frame's size.
int wt_canvas_put(const void* frame, int width, int height, const int32_t* boxes, int count);
// Lays the canvas out for the game screen's shape: the letterbox (fill 0), or the whole page
// between the two aspects (width / height; fill 1). See FitScreen.
void wt_canvas_shape(int fill, double minAspect, double maxAspect);
}

namespace eng {

glm::ivec2 WebCanvas::Size() {
  FollowShape();
  return {std::max(wt_canvas_width(), 1), std::max(wt_canvas_height(), 1)};
}

void WebCanvas::FollowShape() {
  const ScreenShape& shape = engine_.Service<ScreenShape>();
  if (shape.version() == shapeVersion_) return;
  shapeVersion_ = shape.version();
  const std::optional<ScreenFill> fill = shape.fill();
  wt_canvas_shape(fill ? 1 : 0, fill ? fill->minAspect : 0.0, fill ? fill->maxAspect : 0.0);
}

bool WebCanvas::ShapePending() const {
  const ScreenShape* shape = engine_.FindService<ScreenShape>();
  return shape && shape->version() != shapeVersion_;
}

void WebCanvas::Present(SoftwareDrawDevice& device) {
  // A frame laid out for the shape just given up; its damage waits in the device for the next.
  if (ShapePending()) return;
  const int w = device.width(), h = device.height();
  if (w <= 0 || h <= 0 || device.pixels().size() < size_t(w) * size_t(h)) return;
  const glm::ivec2 size{w, h};
  // The damage counts screen rows from the bottom; the frame's memory and the canvas from the top.
  boxes_.clear();
  auto add = [&](const IntRect& r) {
    const IntRect c = r.Intersect({0, 0, w, h});
    if (!c.empty()) boxes_.insert(boxes_.end(), {c.x0, h - c.y1, c.x1 - c.x0, c.y1 - c.y0});
  };
  // Taken every frame, so that a frame drawn again for a capture between two presents counts.
  const std::vector<IntRect> changed = device.TakeUnshownDamage();
  if (size != presentedSize_) {
    add({0, 0, w, h});
  } else {
    for (const IntRect& r : changed) add(r);
  }
  if (boxes_.empty()) return;
  // Opaque words are the bytes R, G, B, A: the canvas's own order. The canvas may have been
  // resized by the page since this frame was laid out; then the next frame is drawn whole.
  if (!wt_canvas_put(device.pixels().data(), w, h, boxes_.data(), int(boxes_.size() / 4))) {
    presentedSize_ = {0, 0};
    return;
  }
  presentedSize_ = size;
  ++presented_;
}

}  // namespace eng
