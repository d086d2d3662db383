#include "engine/core/FrameStep.hpp"

#include "engine/core/Engine.hpp"

namespace eng {

void FrameStep::Run(float dt) {
  if (beforeFrame_) beforeFrame_();
  engine_.Step(dt);
  if (afterFrame_) afterFrame_();
  if (present_) present_();
  ++frames_;
}

}  // namespace eng
