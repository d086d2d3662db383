// PanelCloser: hides a panel when its close control is tapped (operation "Close").
#pragma once

#include "engine/core/Engine.hpp"

namespace game {

class PanelCloser : public eng::Component {
 public:
  eng::Ref<eng::GameObject> panel;  // none: this component's own object
  void Close();
  static void Describe(eng::TypeBuilder<PanelCloser>& t);
};

}  // namespace game
