// DiffCircleClick: a tap plays the win particles at the tapped point; nothing is revealed and
// no life is lost. Keyboard play passes over it (eng::KeyboardSkipped): it has nothing to do.
#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/ui/FocusControls.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace game {

class DiffCircleClick : public eng::Component, public eng::PointerClickHandler, public eng::KeyboardSkipped {
 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<DiffCircleClick>&) {}
};

}  // namespace game
