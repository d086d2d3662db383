#include "app/ScriptMonkey.hpp"

#include "app/ScriptRunner.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"

namespace app {

ScriptMonkey::ScriptMonkey(eng::Engine& engine, long long frames, uint64_t seed)
    : engine_(engine), frames_(frames), random_(seed) {}

bool ScriptMonkey::BeforeFrame(std::string& failure) {
  for (const auto& line : log_.Lines()) {
    if (line.level == eng::LogLevel::Error) {
      failure = "monkey: an error was logged by frame " + std::to_string(framesRun_) + ": " + line.text;
      return false;
    }
  }
  log_.Clear();
  // A press is always released in the next frame, also after the last one.
  if (release_ == Release::Pointer) engine_.input().PushPointer(eng::PointerEvent::Type::Up, releaseAt_);
  if (release_ == Release::Back) engine_.input().ReleaseBack();
  const bool released = release_ != Release::None;
  release_ = Release::None;
  if (framesRun_ >= frames_) return false;
  ++framesRun_;
  if (!released) Act();
  return true;
}

void ScriptMonkey::Act() {
  const int roll = static_cast<int>(random_() % 100);
  if (roll < 50) {
    TapButton();
  } else if (roll < 75) {
    const eng::ScreenInfo& s = engine_.screen();
    std::uniform_real_distribution<float> x(0.0f, float(s.width)), y(0.0f, float(s.height));
    Press({x(random_), y(random_)});
  } else if (roll < 80) {
    engine_.input().PressBack();
    release_ = Release::Back;
  }
  // else: a frame without input, so that animations and routines get to run
}

void ScriptMonkey::TapButton() {
  std::vector<glm::vec2> points;
  for (eng::Button* b : engine_.FindObjectsOfType<eng::Button>()) {
    std::string reason;
    if (!b->isActiveAndEnabled() || !b->IsInteractable()) continue;
    if (auto p = ScriptRunner::ScreenPointOfObject(engine_, b->gameObject(), reason)) points.push_back(*p);
  }
  if (points.empty()) return;
  Press(points[random_() % points.size()]);
}

void ScriptMonkey::Press(glm::vec2 screenPoint) {
  engine_.input().PushPointer(eng::PointerEvent::Type::Down, screenPoint);
  release_ = Release::Pointer;
  releaseAt_ = screenPoint;
}

}  // namespace app
