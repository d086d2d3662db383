/*
 * Check() puts BeginWobble off to the end of the frame, so StopWobble also cancels a swing still
 * waiting to begin before it restores the rotation saved by Start.
 */
#include "game/map/GirlWobble.hpp"

namespace game {

void GirlWobble::Describe(eng::TypeBuilder<GirlWobble>& t) {
  DescribeTiming(t);
  t.Operation("StartWobble", &GirlWobble::StartWobble);
  t.Operation("StopWobble", &GirlWobble::StopWobble);
}

void GirlWobble::Start() {
  defaultRotation = transform().rotation();
}

void GirlWobble::StartWobble() {
  StartCoroutine(Check());
}

void GirlWobble::StopWobble() {
  StopAllCoroutines();
  transform().SetRotation(defaultRotation);
}

eng::Routine GirlWobble::Check() {
  co_await eng::EndOfFrame{};
  BeginWobble();
}

}  // namespace game
