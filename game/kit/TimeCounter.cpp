/*
 * Update feeds real frame time to Tick, which changes the timer only while Counting. The
 * operations just set the state, so pausing keeps the remaining time and starting does not refill
 * it.
 */
#include "game/kit/TimeCounter.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/Log.hpp"

namespace game {

void TimeCounter::Describe(eng::TypeBuilder<TimeCounter>& t) {
  t.Field("timer", &TimeCounter::timer);
  t.Field("state", &TimeCounter::state);
  t.Operation("StartCounting", &TimeCounter::StartCounting);
  t.Operation("PauseCounting", &TimeCounter::PauseCounting);
  t.Operation("UnpauseCounting", &TimeCounter::UnpauseCounting);
  t.Operation("StopCountingDueOutOfTime", &TimeCounter::StopCountingDueOutOfTime);
}

void TimeCounter::Tick(float unscaledDelta) {
  switch (state) {
    case CounterState::Counting:
      timer -= unscaledDelta;
      if (timer < 5.5f && !clockSoundIsPlaing) clockSoundIsPlaing = true;
      // Exactly 0 still counts: 0.25 s left and a 0.25 s frame give 0, and the state changes on
      // the next frame with time in it.
      if (timer < 0) state = CounterState::OutOfTime;
      return;
    case CounterState::NotStarted:
    case CounterState::Pause:
    case CounterState::OutOfTime:
      return;
  }
  // Every enumerator returns above, so only a number cast from outside the enumeration gets here.
  throw std::out_of_range("TimeCounter: state " + std::to_string(static_cast<int>(state)) +
                          " is outside CounterState");
}

void TimeCounter::Update() {
  try {
    Tick(engine().time().unscaledDeltaTime);
  } catch (const std::out_of_range& e) {
    // The frame loop goes on; the error is written where failures go.
    eng::Log::Error(e.what());
  }
}

}  // namespace game
