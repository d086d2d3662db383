// OpenListMarker: shows which category's list is open. While a list is open, a highlight
// stands behind that category's tab (the tab keeps its own worn/not-worn art) and the list's
// scroll bar is shown; while no list is open, the highlight and the scroll bar are hidden and
// a short hint takes their place. It follows the wardrobe controller in the late phase, so
// the highlight sits on the tab where this frame's layout put it.
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "game/kit/LateUpdater.hpp"

namespace game {

class OpenListMarker : public LateUpdater {
 public:
  eng::Ref<eng::GameObject> highlight;   // drawn behind the tab row
  eng::Ref<eng::GameObject> closedHint;  // shown while no list is open
  eng::Ref<eng::GameObject> scrollbar;   // shown only while a list is open

  static void Describe(eng::TypeBuilder<OpenListMarker>& t);

 protected:
  void LateUpdate() override;
};

}  // namespace game
