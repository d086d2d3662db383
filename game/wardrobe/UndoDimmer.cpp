#include "game/wardrobe/UndoDimmer.hpp"

#include <algorithm>

#include "engine/ui/Image.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/ClothImage.hpp"

namespace game {

void UndoDimmer::Describe(eng::TypeBuilder<UndoDimmer>& t) {
  t.Field("img", &UndoDimmer::img);
  t.Field("dimmedAlpha", &UndoDimmer::dimmedAlpha);
}

bool UndoDimmer::CanUndo() const {
  // Steps whose layer belongs to a wardrobe that has been left are never acted on.
  const auto& history = Model(*this).session.history();
  return std::any_of(history.begin(), history.end(),
                     [](const HistoryRecord& r) { return static_cast<bool>(r.clothImage); });
}

void UndoDimmer::Update() {
  eng::Image* image = img ? img.get() : gameObject().GetComponent<eng::Image>();
  if (image) image->color.a = CanUndo() ? 1.0f : std::clamp(dimmedAlpha, 0.0f, 1.0f);
}

}  // namespace game
