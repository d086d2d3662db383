/*
 * Records one frame's pointer events; EndFrame drops these and the back-key edges, while held
 * states and the pointer position carry over.
 */
#include "engine/core/Input.hpp"

namespace eng {

void Input::PushPointer(PointerEvent::Type type, glm::vec2 position) {
  events_.push_back({type, position});
  position_ = position;
  if (type == PointerEvent::Type::Down) held_ = true;
  if (type == PointerEvent::Type::Up) held_ = false;
}

void Input::EndFrame() {
  events_.clear();
  scrolls_.clear();
  backDown_ = false;
  backUp_ = false;
}

}  // namespace eng
