// UndoDimmer: shows the undo button dimmed while there is nothing to undo, or (with `redo`) the
// redo button while there is nothing to redo. The look changes when the outfit's history does;
// the button takes taps as before.
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace eng {
class Image;
}

namespace game {

class UndoDimmer : public eng::Component {
 public:
  eng::Ref<eng::Image> img;  // none: the Image on this object
  float dimmedAlpha = 0.4f;
  bool redo = false;  // dims for redo instead of undo

  // True if undo (redo) would act on something.
  bool CanUndo() const;

  static void Describe(eng::TypeBuilder<UndoDimmer>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  int listener_ = 0;
};

}  // namespace game
