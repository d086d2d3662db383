// Headless test harness: an engine stepped with a fixed frame time, a capture of the
// debug log, and a temporary folder. Scene files, taps and screen capture are added by
// the harness extensions of the modules that provide them.
#pragma once

#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "tests/support/TempDir.hpp"

namespace testing_support {

class Harness {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  Harness();
  ~Harness();

  eng::Engine& engine() { return *engine_; }
  eng::LogCapture& log() { return log_; }
  const std::filesystem::path& tempDir() const { return temp_.path(); }

  // Runs `frames` frames of the fixed frame time.
  void Step(int frames = 1);
  // Runs frames until at least `seconds` of game time have passed.
  void StepSeconds(float seconds);

  eng::GameObject* Create(const std::string& name, eng::GameObject* parent = nullptr) {
    return engine_->CreateObject(name, parent);
  }

 private:
  eng::LogCapture log_;
  TempDir temp_;
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace testing_support
