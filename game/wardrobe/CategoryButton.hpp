// CategoryButton: a category tab. It shows the category's "_on" art while anything of the
// category is worn and "_off" otherwise; the pressed look is the other one.
#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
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

  void Init(CategoryPtr c);
  void UpdateLook();

  static void Describe(eng::TypeBuilder<CategoryButton>& t);
};

}  // namespace game
