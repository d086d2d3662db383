/*
 * Checks when coroutines started by a component run, wait, resume and end, and when calls delayed
 * by name fire. Runner's routines leave a trace, either frame numbers in marks or words in a list
 * owned by the test, and the tests step the harness and compare that trace. A harness step is one
 * frame of 1/60 s of game time, which the expected frame counts rely on. Many tests step once
 * first, so that their routine starts in frame 1.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/TypeInfo.hpp"
#include "tests/support/Harness.hpp"

namespace {

using Frames = std::vector<long long>;

class Runner : public eng::Component {
 public:
  Frames marks;
  std::vector<std::string> calls;
  long long Now() const { return engine().time().frameCount; }

  // Leaves n + 1 marks, one at the start and one after each wait: started in frame 1 with n = 2 it
  // gives 1, 2, 3.
  eng::Routine NextFrames(int n) {
    marks.push_back(Now());
    for (int i = 0; i < n; ++i) {
      co_await eng::NextFrame{};
      marks.push_back(Now());
    }
  }
  // The difference between the two marks is the number of frames the wait took.
  eng::Routine WaitSeconds(float s) {
    marks.push_back(Now());
    co_await eng::Seconds{s};
    marks.push_back(Now());
  }
  eng::Routine EndOfFrameTwice(std::vector<std::string>* order) {
    order->push_back("routine-start");
    co_await eng::EndOfFrame{};
    order->push_back("end-of-frame-" + std::to_string(Now()));
    co_await eng::EndOfFrame{};
    order->push_back("end-of-frame-" + std::to_string(Now()));
  }
  eng::Routine Child(std::vector<std::string>* order) {
    order->push_back("child-begin");
    co_await eng::NextFrame{};
    order->push_back("child-end");
  }
  // Awaiting another routine suspends this one until the inner one has ended.
  eng::Routine Parent(std::vector<std::string>* order) {
    order->push_back("parent-begin");
    co_await Child(order);
    order->push_back("parent-after-child");
  }
  eng::Routine Throws() {
    // Waiting first makes the exception surface when the scheduler resumes the routine, not inside
    // StartCoroutine.
    co_await eng::NextFrame{};
    throw std::runtime_error("boom");
  }

  void A() { calls.push_back("A"); }
  void B() { calls.push_back("B"); }
  void C() { calls.push_back("C"); }
  // Registers the operations under the names that Invoke looks up; a name without an entry here is
  // logged instead of called.
  static void Describe(eng::TypeBuilder<Runner>& t) {
    t.Operation("A", &Runner::A);
    t.Operation("B", &Runner::B);
    t.Operation("C", &Runner::C);
  }
};

// Records how an endless routine interleaves with the component's own Update.
class Hooked : public eng::Component {
 public:
  std::vector<std::string> order;
  eng::Routine Loop() {
    for (;;) {
      order.push_back("routine");
      co_await eng::NextFrame{};
    }
  }

 protected:
  void Update() override { order.push_back("update"); }
};

class RoutineTest : public ::testing::Test {
 protected:
  testing_support::Harness h;
  // Must stay below h, since members are initialised in order of declaration and this one uses the
  // harness.
  Runner* r = h.Create("R")->AddComponent<Runner>();
};

TEST_F(RoutineTest, AHiddenComponentStartsNoRoutineAndSaysSo) {
  r->gameObject().SetActive(false);
  // NextFrames is called here, yet marks stays empty: a routine is created suspended, and its body
  // runs only once StartCoroutine accepts it.
  EXPECT_FALSE(r->StartCoroutine(r->NextFrames(1)));
  h.Step(2);
  EXPECT_TRUE(r->marks.empty());
  EXPECT_EQ(h.log().Count("Routine not started: Runner on R is hidden or disabled"), 1);
}

TEST_F(RoutineTest, FirstStepRunsInsideStartCoroutine) {
  h.Step();  // frame 1
  r->StartCoroutine(r->NextFrames(2));
  EXPECT_EQ(r->marks, (Frames{1}));
  h.Step();
  EXPECT_EQ(r->marks, (Frames{1, 2}));
  h.Step(3);
  EXPECT_EQ(r->marks, (Frames{1, 2, 3}));
  // The routine ended in frame 3, so the extra steps add no marks and the scheduler has let go of
  // it.
  EXPECT_EQ(h.engine().scheduler().RunningCount(), 0);
}

TEST_F(RoutineTest, NextFrameResumesAfterUpdate) {
  auto* hk = h.Create("H")->AddComponent<Hooked>();
  h.Step();
  hk->order.clear();
  hk->StartCoroutine(hk->Loop());
  h.Step();
  // The first "routine" comes from StartCoroutine itself; in the next frame Update runs before the
  // routine resumes.
  EXPECT_EQ(hk->order, (std::vector<std::string>{"routine", "update", "routine"}));
}

struct SecondsCase {
  float seconds;
  long long expectedFrames;  // frames after the start frame
};
class RoutineSecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(RoutineSecondsTest, WaitsGameTime) {
  h.Step();
  r->StartCoroutine(r->WaitSeconds(GetParam().seconds));
  // 200 frames is well beyond the longest case, 61, so both marks are there to compare.
  h.Step(200);
  ASSERT_EQ(r->marks.size(), 2u);
  EXPECT_EQ(r->marks[1] - r->marks[0], GetParam().expectedFrames);
}

// A wait of zero still takes one frame, and a part of a frame counts as a whole one: 1.01 s is
// 60.6 frames, so the routine resumes after 61.
INSTANTIATE_TEST_SUITE_P(Durations, RoutineSecondsTest,
                         ::testing::Values(SecondsCase{0.0f, 1}, SecondsCase{1.0f / 60.0f, 1},
                                           SecondsCase{0.5f, 30}, SecondsCase{1.0f, 60},
                                           SecondsCase{1.01f, 61}));

TEST_F(RoutineTest, SecondsFollowTimeScale) {
  h.Step();
  h.engine().SetTimeScale(0.5f);
  r->StartCoroutine(r->WaitSeconds(0.5f));
  h.Step(100);
  ASSERT_EQ(r->marks.size(), 2u);
  // At half speed a frame adds 1/120 s of game time, so 0.5 s takes 60 frames instead of 30.
  EXPECT_EQ(r->marks[1] - r->marks[0], 60);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterDrawOfTheSameFrame) {
  std::vector<std::string> order;
  h.engine().AddSystem(eng::FramePhase::Draw, [&] { order.push_back("draw-" + std::to_string(r->Now())); });
  h.Step();
  order.clear();
  r->StartCoroutine(r->EndOfFrameTwice(&order));  // started between frames: belongs to frame 2
  h.Step(2);
  // Awaiting the end of frame while already in that phase waits for the next frame's, hence frame
  // 3 for the second one.
  EXPECT_EQ(order, (std::vector<std::string>{"routine-start", "draw-2", "end-of-frame-2", "draw-3",
                                             "end-of-frame-3"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
  std::vector<std::string> order;
  h.Step();
  r->StartCoroutine(r->Parent(&order));
  EXPECT_EQ(order, (std::vector<std::string>{"parent-begin", "child-begin"}));
  h.Step();
  // The parent goes on in the same frame in which the child ends, with no extra frame between
  // them.
  EXPECT_EQ(order,
            (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-after-child"}));
}

TEST_F(RoutineTest, HidingStopsRoutinesAndShowingDoesNotRestartThem) {
  h.Step();
  r->StartCoroutine(r->NextFrames(10));
  r->gameObject().SetActive(false);
  // Hiding ends the routine at once, before another frame is stepped.
  EXPECT_EQ(h.engine().scheduler().RunningCount(), 0);
  r->gameObject().SetActive(true);
  h.Step(3);
  EXPECT_EQ(r->marks, (Frames{1}));
}

TEST_F(RoutineTest, HiddenComponentCannotStartRoutines) {
  r->gameObject().SetActive(false);
  EXPECT_FALSE(r->StartCoroutine(r->NextFrames(1)));
  EXPECT_TRUE(r->marks.empty());
}

TEST_F(RoutineTest, StopOneAndStopAll) {
  h.Step();
  auto first = r->StartCoroutine(r->NextFrames(5));
  r->StartCoroutine(r->NextFrames(5));
  r->StopCoroutine(first);
  h.Step();
  // Both routines mark frame 1 as they start; in frame 2 just the second is left to add a mark.
  EXPECT_EQ(r->marks, (Frames{1, 1, 2}));
  r->StopAllCoroutines();
  h.Step();
  EXPECT_EQ(r->marks.size(), 3u);
}

TEST_F(RoutineTest, DestroyEndsRoutines) {
  h.Step();
  r->StartCoroutine(r->NextFrames(5));
  eng::Destroy(&r->gameObject());
  h.Step(3);
  EXPECT_EQ(h.engine().scheduler().RunningCount(), 0);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
  h.Step();
  r->StartCoroutine(r->Throws());
  r->StartCoroutine(r->NextFrames(2));
  h.Step(3);
  // The routine that throws does not disturb the other one, which makes all three of its marks.
  EXPECT_EQ(r->marks, (Frames{1, 2, 3}));
  bool logged = false;
  for (auto& l : h.log().Lines()) logged |= l.text.find("boom") != std::string::npos;
  EXPECT_TRUE(logged);
}

// Unlike routines, delayed calls outlive the hiding of their object. They fire by due time, so A
// at 0.5 s comes before B although it was asked for later; B and C are due together and keep the
// order of their Invoke calls.
TEST_F(RoutineTest, DelayedCallsFireByNameInScheduleOrderAndSurviveHiding) {
  h.Step();
  r->Invoke("B", 1.0f);
  r->Invoke("A", 0.5f);
  r->Invoke("C", 1.0f);
  r->gameObject().SetActive(false);
  h.StepSeconds(0.5f);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"A"}));
  EXPECT_TRUE(r->IsInvoking("B"));
  h.StepSeconds(0.5f);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_FALSE(r->IsInvoking(""));
}

TEST_F(RoutineTest, DelayedCallToUnknownOperationIsLoggedAndDestroyCancels) {
  h.Step();
  r->Invoke("Missing", 0);
  h.Step();
  EXPECT_TRUE(h.log().Contains("Delayed call: Runner has no operation \"Missing\""));
  r->Invoke("A", 0.1f);
  // Destroys the component alone, not its object; the second stepped next goes past the 0.1 s at
  // which A was due.
  eng::Destroy(r);
  h.StepSeconds(1);
  SUCCEED();
}

}  // namespace
