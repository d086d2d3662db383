// Tween: the tweening library game code uses, in the style of the tween libraries of
// Unity games.
//
//   Tween::MoveFrom(panel, panel->transform().position() + glm::vec3(540, 0, 0), 0.5f);
//   Tween::ScaleTo(doll, glm::vec3(1), 0).SetDelay(3);
//   Tween::ShakePosition(button, glm::vec3(0.05f), 0.5f).SetLoop(LoopType::Restart);
//   TweenId id = Tween::Value(owner, 0, 1, 2, [](float v) { ... }).OnComplete(done).id();
//
// Defaults of every tween: duration 1 s, no delay, ease-out-exponential, no looping, game
// (scaled) time; moves and rotations work in world space, shakes in local space, scales on
// the local scale. The timing rules (first tick, delay, loops, hidden and destroyed objects)
// are listed in TweenSystem.hpp. A call with no object makes no tween and logs a warning.
//
// Tweens of one object run side by side; two tweens driving the same value both write it,
// the one made later last. StopAll stops an object's tweens and leaves it where it is.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenState.hpp"

namespace eng {

class Engine;
class GameObject;
class TweenSystem;

// Settings of a tween just made. Setters return the handle so that they chain; on a tween
// that has ended they do nothing. Use it right away; keep id() to stop the tween later.
class TweenRef {
 public:
  TweenRef() = default;
  TweenRef(TweenSystem* system, TweenId id) : system_(system), id_(id) {}

  TweenRef& SetDelay(float seconds);
  TweenRef& SetEase(Ease ease);
  // Restart or PingPong; `runs` = how many runs in all (a ping-pong there and back is two),
  // -1 = without end. On-complete is called after the last run.
  TweenRef& SetLoop(LoopType loop, int runs = -1);
  // Runs on real time, untouched by the engine's time scale.
  TweenRef& SetIgnoreTimeScale(bool ignore = true);
  // Called once when the tween finishes (not when it is stopped or its object is destroyed).
  TweenRef& OnComplete(std::function<void()> callback);
  // Shakes: how many new directions per second (10 by default).
  TweenRef& SetVibrato(float perSecond);

  TweenId id() const { return id_; }
  bool IsRunning() const;
  // Stops the tween where it is.
  void Stop();

 private:
  TweenState* State() const;
  TweenSystem* system_ = nullptr;
  TweenId id_;
};

class Tween {
 public:
  // Moves the object to `target` (world position, or local with TweenSpace::Local).
  static TweenRef MoveTo(GameObject* object, glm::vec3 target, float duration = 1.0f,
                         TweenSpace space = TweenSpace::World);
  static TweenRef MoveLocalTo(GameObject* object, glm::vec3 target, float duration = 1.0f) {
    return MoveTo(object, target, duration, TweenSpace::Local);
  }
  // Sets the object to `from` at once and moves it back to where it was at this call.
  static TweenRef MoveFrom(GameObject* object, glm::vec3 from, float duration = 1.0f,
                           TweenSpace space = TweenSpace::World);
  static TweenRef MoveLocalFrom(GameObject* object, glm::vec3 from, float duration = 1.0f) {
    return MoveFrom(object, from, duration, TweenSpace::Local);
  }
  // Changes the local scale to `target`.
  static TweenRef ScaleTo(GameObject* object, glm::vec3 target, float duration = 1.0f);
  // Turns the object to `target` along the shorter arc.
  static TweenRef RotateTo(GameObject* object, glm::quat target, float duration = 1.0f,
                           TweenSpace space = TweenSpace::World);
  // Turns each Euler angle (degrees) straight from its current value (0..360) to the target's,
  // so a target of (0, 0, 360) from rest is a whole turn.
  static TweenRef RotateToEuler(GameObject* object, glm::vec3 degrees, float duration = 1.0f,
                                TweenSpace space = TweenSpace::World);
  // Shakes the position by up to `amount` on each axis around where it is when the shake
  // begins, dying down over the run (eased linearly unless SetEase says otherwise), and
  // leaves it exactly there at the end of each run.
  static TweenRef ShakePosition(GameObject* object, glm::vec3 amount, float duration = 1.0f,
                                TweenSpace space = TweenSpace::Local);
  // The same for the rotation, by up to `degrees` about each axis.
  static TweenRef ShakeRotation(GameObject* object, glm::vec3 degrees, float duration = 1.0f,
                                TweenSpace space = TweenSpace::Local);
  // Calls `onValue` each frame with a value going from `from` to `to`. The tween follows the
  // owner's life and visibility, and StopAll(owner) stops it.
  static TweenRef Value(GameObject* owner, float from, float to, float duration,
                        std::function<void(float)> onValue);

  // Stops every tween of the object where it is (no on-complete calls); its children's
  // tweens go on. Returns how many were stopped.
  static int StopAll(GameObject* object);
  // Stops one tween of `engine` where it is. False if it was not running there.
  static bool Stop(Engine& engine, TweenId id);
  static bool IsTweening(GameObject* object);
};

}  // namespace eng
