#include "engine/desktop/DesktopLoop.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.hpp"

namespace eng {

FrameClock::FrameClock()
    : start_(SDL_GetPerformanceCounter()), period_(1.0 / double(SDL_GetPerformanceFrequency())) {}

double FrameClock::Now() const {
  return double(SDL_GetPerformanceCounter() - start_) * period_;
}

DesktopLoop::DesktopLoop(Engine& engine, LoopOptions options)
    : engine_(engine), options_(options), step_(engine) {}

float DesktopLoop::NextDelta() const {
  if (options_.fixedDt) return *options_.fixedDt;
  const float period = options_.targetFps > 0 ? 1.0f / options_.targetFps : 1.0f / 60.0f;
  if (lastStart_ < 0) return period;
  const float real = float(clock_.Now() - lastStart_);
  return std::clamp(real, 0.0f, options_.maxDt);
}

bool DesktopLoop::Resting() const {
  return step_.unchangedFrames() >= kFramesBeforeRest && !(busy_ && busy_());
}

void DesktopLoop::RunFrame() {
  const float dt = NextDelta();
  const double start = clock_.Now();
  lastStart_ = start;
  step_.Run(dt);
  // Nothing to wait for after the last frame.
  const bool last =
      engine_.quitRequested() || (options_.maxFrames > 0 && step_.framesRun() >= options_.maxFrames);
  if (options_.targetFps <= 0 || last) return;
  // Resting needs SDL's event queue to wake on (a window); without one the loop keeps its rate.
  const bool rest = Resting() && SDL_WasInit(SDL_INIT_EVENTS) != 0;
  if (rest) {
    ++rested_;
    const double end = start + double(options_.maxDt);
    for (double now = clock_.Now(); now < end; now = clock_.Now())
      if (SDL_WaitEventTimeout(nullptr, std::max(1, int((end - now) * 1000.0)))) break;
    return;
  }
  const double end = start + 1.0 / double(options_.targetFps);
  // Sleep in whole milliseconds while more than one is left, then yield the rest away.
  for (double now = clock_.Now(); now < end; now = clock_.Now()) {
    const double left = end - now;
    if (left > 0.0015) {
      SDL_Delay(Uint32(left * 1000.0 - 0.5));
    } else {
      SDL_Delay(0);
    }
  }
}

long long DesktopLoop::Run() {
  const long long before = step_.framesRun();
  while (!engine_.quitRequested()) {
    if (options_.maxFrames > 0 && step_.framesRun() >= options_.maxFrames) break;
    RunFrame();
  }
  return step_.framesRun() - before;
}

}  // namespace eng
