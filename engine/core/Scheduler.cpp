/*
 * Runs timed routines and delayed calls by frame phase. Start runs a routine's first step at once;
 * each wait calls Suspend, which records where and when to go on, and the phase methods resume the
 * tasks that Due accepts. Ended tasks are only marked, and Sweep removes them after a walk, so the
 * list does not shrink while it is being walked. Delayed calls live in a separate list and are
 * fired from a copy.
 */
#include "engine/core/Scheduler.hpp"

#include <algorithm>

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace eng {
namespace {
// In seconds: a clock that falls short of the due time by rounding alone still counts as having
// reached it, instead of costing another frame.
constexpr double kTimeEpsilon = 1e-6;
}

Scheduler::~Scheduler() {
  // Destroying the root is enough, since each waiting caller's frame owns the routine it awaits.
  for (auto& t : tasks_)
    if (t && t->root) t->root.destroy();
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto task = std::make_unique<RoutineTask>();
  task->owner = &owner;
  // The raw owner pointer is usable only while this weak reference has not expired.
  task->ownerAlive = std::static_pointer_cast<void>(owner.shared_from_this());
  // The task takes over the coroutine; otherwise the parameter's destructor would destroy it on
  // return.
  task->root = routine.Release();
  task->root.promise().task = task.get();
  task->resumePoint = task->root;
  task->id = nextId_++;
  RoutineTask& ref = *task;
  RoutineId id{task->id};
  // Added before the first step, so that StopAll called inside that step finds it. The step may
  // also start routines and reallocate the list, but ref stays valid because each task has its own
  // allocation.
  tasks_.push_back(std::move(task));
  Resume(ref);
  return id;
}

void Scheduler::Resume(RoutineTask& task) {
  task.running = true;
  task.wait = WaitKind::None;
  std::coroutine_handle<> h = task.resumePoint;
  h.resume();
  task.running = false;
  // A wait still at None means the routine returned control without calling Suspend, so nothing
  // would ever resume it; it is ended like a finished one.
  if (task.finished || task.stopRequested || task.wait == WaitKind::None) {
    if (task.root) task.root.destroy();
    task.root = {};
    task.finished = true;
    sweepNeeded_ = true;
  }
}

void Scheduler::Suspend(RoutineTask& task, std::coroutine_handle<> h, WaitKind kind, float seconds) {
  const TimeState& t = engine_.time();
  task.resumePoint = h;
  task.wait = kind;
  switch (kind) {
    case WaitKind::EndOfFrame:
      // A wait made in frame 10 before the end-of-frame phase is due in frame 10. One made during
      // that phase is due in frame 11, so a loop on EndOfFrame runs once per frame.
      task.eligibleFrame = inEndOfFrame_ ? t.frameCount + 1 : t.frameCount;
      break;
    case WaitKind::Seconds:
      task.until = t.time + seconds;
      // Even a wait of 0 seconds made in frame 10 resumes no earlier than frame 11.
      task.eligibleFrame = t.frameCount + 1;
      break;
    case WaitKind::SecondsRealtime:
      task.until = t.unscaledTime + seconds;
      task.eligibleFrame = t.frameCount + 1;
      break;
    default:
      task.eligibleFrame = t.frameCount + 1;
      break;
  }
}

void Scheduler::Kill(RoutineTask& t) {
  // Destroying a coroutine while it executes is undefined behaviour, so Resume does it once
  // control is back.
  if (t.running) {
    // It is on the call stack: it ends when it next waits.
    t.stopRequested = true;
    return;
  }
  if (t.root) t.root.destroy();
  t.root = {};
  t.finished = true;
  sweepNeeded_ = true;
}

void Scheduler::Stop(Component& owner, RoutineId id) {
  for (auto& t : tasks_)
    if (t && !t->finished && t->owner == &owner && t->id == id.value) Kill(*t);
}

void Scheduler::StopAll(const Component& owner) {
  for (auto& t : tasks_)
    if (t && !t->finished && t->owner == &owner) Kill(*t);
}

int Scheduler::RunningCount() const {
  return static_cast<int>(
      std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return t && !t->finished; }));
}

// Time waits share the NextFrame phase; only EndOfFrame waits belong to the later one.
bool Scheduler::Due(const RoutineTask& t, WaitKind phase) const {
  const TimeState& ts = engine_.time();
  if (t.finished || t.running || ts.frameCount < t.eligibleFrame) return false;
  if (t.ownerAlive.expired()) return false;
  switch (t.wait) {
    case WaitKind::NextFrame:
      return phase == WaitKind::NextFrame;
    case WaitKind::Seconds:
      return phase == WaitKind::NextFrame && ts.time + kTimeEpsilon >= t.until;
    case WaitKind::SecondsRealtime:
      return phase == WaitKind::NextFrame && ts.unscaledTime + kTimeEpsilon >= t.until;
    case WaitKind::EndOfFrame:
      return phase == WaitKind::EndOfFrame;
    default:
      return false;
  }
}

void Scheduler::ResumeFrameAndTimeWaits() {
  // Routines started during the walk are appended beyond n and wait for the next one. Indexes are
  // used because such an append can invalidate iterators.
  size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i)
    if (tasks_[i] && Due(*tasks_[i], WaitKind::NextFrame)) Resume(*tasks_[i]);
  Sweep();
}

void Scheduler::ResumeEndOfFrameWaits() {
  inEndOfFrame_ = true;
  size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i)
    if (tasks_[i] && Due(*tasks_[i], WaitKind::EndOfFrame)) Resume(*tasks_[i]);
  inEndOfFrame_ = false;
  Sweep();
}

void Scheduler::Sweep() {
  // Tasks whose owner has been freed can never be due again, so they are ended here.
  for (auto& t : tasks_)
    if (t && t->ownerAlive.expired() && !t->finished) {
      if (t->root) t->root.destroy();
      t->root = {};
      t->finished = true;
      sweepNeeded_ = true;
    }
  if (!sweepNeeded_) return;
  // Only finished tasks that are not on the call stack can go.
  std::erase_if(tasks_, [](auto& t) { return !t || (t->finished && !t->running); });
  sweepNeeded_ = false;
}

void Scheduler::Invoke(Component& owner, std::string operation, float seconds) {
  const TimeState& t = engine_.time();
  calls_.push_back({&owner, std::static_pointer_cast<void>(owner.shared_from_this()), std::move(operation),
                    t.time + seconds, t.frameCount, nextSeq_++});
}

void Scheduler::CancelInvokes(const Component& owner) {
  for (auto& c : calls_)
    if (c.owner == &owner) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
    // An empty operation name matches any pending call of the owner.
    return c.owner == &owner && !c.cancelled && (operation.empty() || c.operation == operation);
  });
}

void Scheduler::FireDelayedCalls() {
  const TimeState& t = engine_.time();
  // Due calls are moved to a local list because a fired operation may call Invoke, which can
  // reallocate calls_.
  std::vector<DelayedCall> due;
  for (auto& c : calls_) {
    if (c.cancelled || c.alive.expired()) {
      c.cancelled = true;
      continue;
    }
    // The frame test keeps a call with zero delay from firing in the frame that scheduled it.
    if (t.frameCount > c.scheduledFrame && t.time + kTimeEpsilon >= c.due) {
      due.push_back(c);
      c.cancelled = true;
    }
  }
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
  std::stable_sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
    // Earlier due time goes first, then scheduling order: if a 2 s call and a later 1 s call from
    // the same frame both come due together, the 1 s call runs first.
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (auto& c : due) {
    // Checked again because an earlier call in this batch may have destroyed the owner.
    if (c.alive.expired() || c.owner->IsDestroyed() || c.owner->IsDestroyPending()) continue;
    if (!c.owner->type().Call(*c.owner, c.operation))
      Log::Warning("Delayed call: " + c.owner->type().name + " has no operation \"" + c.operation + "\"");
  }
}

}  // namespace eng
