// StageArrows: shows both stage-paging arrows again whenever the wardrobe is entered (its
// object is shown: from the menu or from the town map). Within a visit each arrow keeps
// its own rule and hides itself at its end; without this, paging to one end and back would
// leave both hidden and shut the player out of the other stages until the scene reloads.
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class StageArrows : public eng::Component {
 public:
  eng::Ref<eng::GameObject> back;
  eng::Ref<eng::GameObject> forth;

  static void Describe(eng::TypeBuilder<StageArrows>& t);

 protected:
  void OnEnable() override;
};

}  // namespace game
