// SetPlayerModel: gives the girl's map figure the look of the chosen girl when its scene
// starts: the dark figure for an odd girl index, the light one for an even index, scaled so
// that the figure keeps the world height of the placeholder the scene gave it.
#pragma once

#include <memory>

#include "engine/assets/Sprite.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class SetPlayerModel : public eng::Component {
 public:
  std::shared_ptr<eng::Sprite> darkSprite;
  std::shared_ptr<eng::Sprite> lightSprite;

  static void Describe(eng::TypeBuilder<SetPlayerModel>& t);

 protected:
  void Start() override;
};

}  // namespace game
