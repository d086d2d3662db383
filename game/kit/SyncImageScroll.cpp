#include "game/kit/SyncImageScroll.hpp"

#include "engine/core/FieldTraits.hpp"

namespace game {

void SyncImageScroll::Describe(eng::TypeBuilder<SyncImageScroll>& t) {
  t.Field("pair", &SyncImageScroll::pair);
}

void SyncImageScroll::Start() {
  obj = gameObject().GetComponent<eng::ScrollRect>();
  if (eng::ScrollRect* own = obj.get())
    listener_ = own->onValueChanged.Add([this](glm::vec2 p) { OnValueChanged(p); });
}

void SyncImageScroll::OnDestroy() {
  if (eng::ScrollRect* own = obj.get()) own->onValueChanged.Remove(listener_);
}

void SyncImageScroll::OnValueChanged(glm::vec2 position) {
  if (eng::ScrollRect* p = pair.get()) p->SetNormalizedPosition(position);
}

}  // namespace game
