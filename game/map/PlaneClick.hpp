// PlaneClick: the ground of the town map; a tap on it is written to the debug log and does
// nothing else.
#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace game {

class PlaneClick : public eng::Component, public eng::PointerClickHandler {
 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<PlaneClick>&) {}
};

}  // namespace game
