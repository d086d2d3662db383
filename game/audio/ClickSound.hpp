// ClickSound: a tappable control's click. Put it first on the control's object: a tap plays the
// registry's "click" before the control's own handlers run (one of them may hide the control,
// and a hidden component hears nothing). A control whose button does not take the tap (not
// interactable, or under a fade group that forbids it) stays silent, as it does nothing.
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace game {

class ClickSound : public eng::Component, public eng::PointerClickHandler {
 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  static void Describe(eng::TypeBuilder<ClickSound>&) {}
};

}  // namespace game
