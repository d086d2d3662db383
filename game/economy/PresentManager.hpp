// PresentManager: the shaking present button of the wardrobe. It is shown while some present is
// still locked; a tap picks one locked present at random and opens the unlock offer panel for it
// in its present variant, hides the button, and brings it back 120 seconds later (if a locked
// present remains). A rewarded video that unlocks any item hides the button while anything is
// still locked.
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "game/wardrobe/ClothingItem.hpp"

namespace eng {
class Button;
}

namespace game {

class Ads;
class GameManager;

class PresentManager : public eng::Component {
 public:
  static constexpr float kShowAgainSeconds = 120.0f;
  // The shake: 0.05 world units of a view ten units tall, in canvas units (1920 / 10 per unit),
  // every 0.5 s, looping.
  static constexpr float kShakeAmount = 0.05f * 192.0f;
  static constexpr float kShakeSeconds = 0.5f;

  eng::Ref<eng::Button> btn;
  eng::Ref<GameManager> gm;

  void ShowButton();
  void OnButtonClick();
  void OnSomeClothUnclokForPresent();

  static void Describe(eng::TypeBuilder<PresentManager>& t);

 protected:
  // Subscribes to the facade's unlock event, then ShowButton.
  void Start() override;
  // Unsubscribes.
  void OnDestroy() override;

 private:
  ItemPtr RandomLockedPresent();

  eng::Ref<Ads> subscribedTo_;
  int subscription_ = 0;
  bool homeKnown_ = false;
  glm::vec2 home_{0.0f};
};

}  // namespace game
