// SyncImageScroll: keeps another scroll view (`pair`) at the normalized position of its own. When
// two views are each other's pair a move of either is copied to the other; the copy settles
// because a view set to the position it already has reports no change.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"

namespace eng {
class ScrollRect;
}

namespace game {

class SyncImageScroll : public eng::Component {
 public:
  eng::Ref<eng::ScrollRect> pair;  // the view that follows this one

  // Listener on its own view: moves `pair` to `position`.
  void OnValueChanged(glm::vec2 position);

  static void Describe(eng::TypeBuilder<SyncImageScroll>& t);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Ref<eng::ScrollRect> obj;  // this object's own view
  int listener_ = 0;
};

}  // namespace game
