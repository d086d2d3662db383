/*
 * Owns an engine that tests advance by hand, with a fixed random seed so that runs repeat.
 */
#include "tests/support/Harness.hpp"

#include <cmath>

namespace testing_support {

Harness::Harness() : engine_(std::make_unique<eng::Engine>()) {
  eng::Log::SetConsole(false);
  engine_->random().Seed(1234);
}

Harness::~Harness() = default;

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(kFrameTime);
}

void Harness::StepSeconds(float seconds) {
  // The 1e-4 absorbs rounding in the division, so that 1 second gives 60 frames, not 61.
  int frames = static_cast<int>(std::ceil(seconds / kFrameTime - 1e-4));
  Step(frames);
}

}  // namespace testing_support
