#include "app/ScriptMonkey.hpp"

#include "app/ScriptRunner.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"

namespace app {

ScriptMonkey::ScriptMonkey(eng::Engine& engine, long long frames, uint64_t seed)
    : engine_(engine), frames_(frames), seed_(seed), random_(seed), checks_(engine) {}

bool ScriptMonkey::BeforeFrame(std::string& failure) {
  // The game is checked from the end of the first frame: before it, no screen has started.
  if (const std::string broke = framesRun_ > 0 ? checks_.Check() : std::string(); !broke.empty()) {
    failure = "monkey (seed " + std::to_string(seed_) + ") after frame " + std::to_string(framesRun_) +
              " of " + std::to_string(frames_) + ": " + broke + "; last input: " + lastInput_;
    return false;
  }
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
    const glm::vec2 p{x(random_), y(random_)};
    Press(p, "a tap at (" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")");
  } else if (roll < 80) {
    engine_.input().PressBack();
    release_ = Release::Back;
    lastInput_ = "the back key in frame " + std::to_string(framesRun_);
  }
  // else: a frame without input, so that animations and routines get to run
}

void ScriptMonkey::TapButton() {
  std::vector<std::pair<glm::vec2, eng::Button*>> targets;
  for (eng::Button* b : engine_.FindObjectsOfType<eng::Button>()) {
    std::string reason;
    if (!b->isActiveAndEnabled() || !b->IsInteractable()) continue;
    if (auto p = ScriptRunner::ScreenPointOfObject(engine_, b->gameObject(), reason))
      targets.push_back({*p, b});
  }
  if (targets.empty()) return;
  const auto& [point, button] = targets[random_() % targets.size()];
  Press(point, "a tap on " + button->gameObject().Path());
}

void ScriptMonkey::Press(glm::vec2 screenPoint, std::string what) {
  engine_.input().PushPointer(eng::PointerEvent::Type::Down, screenPoint);
  release_ = Release::Pointer;
  releaseAt_ = screenPoint;
  lastInput_ = std::move(what) + " in frame " + std::to_string(framesRun_);
}

}  // namespace app
