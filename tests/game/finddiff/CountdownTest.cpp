// The countdown's text forms and the general four-state counter.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Text.hpp"
#include "game/finddiff/Timer.hpp"
#include "game/kit/TimeCounter.hpp"
#include "tests/support/Harness.hpp"

namespace {

class TimerTextTest : public ::testing::Test {
 protected:
  // The label is a child of the timer's object and exists before the timer is added, since the
  // timer is never handed it and has to find it itself. The single step lets the timer start and
  // tick once, so every test begins after the first frame.
  TimerTextTest() {
    eng::GameObject* g = h.Create("Countdown");
    label = h.Create("Label", g)->AddComponent<eng::Text>();
    timer = g->AddComponent<game::Timer>();
    h.Step();
  }
  testing_support::Harness h;
  eng::Text* label;
  game::Timer* timer;
};

TEST_F(TimerTextTest, MinutesAndSecondsFollowTheRemainingTimeNotTheArgument) {
  struct Case {
    int tmp;
    float currtime;
    const char* text;
  } cases[] = {{75, 75.4f, "01:15"},   {5, 5.2f, "00:05"},     {0, 0.3f, "00:00"},
               {600, 600.0f, "10:00"}, {599, 599.9f, "09:59"}, {5, 700.0f, "0:05"}};
  for (const Case& c : cases) {
    timer->currtime = c.currtime;
    EXPECT_EQ(timer->ApplyTimeToText(c.tmp), c.text) << c.tmp << " at " << c.currtime;
    EXPECT_EQ(label->text, c.text);
  }
}

TEST_F(TimerTextTest, ResetsReadTheirLabelBack) {
  // One frame takes the 60 s to just under 60, and the fraction is dropped, so 59 is shown.
  EXPECT_EQ(label->text, "59") << "reset to 60 at the scene start, then the first frame's tick";
  timer->ResetTime();
  EXPECT_EQ(label->text, "01:15");
  EXPECT_FLOAT_EQ(timer->currtime, 75.0f);
  EXPECT_EQ(timer->unrefText, "01:15");
  timer->ResetSimpleTimer();
  EXPECT_EQ(label->text, "60");
  EXPECT_FLOAT_EQ(timer->currtime, 60.0f);
  timer->SetEnabled(false);
  // Changed while disabled, so the 60 read afterwards can only come from enabling the timer again.
  timer->currtime = 3;
  timer->SetEnabled(true);
  EXPECT_FLOAT_EQ(timer->currtime, 60.0f) << "every enable starts the minute again";
}

TEST(TimeCounterTest, CountsInRealTimeOnlyWhileCountingAndRunsOutOnce) {
  testing_support::Harness h;
  auto* c = h.Create("Clock")->AddComponent<game::TimeCounter>();
  EXPECT_EQ(game::TimeCounter::Of(h.engine()), c);
  c->timer = 6.0f;
  h.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(c->timer, 6.0f) << "not started";
  c->StartCounting();
  h.engine().SetTimeScale(0.0f);  // real time goes on when the game's time stands still
  // A quarter of a second off 6 leaves about 5.75, under the 5.8 checked next but still above the
  // 5.5 at which the clock sound starts.
  h.StepSeconds(0.25f);
  EXPECT_LT(c->timer, 5.8f);
  EXPECT_FALSE(c->clockSoundIsPlaing);
  h.engine().SetTimeScale(1.0f);
  c->PauseCounting();
  const float paused = c->timer;
  h.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(c->timer, paused);
  c->UnpauseCounting();
  // Brings the timer to about 5.25: the sound flag is now set, yet the state is still Counting.
  h.StepSeconds(0.5f);
  EXPECT_TRUE(c->clockSoundIsPlaing) << "below 5.5 s";
  EXPECT_EQ(c->state, game::TimeCounter::CounterState::Counting);
  h.StepSeconds(6.0f);
  EXPECT_EQ(c->state, game::TimeCounter::CounterState::OutOfTime);
  // The last tick overshoots zero and the value is not clamped, so the stop is checked against
  // this negative remainder rather than 0.
  const float left = c->timer;
  EXPECT_LT(left, 0.0f);
  h.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(c->timer, left) << "out of time, it stops";
  // 7 is none of the four states; Tick() must throw on it rather than pass over it silently.
  c->state = static_cast<game::TimeCounter::CounterState>(7);
  EXPECT_THROW(c->Tick(0.1f), std::out_of_range);
}

}  // namespace
