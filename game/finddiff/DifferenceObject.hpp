// DifferenceObject: one difference spot, an image widget laid over a picture where the two
// pictures differ. At scene start a spot on the top picture copies itself onto the bottom
// picture at the same place and the two become a pair; each registers with FindDiffManager.
// A tap on either reveals both (the spot then shows its sprite) and plays the win particles at
// the tap. While hidden the spot is fully transparent but still takes taps.
//
// Looks (image tint): hidden (0,0,0,0); found (1,1,1,1); hinted: alpha 0.6 pulsing white -> red
// -> white, 1.2 s each way; hint given up: solid red (1,0,0,1) until found.
#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace eng {
class Image;
}

namespace game {

class DifferenceObject : public eng::Component, public eng::PointerClickHandler {
 public:
  static constexpr float kPulseSeconds = 1.2f;
  static constexpr float kHintAlpha = 0.6f;

  eng::Ref<eng::Image> img;               // the spot's own image widget
  eng::Ref<DifferenceObject> pair;        // the twin on the other picture
  bool clicked = false;                   // revealed
  eng::Ref<eng::GameObject> bottomImage;  // FindDiffManager's bottom picture
  bool hintedAt = false;                  // hinted at or revealed: never hinted at again

  // Shows both spots of the pair as found and tells the manager (once per spot).
  void Reveal();
  // Stops the pulse; an unfound spot turns solid red.
  void Break();
  // Starts the pulse (once per spot).
  void HintAt();

  void OnPointerClick(eng::PointerEventData& e) override;

  static void Describe(eng::TypeBuilder<DifferenceObject>& t);

 protected:
  void Start() override;  // registers, turns transparent, makes the bottom copy

 private:
  void CopyToBottomImg();
  eng::Routine ShiftColor();
  eng::Routine ShiftColorB();
  // One pulse leg: the tint goes from white to red (toRed) or back, then the other leg starts.
  eng::Routine Pulse(bool toRed);
};

}  // namespace game
