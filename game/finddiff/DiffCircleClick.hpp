// DiffCircleClick: a tap plays the win particles at the tapped point; nothing is revealed and
// no life is lost.
#pragma once

#include "engine/core/Engine.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace game {

class DiffCircleClick : public eng::Component, public eng::PointerClickHandler {
 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<DiffCircleClick>&) {}
};

}  // namespace game
