// PanelCloser: hides a panel when its close control is tapped (operation "Close"). On a pop-up
// panel's own object (no other panel named) it also answers the back key while the pop-up is
// shown, so back closes the top-most pop-up before the screen under it, and gives the screen
// its back action again when the pop-up closes.
#pragma once

#include "engine/core/GameObject.hpp"
#include "game/kit/BackButtonManager.hpp"

namespace game {

class PanelCloser : public eng::Component {
 public:
  eng::Ref<eng::GameObject> panel;  // none: this component's own object
  void Close();
  static void Describe(eng::TypeBuilder<PanelCloser>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool ClosesItsOwnObject() const { return !panel || panel.get() == &gameObject(); }
  BorrowedBackAction back_;
};

}  // namespace game
