// TweenSystem: the runner of one engine's tweens, advanced in the engine's tween phase
// (after Update and the timed routines, before drawing). Made on first use by Tween
// (Tween.hpp); Install makes it explicitly.
//
// Timing rules, the same for every tween:
// - First tick: a tween made during frame N (or between frames N and N+1) first advances in
//   frame N+1, by that frame's time. Frame N thus shows its start pose, and the tween ends
//   exactly `delay + duration` seconds of game time after the call that made it.
// - Delay, then the run; time left over when the delay ends, or when a looping run ends,
//   is carried into what follows, so loops never drift.
// - Start values (the position a MoveTo leaves from, the rest pose of a shake) are read when
//   the delay is over, not when the tween is made. MoveFrom's start is given and set at once.
// - Duration 0: the end value is set on the first tick after the delay, and the tween is done
//   (also when it loops).
// - Hidden objects: a tween pauses, delay included, while its object is not active in the
//   hierarchy and goes on from where it was when the object is shown again.
// - Destroyed objects: once Destroy is called on its object the tween ends silently, without
//   a further step and without its on-complete call.
// - Finished tweens call their on-complete once, in the frame they end, in the order the
//   tweens were made. Tweens made or stopped meanwhile (from callbacks) are safe: new ones
//   wait for the next frame, stopped ones take no further step.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenState.hpp"

namespace eng {

class Engine;

class TweenSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The engine's tween system, made and hooked into its frame on first call.
  static TweenSystem& Install(Engine& engine);

  // Takes a new tween (its id, seed and frame of birth are filled in here).
  TweenState& Add(std::unique_ptr<TweenState> tween);
  // The running tween with that id, or none.
  TweenState* Find(TweenId id);
  // Stops one tween where it is, without its on-complete call. False if it was not running.
  bool Stop(TweenId id);
  // Stops every tween of `object` (not those of its children), leaving the object where the
  // tweens had put it; no on-complete calls. Returns how many were stopped.
  int StopAll(const GameObject* object);
  // Number of running tweens, in all or of one object.
  int Count() const;
  int CountOf(const GameObject* object) const;

  // One step of every tween; the engine calls it once per frame.
  void Tick();

 private:
  void Advance(TweenState& tween, long long frame);
  void Finish(TweenState& tween);
  void Sweep();

  Engine& engine_;
  int systemId_ = 0;
  uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<TweenState>> tweens_;  // in the order they were made
  // The tweens of each object (by identity), so that stopping one object's tweens does not
  // walk all of them.
  std::unordered_multimap<const Object*, TweenState*> byObject_;
};

}  // namespace eng
