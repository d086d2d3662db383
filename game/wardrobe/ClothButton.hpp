// ClothButton: an item button of the list. It shows the item's "_on" art while the item is
// worn and "_off" otherwise (the pressed look is the other one), the item id as text when
// the art is missing, and a lock overlay with the price while the item is locked.
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "game/wardrobe/ClothingItem.hpp"

namespace eng {
class Image;
class Button;
class Text;
}  // namespace eng

namespace game {

class ClothButton : public eng::Component {
 public:
  eng::Ref<eng::Image> img;
  eng::Ref<eng::Button> btn;
  ItemPtr cloth;
  eng::Ref<eng::Text> t;
  eng::Ref<eng::Image> locked;  // lock overlay; a text label among its children shows the price

  void Init(ItemPtr item);
  void Show();
  void Hide();
  void UpdateLock();

  static void Describe(eng::TypeBuilder<ClothButton>& t);
};

// ScrollBack / ScrollForth: the stage-paging arrows. Each hides itself on reaching the first
// or the last stage; neither shows the other again.
class ScrollBack : public eng::Component, public eng::PointerClickHandler {
 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<ScrollBack>&) {}
};

class ScrollForth : public eng::Component, public eng::PointerClickHandler {
 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<ScrollForth>&) {}
};

}  // namespace game
