/*
 * Sets a button image's alpha from the outfit's undo history, refreshing on each change event
 * while the component is enabled. The id kept from OnEnable is what OnDisable needs to
 * unsubscribe.
 */
#include "game/wardrobe/UndoDimmer.hpp"

#include <algorithm>

#include "engine/ui/Image.hpp"
#include "game/model/GameModel.hpp"

namespace game {

void UndoDimmer::Describe(eng::TypeBuilder<UndoDimmer>& t) {
  t.Field("img", &UndoDimmer::img);
  t.Field("dimmedAlpha", &UndoDimmer::dimmedAlpha);
  t.Field("redo", &UndoDimmer::redo);
}

bool UndoDimmer::CanUndo() const {
  const Outfit& outfit = Model(*this).session.outfit;
  return redo ? outfit.CanRedo() : outfit.CanUndo();
}

void UndoDimmer::OnEnable() {
  eng::Ref<UndoDimmer> self(this);
  listener_ = Model(*this).session.outfit.historyChanged.Add([self] {
    // Goes through a Ref, so a component already gone is skipped.
    if (UndoDimmer* d = self.get()) d->Refresh();
  });
  // Catches up with changes made while no listener was attached.
  Refresh();
}

void UndoDimmer::OnDisable() {
  Model(*this).session.outfit.historyChanged.Remove(listener_);
}

void UndoDimmer::Refresh() {
  eng::Image* image = img ? img.get() : gameObject().GetComponent<eng::Image>();
  if (image) image->color.a = CanUndo() ? 1.0f : std::clamp(dimmedAlpha, 0.0f, 1.0f);
}

}  // namespace game
