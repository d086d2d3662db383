// Scheduler: the engine's timed routines and delayed calls by name.
// Routines are resumed in the order they were started; delayed calls fire in the order
// they were scheduled. Entries added while a list is being walked wait for the next walk.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.hpp"

namespace eng {

class Component;
class Engine;

class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}
  ~Scheduler();

  RoutineId Start(Component& owner, Routine routine);
  void Stop(Component& owner, RoutineId id);
  void StopAll(const Component& owner);
  int RunningCount() const;

  void Invoke(Component& owner, std::string operation, float seconds);
  void CancelInvokes(const Component& owner);
  bool IsInvoking(const Component& owner, const std::string& operation) const;

  // Frame phases.
  void FireDelayedCalls();
  void ResumeFrameAndTimeWaits();
  void ResumeEndOfFrameWaits();

  // Called by the awaitables while a routine suspends.
  void Suspend(RoutineTask& task, std::coroutine_handle<> h, WaitKind kind, float seconds);

 private:
  struct DelayedCall {
    Component* owner;
    std::weak_ptr<void> alive;
    std::string operation;
    double due;
    long long scheduledFrame;
    unsigned long long seq;
    bool cancelled = false;
  };
  void Resume(RoutineTask& task);
  void Kill(RoutineTask& task);
  void Finish(std::unique_ptr<RoutineTask>& slot);
  void Sweep();
  bool Due(const RoutineTask& t, WaitKind phase) const;

  Engine& engine_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::vector<DelayedCall> calls_;
  unsigned long long nextId_ = 1, nextSeq_ = 1;
  bool sweepNeeded_ = false;
  bool inEndOfFrame_ = false;
};

}  // namespace eng
