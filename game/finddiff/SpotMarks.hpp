// SpotMarks: what a difference spot shows beyond its tint, so that found, hinted and missed read
// by shape and motion, not by colour alone (the tint goes green / white-red / red, which a child
// who cannot tell red from green cannot read). On the spot's object, with three child images:
//   found    a tick badge beside the spot's ring, once the spot is revealed
//   hint     a dashed ring: pulsing in size while the hint runs, still once the hint is given
//            up (the spot went solid red), gone once found
//   missed   a dotted ring with an exclamation badge, while the lost puzzle shows what was not
//            found (ShowMissed)
// It reads the spot's state every frame and changes nothing of it; the copy on the other
// picture has its own marks (the spot is copied whole).
#pragma once

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace eng {
class Image;
}

namespace game {

class DifferenceObject;

class SpotMarks : public eng::Component {
 public:
  static constexpr float kPulseSeconds = 0.8f;  // one grow-and-shrink of the hint ring
  static constexpr float kPulseGrowth = 0.18f;  // its largest size, over the spot's

  eng::Ref<eng::Image> found;
  eng::Ref<eng::Image> hint;
  eng::Ref<eng::Image> missed;

  enum class Look { Hidden, Found, Hinted, GivenUp, Missed };
  Look look() const { return look_; }
  // Marks an unfound spot as missed (the lost puzzle's reveal); off again with false.
  void ShowMissed(bool on) { missedShown_ = on; }

  static void Describe(eng::TypeBuilder<SpotMarks>& t);

 protected:
  void Update() override;

 private:
  Look Current() const;

  Look look_ = Look::Hidden;
  bool missedShown_ = false;
  double pulseStart_ = 0;
};

}  // namespace game
