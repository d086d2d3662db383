// CheckMarkObj: one check mark of the mini-game, on an image widget; ticked per difference found.
#pragma once

#include <memory>

#include "engine/assets/Sprite.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class CheckMarkObj : public eng::Component {
 public:
  std::shared_ptr<eng::Sprite> altSprite;  // the ticked look
  std::shared_ptr<eng::Sprite> defSprite;  // the unticked look, taken when the scene starts

  void ChangeSprite();  // tick
  void ChangeBack();    // untick

  static void Describe(eng::TypeBuilder<CheckMarkObj>& t);

 protected:
  void Start() override;  // remembers the sprite the image shows

 private:
  bool haveDefault_ = false;
};

}  // namespace game
