// Easing curves for tweens: each maps normalised time 0..1 to progress.
// Every curve gives exactly 0 at t <= 0 and exactly 1 at t >= 1, so a finished tween lands
// on its end value. The "back" curves overshoot (go past 1, or below 0) in between.
#pragma once

namespace eng {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,  // the default of every tween
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
};

// Progress of `ease` at normalised time t (clamped to 0..1).
float EaseValue(Ease ease, float t);

}  // namespace eng
