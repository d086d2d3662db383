// A component that records the pointer events it receives, for routing tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace ui_test {

class TapRecorder : public eng::Component,
                    public eng::PointerDownHandler,
                    public eng::PointerUpHandler,
                    public eng::PointerClickHandler {
 public:
  std::vector<std::string>* journal = nullptr;
  void OnPointerDown(eng::PointerEventData&) override { Note("down"); }
  void OnPointerUp(eng::PointerEventData&) override { Note("up"); }
  void OnPointerClick(eng::PointerEventData&) override { Note("click"); }

 private:
  void Note(const std::string& what) {
    if (journal) journal->push_back(gameObject().name() + "." + what);
  }
};

// Only clicks (no down/up handlers), as the map's buildings do.
class ClickOnly : public eng::Component, public eng::PointerClickHandler {
 public:
  int clicks = 0;
  glm::vec2 last{0.0f};
  void OnPointerClick(eng::PointerEventData& e) override {
    ++clicks;
    last = e.position;
  }
};

}  // namespace ui_test
