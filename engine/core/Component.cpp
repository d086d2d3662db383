/*
 * Switches a component on and off and passes its routines and delayed calls to the engine's
 * scheduler, with the component itself as the key. Those calls reach the engine through
 * gameObject_, which must be set first.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace eng {

Transform& Component::transform() const {
  return gameObject_->transform();
}
Engine& Component::engine() const {
  return gameObject_->engine();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyPending_ && !destroyed_ &&
         !gameObject_->IsDestroyPending();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake only the flag changes; no hook runs.
  if (!gameObject_ || destroyed_ || !awoken_) return;
  if (enabled && gameObject_->activeInHierarchy() && !running_) {
    // Set before the hook, so a SetEnabled(false) inside OnEnable still gets its OnDisable.
    running_ = true;
    OnEnable();
  } else if (!enabled && running_) {
    running_ = false;
    // Stops routines only; delayed calls stay scheduled.
    engine().scheduler().StopAll(*this);
    OnDisable();
  }
}

RoutineId Component::StartCoroutine(Routine routine) {
  if (!isActiveAndEnabled()) {
    // A hidden component runs no routines; say so, as a silently skipped step is hard to find.
    Log::Warning("Routine not started: " + type().name + " on " + gameObject().name() +
                 " is hidden or disabled");
    return {};
  }
  return engine().scheduler().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
  engine().scheduler().Stop(*this, id);
}
void Component::StopAllCoroutines() {
  engine().scheduler().StopAll(*this);
}

// The name is copied into a string, so the caller's text need not outlive the call.
void Component::Invoke(std::string_view operation, float seconds) {
  engine().scheduler().Invoke(*this, std::string(operation), seconds);
}
void Component::CancelInvoke() {
  engine().scheduler().CancelInvokes(*this);
}
bool Component::IsInvoking(std::string_view operation) const {
  return engine().scheduler().IsInvoking(*this, std::string(operation));
}

}  // namespace eng
