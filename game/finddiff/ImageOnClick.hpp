// ImageOnClick: a tap moves the lose effect's holder to the tapped point (and plays nothing).
#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace game {

class ImageOnClick : public eng::Component, public eng::PointerClickHandler {
 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<ImageOnClick>&) {}
};

}  // namespace game
