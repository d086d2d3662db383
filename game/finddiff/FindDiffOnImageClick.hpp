// FindDiffOnImageClick: on the image widgets of the two pictures. A tap that reaches it hit no
// spot: a miss, which costs a life and plays the lose particles at the tap.
#pragma once

#include "engine/core/Engine.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace game {

class FindDiffOnImageClick : public eng::Component, public eng::PointerClickHandler {
 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<FindDiffOnImageClick>&) {}
};

}  // namespace game
