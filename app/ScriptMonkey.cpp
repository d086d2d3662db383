#include "app/ScriptMonkey.hpp"

#include "app/ScriptRunner.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/PointerHandlers.hpp"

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
  if (framesRun_ >= frames_) {
    // A drag cut off by the end of the run lets go where it is.
    if (dragSteps_ > 0) engine_.input().PushPointer(eng::PointerEvent::Type::Up, releaseAt_);
    dragSteps_ = 0;
    return false;
  }
  ++framesRun_;
  if (restFrames_ > 0) {
    --restFrames_;
    return true;
  }
  if (dragSteps_ > 0) {
    ++dragStep_;
    const glm::vec2 p = dragFrom_ + (dragTo_ - dragFrom_) * (float(dragStep_) / float(dragSteps_));
    engine_.input().PushPointer(eng::PointerEvent::Type::Move, p);
    releaseAt_ = p;
    if (dragStep_ >= dragSteps_) {
      dragSteps_ = 0;
      release_ = Release::Pointer;
    }
    return true;
  }
  if (!released) Act();
  return true;
}

void ScriptMonkey::Act() {
  const int roll = static_cast<int>(random_() % 100);
  if (roll < 44) {
    TapTarget();
  } else if (roll < 68) {
    const glm::vec2 p = RandomPoint();
    Press(p, "a tap at (" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")");
  } else if (roll < 76) {
    StartDrag();
  } else if (roll < 77) {
    // A rest of half a second to 10 seconds: a count-up comes to rest, a video may play to its end.
    restFrames_ = 30 + static_cast<int>(random_() % 571);
    lastInput_ =
        "a rest of " + std::to_string(restFrames_) + " frames from frame " + std::to_string(framesRun_);
  } else if (roll < 82) {
    engine_.input().PressBack();
    release_ = Release::Back;
    lastInput_ = "the back key in frame " + std::to_string(framesRun_);
  }
  // else: a frame without input, so that animations and routines get to run
}

glm::vec2 ScriptMonkey::RandomPoint() {
  const eng::ScreenInfo& s = engine_.screen();
  std::uniform_real_distribution<float> x(0.0f, float(s.width)), y(0.0f, float(s.height));
  const float px = x(random_);
  return {px, y(random_)};
}

void ScriptMonkey::TapTarget() {
  std::vector<std::pair<glm::vec2, eng::GameObject*>> targets;
  eng::GameObject* last = nullptr;  // an object's components come one after another
  for (eng::Component* c : engine_.FindObjectsOfType<eng::Component>()) {
    if (&c->gameObject() == last || !c->isActiveAndEnabled()) continue;
    const bool takesTaps =
        dynamic_cast<eng::PointerClickHandler*>(c) || dynamic_cast<eng::PointerDownHandler*>(c);
    if (!takesTaps) continue;
    if (auto* b = dynamic_cast<eng::Button*>(c); b && !b->IsInteractable()) continue;
    last = &c->gameObject();
    std::string reason;
    if (auto p = ScriptRunner::ScreenPointOfObject(engine_, c->gameObject(), reason))
      targets.push_back({*p, last});
  }
  if (targets.empty()) return;
  // Most of the time a target the finger can reach: one not covered by a panel at its centre. A
  // few tries, then any target (a tap on what covers it counts too).
  const eng::EventSystem* events = engine_.FindService<eng::EventSystem>();
  auto reachable = [&](glm::vec2 p, const eng::GameObject* target) {
    for (const eng::GameObject* g = events ? events->Raycast(p) : nullptr; g; g = g->parent())
      if (g == target) return true;
    return false;
  };
  size_t pick = random_() % targets.size();
  for (int attempt = 0; attempt < 8 && !reachable(targets[pick].first, targets[pick].second); ++attempt)
    pick = random_() % targets.size();
  const auto& [point, object] = targets[pick];
  Press(point, "a tap on " + object->Path());
}

void ScriptMonkey::StartDrag() {
  dragFrom_ = RandomPoint();
  dragTo_ = RandomPoint();
  dragSteps_ = 4 + static_cast<int>(random_() % 12);
  dragStep_ = 0;
  releaseAt_ = dragFrom_;
  engine_.input().PushPointer(eng::PointerEvent::Type::Down, dragFrom_);
  lastInput_ = "a drag from (" + std::to_string(int(dragFrom_.x)) + ", " + std::to_string(int(dragFrom_.y)) +
               ") to (" + std::to_string(int(dragTo_.x)) + ", " + std::to_string(int(dragTo_.y)) +
               ") from frame " + std::to_string(framesRun_);
}

void ScriptMonkey::Press(glm::vec2 screenPoint, std::string what) {
  engine_.input().PushPointer(eng::PointerEvent::Type::Down, screenPoint);
  release_ = Release::Pointer;
  releaseAt_ = screenPoint;
  lastInput_ = std::move(what) + " in frame " + std::to_string(framesRun_);
}

}  // namespace app
