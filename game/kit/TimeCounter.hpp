// TimeCounter: a general countdown with four states, for scenes that want one. While Counting,
// `timer` runs down in real (unscaled) time; below 5.5 s `clockSoundIsPlaing` is raised (for the
// scene's clock sound; the counter plays nothing) and below 0 the state becomes OutOfTime.
// Nothing of the game drives it; its operations are offered to buttons. Lives as long as its
// scene; the newest one is TimeCounter::Of(engine).
#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneSingleton.hpp"

namespace game {

class TimeCounter : public eng::Component, public eng::SceneSingleton<TimeCounter> {
 public:
  enum class CounterState { NotStarted = 0, Counting = 1, Pause = 2, OutOfTime = 3 };

  float timer = 0;  // seconds remaining; the scene gives the start value
  bool clockSoundIsPlaing = false;
  CounterState state = CounterState::NotStarted;

  void StartCounting() { state = CounterState::Counting; }
  void PauseCounting() { state = CounterState::Pause; }
  void UnpauseCounting() { state = CounterState::Counting; }
  void StopCountingDueOutOfTime() { state = CounterState::OutOfTime; }

  // One frame of counting with `unscaledDelta` seconds; throws std::out_of_range for a state
  // outside the enumeration.
  void Tick(float unscaledDelta);

  static void Describe(eng::TypeBuilder<TimeCounter>& t);

 protected:
  void Awake() override { TakeOver(); }
  void Update() override;
};

}  // namespace game
