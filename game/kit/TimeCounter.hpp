// TimeCounter: a general countdown with four states, for scenes that want one. While Counting,
// `timer` runs down in real (unscaled) time; below 5.5 s `clockSoundIsPlaing` is raised (for the
// scene's clock sound; the counter plays nothing) and below 0 the state becomes OutOfTime.
// Nothing of the game drives it; its operations are offered to buttons. Lives as long as its
// scene (`inst`).
#pragma once

#include "engine/core/GameObject.hpp"

namespace game {

class TimeCounter : public eng::Component {
 public:
  enum class CounterState { NotStarted = 0, Counting = 1, Pause = 2, OutOfTime = 3 };

  float timer = 0;  // seconds remaining; the scene gives the start value
  bool clockSoundIsPlaing = false;
  CounterState state = CounterState::NotStarted;

  static inline eng::Ref<TimeCounter> inst;

  void StartCounting() { state = CounterState::Counting; }
  void PauseCounting() { state = CounterState::Pause; }
  void UnpauseCounting() { state = CounterState::Counting; }
  void StopCountingDueOutOfTime() { state = CounterState::OutOfTime; }

  // One frame of counting with `unscaledDelta` seconds; throws std::out_of_range for a state
  // outside the enumeration.
  void Tick(float unscaledDelta);

  static void Describe(eng::TypeBuilder<TimeCounter>& t);

 protected:
  void Awake() override { inst = this; }
  void Update() override;
  void OnDestroy() override;
};

}  // namespace game
