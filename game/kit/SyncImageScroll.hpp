// SyncImageScroll: keeps a second scroll view (`pair`) at the normalized position of the scroll
// view on its own object, so two pictures scroll as one. Pairing two views both ways settles at
// once, because a view set to the position it already has reports no change.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace game {

class SyncImageScroll : public eng::Component {
 public:
  eng::Ref<eng::ScrollRect> pair;  // the view that follows this one
  eng::Ref<eng::ScrollRect> obj;   // this object's own view, found when the scene starts

  // Listener on the own view: moves `pair` to `position`.
  void OnValueChanged(glm::vec2 position);

  static void Describe(eng::TypeBuilder<SyncImageScroll>& t);

 protected:
  void Start() override;      // finds the own view and listens to it
  void OnDestroy() override;  // stops listening

 private:
  int listener_ = 0;
};

}  // namespace game
