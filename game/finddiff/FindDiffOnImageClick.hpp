// FindDiffOnImageClick: on the image widgets of the two pictures. A tap that reaches it hit no
// spot: a miss, which costs a life and plays the lose particles at the tap; a cross marks the
// tap on the picture for a moment (MissMark). From the keyboard the picture is tapped where its
// cross-hair is moved to (eng::KeyboardAimTarget).
#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/ui/FocusNavigator.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace game {

class FindDiffOnImageClick : public eng::Component,
                             public eng::PointerClickHandler,
                             public eng::KeyboardAimTarget {
 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<FindDiffOnImageClick>&) {}
};

}  // namespace game
