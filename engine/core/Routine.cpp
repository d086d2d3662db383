/*
 * Covers how a routine ends, fails, is owned and waits. A wait goes through SuspendRoutine to the
 * scheduler, while a finished sub-routine passes control straight to its caller. Nested routines
 * share the task of the outermost one.
 */
#include "engine/core/Routine.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace eng {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  // After an error the caller is not resumed; stopRequested below makes the scheduler end the
  // whole task, callers included.
  if (p.continuation && !p.error) return p.continuation;
  if (p.task) {
    if (p.error) p.task->stopRequested = true;
    if (!p.continuation) p.task->finished = true;
  }
  // With nothing to continue, control returns to Scheduler::Resume, which destroys the root if the
  // task is over.
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  error = std::current_exception();
  std::string owner = task && task->owner
                          ? task->owner->type().name + " on " + task->owner->gameObject().name()
                          : std::string("a routine");
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Error("Exception in a timed routine of " + owner + ": " + e.what());
  } catch (...) {
    Log::Error("Unknown exception in a timed routine of " + owner);
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // Destroying a suspended frame also destroys its locals and any sub-routine it was awaiting.
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void SuspendRoutine(RoutinePromiseBase& promise, std::coroutine_handle<> h, WaitKind kind, float seconds) {
  RoutineTask* task = promise.task;
  if (!task || !task->owner) {
    Log::Error("A timed routine waited without being started by StartCoroutine; it will not resume");
    return;
  }
  task->owner->engine().scheduler().Suspend(*task, h, kind, seconds);
}

}  // namespace eng
