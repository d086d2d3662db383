/*
 * Steps the engine between its optional hooks, counting unchanged frames before presenting and the
 * frame itself after.
 */
#include "engine/core/FrameStep.hpp"

#include "engine/core/Engine.hpp"

namespace eng {

void FrameStep::Run(float dt) {
  if (beforeFrame_) beforeFrame_();
  engine_.Step(dt);
  if (afterFrame_) afterFrame_();
  const bool changed = !changed_ || changed_();
  unchanged_ = changed ? 0 : unchanged_ + 1;
  if (present_ && changed) present_();
  ++frames_;
}

}  // namespace eng
