// UndoDimmer: shows the undo button dimmed while there is nothing to undo (no step of this
// wardrobe in the undo history). Only the look changes: the button takes taps as before.
#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"

namespace eng {
class Image;
}

namespace game {

class UndoDimmer : public eng::Component {
 public:
  eng::Ref<eng::Image> img;  // none: the Image on this object
  float dimmedAlpha = 0.4f;

  // True if the undo history holds a step that undo would act on.
  bool CanUndo() const;

  static void Describe(eng::TypeBuilder<UndoDimmer>& t);

 protected:
  void Update() override;
};

}  // namespace game
