// CategoryButton: a category tab. It shows the category's "_on" art while anything of the
// category is worn and "_off" otherwise; the pressed look is the other one. Its padlock holds
// the category as it is when the doll is dressed at random (closed while held).
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "game/wardrobe/CategoryItem.hpp"

namespace eng {
class Image;
class Button;
class Text;
}  // namespace eng

namespace game {

class CategoryButton : public eng::Component {
 public:
  eng::Ref<eng::Image> img;
  eng::Ref<eng::Button> btn;
  CategoryPtr category;
  eng::Ref<eng::Text> t;
  eng::Ref<eng::Image> padlock;  // none: a tab without a padlock
  static constexpr const char* kPadlockOpen = "ui/padlock_open";
  static constexpr const char* kPadlockClosed = "ui/padlock_closed";

  void Init(CategoryPtr c);
  void UpdateLook();
  // The padlock's tap: holds the category, or lets it go.
  void ToggleHold();
  bool held() const;

  static void Describe(eng::TypeBuilder<CategoryButton>& t);
};

}  // namespace game
