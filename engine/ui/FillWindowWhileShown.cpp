#include "engine/ui/FillWindowWhileShown.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/render/ScreenShape.hpp"

namespace eng {

void FillWindowWhileShown::Describe(TypeBuilder<FillWindowWhileShown>& t) {
  t.Field("minAspect", &FillWindowWhileShown::minAspect);
  t.Field("maxAspect", &FillWindowWhileShown::maxAspect);
}

void FillWindowWhileShown::OnEnable() {
  engine().Service<ScreenShape>().RequestFill(this, {minAspect, maxAspect});
}

void FillWindowWhileShown::OnDisable() {
  // OnDisable also runs when the object is destroyed while shown, a scene unload among them.
  if (auto* shape = engine().FindService<ScreenShape>()) shape->Release(this);
}

}  // namespace eng
