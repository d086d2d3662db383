#include "engine/web/WebFrameLoop.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace eng {

namespace {

struct LoopState {
  WebFrameLoop::Frame frame;
  float maxDt = 0.1f;
  double last = -1.0;  // milliseconds
};

LoopState& State() {
  static LoopState state;
  return state;
}

void RunOne(void*) {
  LoopState& s = State();
  const double now = emscripten_get_now();
  const float dt = s.last < 0 ? 1.0f / 60.0f : std::clamp(float((now - s.last) / 1000.0), 0.0f, s.maxDt);
  s.last = now;
  if (s.frame) s.frame(dt);
}

}  // namespace

void WebFrameLoop::Start(Frame frame, float maxDt) {
  LoopState& s = State();
  s.frame = std::move(frame);
  s.maxDt = maxDt;
  s.last = -1.0;
  // 0 frames per second: the browser's animation frames; false: return to the caller now.
  emscripten_set_main_loop_arg(RunOne, nullptr, 0, false);
}

void WebFrameLoop::Stop() {
  emscripten_cancel_main_loop();
}

}  // namespace eng
