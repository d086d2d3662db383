/*
 * Builds the tweens game code asks for and hands them to the engine's TweenSystem, which runs
 * them. A maker refuses a missing object, fills in a TweenState with its channel, space and end
 * value, and gives it to the system, which assigns the id. The caller gets back a TweenRef holding
 * just the system and that id, and its setters look the record up again on each call. Because a
 * new tween first advances in the next frame, settings chained onto the call are in place before
 * its first step.
 */
#include "engine/tween/Tween.hpp"

#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/tween/TweenSystem.hpp"

namespace eng {
namespace {

// A new tween of `channel` on `object`, with the library's defaults.
std::unique_ptr<TweenState> NewTween(GameObject* object, TweenChannel channel, float duration,
                                     TweenSpace space) {
  auto t = std::make_unique<TweenState>();
  t->channel = channel;
  t->space = space;
  t->duration = duration;
  if (object) {
    t->target = object;
    t->hasTarget = true;
  }
  return t;
}

// The numbers are spread over whole vectors so that the common from and to fields serve; Apply
// passes only x to the callback.
std::unique_ptr<TweenState> NewValueTween(GameObject* owner, float from, float to, float duration,
                                          std::function<void(float)> onValue) {
  auto t = NewTween(owner, TweenChannel::Value, duration, TweenSpace::World);
  t->from = glm::vec3(from);
  t->to = glm::vec3(to);
  t->fromFixed = true;
  t->onValue = std::move(onValue);
  return t;
}

TweenRef Start(Engine& engine, std::unique_ptr<TweenState> tween) {
  TweenSystem& system = TweenSystem::Install(engine);
  return TweenRef(&system, system.Add(std::move(tween)).id);
}

// True for a null object as well as for one already destroyed. Makers call it before anything
// else, since they reach the engine through the object.
bool Missing(GameObject* object, const char* what) {
  if (object && !object->IsDestroyed()) return false;
  Log::Warning(std::string("Tween.") + what + ": no object to tween");
  return true;
}

// The setup function runs after the defaults are filled in, so it can replace them, and before the
// system takes the tween.
TweenRef StartOn(GameObject* object, TweenChannel channel, float duration, TweenSpace space,
                 void (*setup)(TweenState&, glm::vec3), glm::vec3 value) {
  auto t = NewTween(object, channel, duration, space);
  setup(*t, value);
  return Start(object->engine(), std::move(t));
}

void SetTarget(TweenState& t, glm::vec3 v) {
  t.to = v;
}
// A shake's strength is 1 minus the eased time. At a quarter of the run Linear leaves 0.75 of it,
// where the default OutExpo would leave only about 0.18.
void SetAmount(TweenState& t, glm::vec3 v) {
  t.to = v;
  t.ease = Ease::Linear;
}

}  // namespace

// Null for an empty handle, such as a maker returns when it has no object, so chained setters do
// nothing there.
TweenState* TweenRef::State() const {
  return system_ ? system_->Find(id_) : nullptr;
}

TweenRef& TweenRef::SetDelay(float seconds) {
  if (auto* t = State()) t->delay = seconds;
  return *this;
}
TweenRef& TweenRef::SetEase(Ease ease) {
  if (auto* t = State()) t->ease = ease;
  return *this;
}
TweenRef& TweenRef::SetLoop(LoopType loop, int runs) {
  if (auto* t = State()) {
    t->loop = loop;
    t->loops = runs;
  }
  return *this;
}
TweenRef& TweenRef::SetIgnoreTimeScale(bool ignore) {
  if (auto* t = State()) t->ignoreTimeScale = ignore;
  return *this;
}
// Holds one callback: a second call replaces the first.
TweenRef& TweenRef::OnComplete(std::function<void()> callback) {
  if (auto* t = State()) t->onComplete = std::move(callback);
  return *this;
}
TweenRef& TweenRef::SetVibrato(float perSecond) {
  if (auto* t = State()) t->vibrato = perSecond;
  return *this;
}
bool TweenRef::IsRunning() const {
  return State() != nullptr;
}
void TweenRef::Stop() {
  if (system_) system_->Stop(id_);
}

TweenRef Tween::MoveTo(GameObject* object, glm::vec3 target, float duration, TweenSpace space) {
  if (Missing(object, "MoveTo")) return {};
  return StartOn(object, TweenChannel::Position, duration, space, SetTarget, target);
}

TweenRef Tween::MoveFrom(GameObject* object, glm::vec3 from, float duration, TweenSpace space) {
  if (Missing(object, "MoveFrom")) return {};
  auto t = NewTween(object, TweenChannel::Position, duration, space);
  Transform& tr = object->transform();
  // Read before the object is moved below, or the tween would end where it starts. An object at x
  // = 100 with from at 640 keeps 100 as its end and jumps to 640.
  t->to = space == TweenSpace::World ? tr.position() : tr.localPosition();
  t->from = from;
  // Keeps Begin from reading the start again once the delay is over.
  t->fromFixed = true;
  if (space == TweenSpace::World)
    tr.SetPosition(from);
  else
    tr.SetLocalPosition(from);
  return Start(object->engine(), std::move(t));
}

TweenRef Tween::ScaleTo(GameObject* object, glm::vec3 target, float duration) {
  if (Missing(object, "ScaleTo")) return {};
  return StartOn(object, TweenChannel::Scale, duration, TweenSpace::Local, SetTarget, target);
}

TweenRef Tween::RotateTo(GameObject* object, glm::quat target, float duration, TweenSpace space) {
  if (Missing(object, "RotateTo")) return {};
  auto t = NewTween(object, TweenChannel::Rotation, duration, space);
  // Set here because StartOn's setup functions carry only a vector.
  t->qTo = target;
  return Start(object->engine(), std::move(t));
}

TweenRef Tween::RotateToEuler(GameObject* object, glm::vec3 degrees, float duration, TweenSpace space) {
  if (Missing(object, "RotateToEuler")) return {};
  // Passed on as angles, because as a quaternion 360 degrees equals 0 and a whole turn would be
  // lost.
  return StartOn(object, TweenChannel::Euler, duration, space, SetTarget, degrees);
}

TweenRef Tween::ShakePosition(GameObject* object, glm::vec3 amount, float duration, TweenSpace space) {
  if (Missing(object, "ShakePosition")) return {};
  return StartOn(object, TweenChannel::ShakePosition, duration, space, SetAmount, amount);
}

TweenRef Tween::ShakeRotation(GameObject* object, glm::vec3 degrees, float duration, TweenSpace space) {
  if (Missing(object, "ShakeRotation")) return {};
  return StartOn(object, TweenChannel::ShakeRotation, duration, space, SetAmount, degrees);
}

TweenRef Tween::Value(GameObject* owner, float from, float to, float duration,
                      std::function<void(float)> onValue) {
  if (Missing(owner, "Value")) return {};
  return Start(owner->engine(), NewValueTween(owner, from, to, duration, std::move(onValue)));
}

int Tween::StopAll(GameObject* object) {
  if (!object) return 0;
  // Looks the system up without installing one: if there is none, nothing was ever tweened and the
  // count is 0.
  auto* system = object->engine().FindService<TweenSystem>();
  return system ? system->StopAll(object) : 0;
}

bool Tween::Stop(Engine& engine, TweenId id) {
  auto* system = engine.FindService<TweenSystem>();
  return system && system->Stop(id);
}

bool Tween::IsTweening(GameObject* object) {
  if (!object) return false;
  auto* system = object->engine().FindService<TweenSystem>();
  return system && system->CountOf(object) > 0;
}

}  // namespace eng
