#include "engine/web/WebCanvas.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/render/SoftwareDrawDevice.hpp"

extern "C" {
// web/lib/canvas.js
int wt_canvas_width();
int wt_canvas_height();
// Puts rows [y, y + h) and columns [x, x + w) of a width x height RGBA frame (top row first).
int wt_canvas_put(const void* frame, int width, int height, int x, int y, int w, int h);
}

namespace eng {

glm::ivec2 WebCanvas::Size() const {
  return {std::max(wt_canvas_width(), 1), std::max(wt_canvas_height(), 1)};
}

void WebCanvas::Present(const SoftwareDrawDevice& device) {
  const int w = device.width(), h = device.height();
  if (w <= 0 || h <= 0 || device.pixels().size() < size_t(w) * size_t(h)) return;
  const glm::ivec2 size{w, h};
  // The damage counts screen rows from the bottom; the frame's memory and the canvas from the top.
  IntRect box = device.lastDamage().Intersect({0, 0, w, h});
  if (size != presentedSize_) box = {0, 0, w, h};
  if (box.empty()) return;
  // Opaque words are the bytes R, G, B, A: the canvas's own order. The canvas may have been
  // resized by the page since this frame was laid out; then the next frame is drawn whole.
  if (!wt_canvas_put(device.pixels().data(), w, h, box.x0, h - box.y1, box.x1 - box.x0, box.y1 - box.y0)) {
    presentedSize_ = {0, 0};
    return;
  }
  presentedSize_ = size;
  ++presented_;
}

}  // namespace eng
