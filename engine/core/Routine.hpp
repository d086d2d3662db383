// Timed routines: C++20 coroutines run by the frame loop across frames.
//
//   Routine Blink() {
//     co_await NextFrame{};     // resumes in the next frame, after Update
//     co_await EndOfFrame{};    // resumes after this frame is drawn
//     co_await Seconds{1.5f};   // resumes once 1.5 s of game time have passed (0 s: next frame)
//     co_await OtherRoutine();  // runs another routine to its end
//   }
//
// A routine is started by Component::StartCoroutine, which runs its first step at once.
// It belongs to its component and stops when the component's object is hidden or destroyed.
// An exception thrown inside a routine is logged and ends that routine.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string>

namespace eng {

class Component;
struct RoutineTask;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime };

struct RoutinePromiseBase {
  RoutineTask* task = nullptr;
  std::coroutine_handle<> continuation;
  std::exception_ptr error;
};

class Routine {
 public:
  struct promise_type : RoutinePromiseBase {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine inside another runs it as a sub-step of the caller's routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> caller) noexcept {
    handle_.promise().task = caller.promise().task;
    handle_.promise().continuation = caller;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// The state of one running routine, owned by the engine's scheduler.
struct RoutineTask {
  Component* owner = nullptr;
  std::weak_ptr<void> ownerAlive;
  Routine::Handle root;
  std::coroutine_handle<> resumePoint;  // the innermost suspended routine
  WaitKind wait = WaitKind::None;
  long long eligibleFrame = 0;  // resume no earlier than this frame
  double until = 0;             // for Seconds: game time (or real time) to reach
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
  unsigned long long id = 0;
};

// Records in the task of `h` what it waits for; the scheduler resumes it when due.
void SuspendRoutine(RoutinePromiseBase& promise, std::coroutine_handle<> h, WaitKind kind, float seconds);

// Awaitables. Each records in the current task what it waits for.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    SuspendRoutine(h.promise(), h, WaitKind::NextFrame, 0);
  }
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    SuspendRoutine(h.promise(), h, WaitKind::EndOfFrame, 0);
  }
  void await_resume() const noexcept {}
};
struct Seconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    SuspendRoutine(h.promise(), h, WaitKind::Seconds, seconds);
  }
  void await_resume() const noexcept {}
};
// Like Seconds, but counts unscaled (real) time.
struct SecondsRealtime {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    SuspendRoutine(h.promise(), h, WaitKind::SecondsRealtime, seconds);
  }
  void await_resume() const noexcept {}
};

// Identifies a started routine so that it can be stopped.
struct RoutineId {
  unsigned long long value = 0;
  explicit operator bool() const { return value != 0; }
};

}  // namespace eng
