/*
 * Forwards each change of its own scroll view to the pair through a listener that lives as long as
 * the component.
 */
#include "game/kit/SyncImageScroll.hpp"

#include "engine/ui/ScrollRect.hpp"

namespace game {

void SyncImageScroll::Describe(eng::TypeBuilder<SyncImageScroll>& t) {
  t.Field("pair", &SyncImageScroll::pair);
}

void SyncImageScroll::Start() {
  obj = gameObject().GetComponent<eng::ScrollRect>();
  if (!obj) return;
  listener_ = obj->onValueChanged.Add([this](glm::vec2 p) { OnValueChanged(p); });
}

void SyncImageScroll::OnDestroy() {
  // The listener captures this, so it must not outlive the component; id 0 means Start added none.
  if (obj && listener_) obj->onValueChanged.Remove(listener_);
}

void SyncImageScroll::OnValueChanged(glm::vec2 position) {
  if (eng::ScrollRect* other = pair.get()) other->SetNormalizedPosition(position);
}

}  // namespace game
