// ExpandContentToFitAllChildren: when its scene starts, makes its grid tall enough for all its
// children at two per row: rows = children / 2 (an odd last child adds no row), height =
// vertical spacing x rows + imgHeight x rows + imgHeight / 10. Later changes are not followed.
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class ExpandContentToFitAllChildren : public eng::Component {
 public:
  int imgHeight = 632;  // height of one row's picture

  // The height for `children` children with `spacing` between rows.
  static float HeightFor(int children, float spacing, int imgHeight);

  static void Describe(eng::TypeBuilder<ExpandContentToFitAllChildren>& t);

 protected:
  void Start() override;
};

}  // namespace game
