// WebCanvas: the page's <canvas> as the game's screen.
//
// The page lays the canvas out (web/app.js): the largest 9:16 rectangle that fits the page,
// centred on the page's letterbox colour, or the whole page while the game asks for it (the
// game engine's ScreenShape, handed to the page by Size at the start of each frame, with the
// desktop window's rule, FitScreen); its backing store in device pixels (CSS size times
// devicePixelRatio), so the game draws sharp at the phone's own resolution and maps no pixels.
// The game's screen is the canvas's backing store; Present copies onto it what changed of the
// software device's frames since the last one it showed (their damage), all of it after a
// resize, and nothing when nothing changed. A frame during which the game asked for another
// shape is not copied: the next one, drawn for the new shape, is.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace eng {

class Engine;
class SoftwareDrawDevice;

class WebCanvas {
 public:
  // The canvas shows `engine`'s frames and follows the screen shape its scene asks for; the
  // engine must outlive the canvas's use.
  explicit WebCanvas(Engine& engine) : engine_(engine) {}

  // The canvas's backing store in device pixels (at least 1 x 1), laid out by the page for the
  // shape the engine's scene asks for.
  glm::ivec2 Size();
  // Copies what changed of the device's frames since the last present onto the canvas.
  void Present(SoftwareDrawDevice& device);
  // Frames copied to the canvas so far (frames with no change are not counted).
  long long framesPresented() const { return presented_; }

 private:
  // Hands the page the shape the game asks for, if it changed since the page laid the canvas out.
  void FollowShape();
  // Whether the game asked for another shape since then (the frame just drawn is of the old one).
  bool ShapePending() const;

  Engine& engine_;
  glm::ivec2 presentedSize_{0, 0};
  unsigned long long shapeVersion_ = 0;  // the ScreenShape version the page laid out for
  std::vector<int32_t> boxes_;
  long long presented_ = 0;
};

}  // namespace eng
