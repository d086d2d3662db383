// RateUs: a control that opens this app's own store page when the player taps it.
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace game {

class RateUs : public eng::Component, public eng::PointerClickHandler {
 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<RateUs>&) {}
};

}  // namespace game
