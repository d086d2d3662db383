#include "engine/web/WebFrameLoop.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>

namespace eng {

namespace {

struct LoopState {
  WebFrameLoop::Frame frame;
  std::function<bool()> resting;
  float maxDt = 0.1f;
  double last = -1.0;  // milliseconds
  bool running = false;
  bool paused = false;  // resting: the main loop asks for no animation frames
  long timer = 0;       // the timeout that ends the rest after maxDt
  long long rests = 0;
};

LoopState& State() {
  static LoopState state;
  return state;
}

void EndRest(void*) {
  LoopState& s = State();
  s.timer = 0;
  WebFrameLoop::Wake();
}

void RunOne(void*) {
  LoopState& s = State();
  const double now = emscripten_get_now();
  const float dt = s.last < 0 ? 1.0f / 60.0f : std::clamp(float((now - s.last) / 1000.0), 0.0f, s.maxDt);
  s.last = now;
  if (s.frame) s.frame(dt);
  if (!s.running || !s.resting || !s.resting()) return;
  // Paused from inside the loop's own callback, emscripten's loop asks for no next frame.
  emscripten_pause_main_loop();
  s.paused = true;
  ++s.rests;
  s.timer = emscripten_set_timeout(EndRest, double(s.maxDt) * 1000.0, nullptr);
}

}  // namespace

void WebFrameLoop::Start(Frame frame, float maxDt) {
  LoopState& s = State();
  s.frame = std::move(frame);
  s.maxDt = maxDt;
  s.last = -1.0;
  s.running = true;
  s.paused = false;
  // 0 frames per second: the browser's animation frames; false: return to the caller now.
  emscripten_set_main_loop_arg(RunOne, nullptr, 0, false);
}

void WebFrameLoop::Stop() {
  LoopState& s = State();
  if (s.timer) emscripten_clear_timeout(s.timer);
  s.timer = 0;
  s.running = false;
  s.paused = false;
  emscripten_cancel_main_loop();
}

void WebFrameLoop::SetRestCheck(std::function<bool()> resting) {
  State().resting = std::move(resting);
}

void WebFrameLoop::Wake() {
  LoopState& s = State();
  if (!s.running || !s.paused) return;
  if (s.timer) emscripten_clear_timeout(s.timer);
  s.timer = 0;
  s.paused = false;
  emscripten_resume_main_loop();
}

bool WebFrameLoop::resting() {
  return State().paused;
}

long long WebFrameLoop::rests() {
  return State().rests;
}

}  // namespace eng

// For the page's glue (web/lib/input.js): input, the page shown again or resized.
extern "C" EMSCRIPTEN_KEEPALIVE void wt_frame_loop_wake() {
  eng::WebFrameLoop::Wake();
}
