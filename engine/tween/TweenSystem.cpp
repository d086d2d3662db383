/*
 * Owns the tweens of one engine and steps them once per frame from a callback registered with the
 * engine. Stopping or finishing a tween only marks it removed; Sweep frees the marked ones after
 * the walk, so pointers and indices stay valid while callbacks run. A second table finds tweens by
 * object and must lose its entry before the tween itself is freed.
 */
#include "engine/tween/TweenSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"

namespace eng {

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
  systemId_ = engine_.AddSystem(FramePhase::Tween, [this] { Tick(); });
}

TweenSystem::~TweenSystem() {
  engine_.RemoveSystem(systemId_);
}

TweenSystem& TweenSystem::Install(Engine& engine) {
  return engine.Service<TweenSystem>();
}

TweenState& TweenSystem::Add(std::unique_ptr<TweenState> tween) {
  tween->id = TweenId{nextId_++};
  // Shakes of different tweens take different (but reproducible) paths.
  tween->seed = uint32_t(tween->id.value * 2654435761u);
  tween->createdFrame = engine_.time().frameCount;
  // Must come before the move below, which leaves the local pointer empty.
  if (tween->hasTarget) byObject_.emplace(tween->target.RawIdentity(), tween.get());
  tweens_.push_back(std::move(tween));
  return *tweens_.back();
}

TweenState* TweenSystem::Find(TweenId id) {
  if (!id) return nullptr;
  // Searched from the back: setters are called right after a tween is made.
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
    if ((*it)->id == id) return (*it)->removed ? nullptr : it->get();
  return nullptr;
}

bool TweenSystem::Stop(TweenId id) {
  TweenState* t = Find(id);
  if (!t) return false;
  t->removed = true;
  return true;
}

int TweenSystem::StopAll(const GameObject* object) {
  int stopped = 0;
  auto [first, last] = byObject_.equal_range(object);
  for (auto it = first; it != last; ++it) {
    if (!it->second->removed) {
      it->second->removed = true;
      ++stopped;
    }
  }
  return stopped;
}

int TweenSystem::Count() const {
  return int(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->removed; }));
}

int TweenSystem::CountOf(const GameObject* object) const {
  auto [first, last] = byObject_.equal_range(object);
  return int(std::count_if(first, last, [](auto& entry) { return !entry.second->removed; }));
}

void TweenSystem::Tick() {
  const long long frame = engine_.time().frameCount;
  // Walk by index over the tweens that existed when the step began: callbacks may add
  // tweens (which reallocates the list, but never moves a TweenState) or stop them.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenState* t = tweens_[i].get();
    if (!t->removed) Advance(*t, frame);
  }
  Sweep();
}

void TweenSystem::Sweep() {
  for (const auto& t : tweens_) {
    // Tweens without an object were never entered in the table.
    if (!t->removed || !t->hasTarget) continue;
    auto [first, last] = byObject_.equal_range(t->target.RawIdentity());
    for (auto it = first; it != last; ++it) {
      if (it->second == t.get()) {
        byObject_.erase(it);
        break;
      }
    }
  }
  std::erase_if(tweens_, [](const auto& t) { return t->removed; });
}

void TweenSystem::Advance(TweenState& t, long long frame) {
  if (t.createdFrame >= frame) return;
  Transform* transform = nullptr;
  if (t.hasTarget) {
    GameObject* object = t.target.get();
    if (!object || object->IsDestroyPending()) {
      t.removed = true;
      return;
    }
    // Returns before any time is added, which is what makes both delay and run pause.
    if (!object->activeInHierarchy()) return;
    transform = &object->transform();
  }
  const TimeState& time = engine_.time();
  double dt = t.ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
  if (t.delayElapsed < t.delay) {
    t.delayElapsed += dt;
    if (t.delayElapsed < t.delay) return;
    // Only the time past the delay counts for the run: with a delay of 0.5, 0.48 waited and a step
    // of 0.04, the run starts with 0.02.
    dt = t.delayElapsed - t.delay;
  }
  if (!t.begun) t.Begin(transform);
  t.elapsed += dt;

  // Handled apart, since the division below needs a duration above zero.
  if (t.duration <= 0) {
    t.Apply(transform, 1.0f, 0);
    Finish(t);
    return;
  }
  const double runs = t.elapsed / t.duration;
  const int totalRuns = t.loop == LoopType::None ? 1 : t.loops;  // <= 0: without end
  if (totalRuns > 0 && runs >= totalRuns) {
    const int last = totalRuns - 1;
    // Runs count from 0, so a ping-pong of two runs ends on run 1, backwards, and is left at its
    // start value.
    const bool backwards = t.loop == LoopType::PingPong && last % 2 == 1;
    t.Apply(transform, backwards ? 0.0f : 1.0f, last);
    Finish(t);
    return;
  }
  const double whole = std::floor(runs);
  // The wrap keeps endless loops within int, and as 2^30 is even, odd runs stay odd. With duration
  // 0.5 and elapsed 1.7, runs is 3.4: run 3 at 0.4, which ping-pong turns into 0.6.
  const int run = int(std::fmod(whole, 1 << 30));
  float u = float(runs - whole);
  if (t.loop == LoopType::PingPong && run % 2 == 1) u = 1.0f - u;
  t.Apply(transform, u, run);
}

void TweenSystem::Finish(TweenState& t) {
  // Marked before the callback, so the tween already counts as ended inside it.
  t.removed = true;
  if (t.onComplete) {
    // Moved out first: the callback may stop or make tweens, this one included.
    auto done = std::move(t.onComplete);
    done();
  }
}

}  // namespace eng
