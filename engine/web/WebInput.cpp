#include "engine/web/WebInput.hpp"

#include <emscripten/emscripten.h>

#include "engine/core/Engine.hpp"

extern "C" void wt_input_listen();  // web/lib/input.js

namespace eng {

namespace {
WebInput* current = nullptr;  // the input of the running page, while there is one
}  // namespace

WebInput::WebInput() {
  current = this;
  static bool listening = false;  // the page's listeners stay for the page's life
  if (!listening) wt_input_listen();
  listening = true;
}

WebInput::~WebInput() {
  if (current == this) current = nullptr;
}

glm::vec2 WebInput::ToScreen(glm::vec2 p) const {
  return {p.x, float(screenHeight_) - p.y};
}

void WebInput::Pointer(PointerEvent::Type type, glm::vec2 canvasPixel) {
  using T = PointerEvent::Type;
  // A move with nothing pressed, or a second press without a release, is not the engine's business.
  if ((type == T::Move || type == T::Up) && !pointerDown_) return;
  if (type == T::Down && pointerDown_) return;
  pointerDown_ = type != T::Up;
  events_.push_back({Event::Kind::Pointer, type, ToScreen(canvasPixel), {}});
}

void WebInput::Scroll(glm::vec2 canvasPixel, glm::vec2 notches) {
  events_.push_back({Event::Kind::Scroll, {}, ToScreen(canvasPixel), notches});
}

void WebInput::Back(bool down) {
  events_.push_back({down ? Event::Kind::BackDown : Event::Kind::BackUp});
}

void WebInput::KeyDown(KeyPress press) {
  Event e{Event::Kind::Key};
  e.key = press;
  events_.push_back(e);
}

void WebInput::Drain(Engine& engine) {
  Input& input = engine.input();
  // The back key's release counts in the frame after its press, as a key held for a moment.
  size_t i = 0;
  for (; i < events_.size(); ++i) {
    const Event& e = events_[i];
    if (e.kind == Event::Kind::BackUp && input.backKeyDown()) break;
    switch (e.kind) {
      case Event::Kind::Pointer:
        input.PushPointer(e.type, e.position);
        break;
      case Event::Kind::Scroll:
        input.PushScroll(e.position, e.delta);
        break;
      case Event::Kind::BackDown:
        input.PressBack();
        break;
      case Event::Kind::BackUp:
        input.ReleaseBack();
        break;
      case Event::Kind::Key:
        input.PushKey(e.key);
        break;
    }
  }
  events_.erase(events_.begin(), events_.begin() + long(i));
}

}  // namespace eng

// The page's glue calls these (web/lib/input.js); positions in canvas device pixels.
extern "C" {
EMSCRIPTEN_KEEPALIVE void wt_input_pointer(int type, float x, float y) {
  if (eng::current && type >= 0 && type <= 2) eng::current->Pointer(eng::PointerEvent::Type(type), {x, y});
}
EMSCRIPTEN_KEEPALIVE void wt_input_scroll(float x, float y, float dx, float dy) {
  if (eng::current) eng::current->Scroll({x, y}, {dx, dy});
}
EMSCRIPTEN_KEEPALIVE void wt_input_back(int down) {
  if (eng::current) eng::current->Back(down != 0);
}
EMSCRIPTEN_KEEPALIVE void wt_input_key(int key, int mods, int repeat) {
  // Only the keys the engine names (input.js sends those); anything else is dropped.
  const eng::Key k = eng::Key(key);
  if (!eng::current || eng::KeyName(k).empty() || mods < 0 || mods > 15) return;
  eng::current->KeyDown({k, unsigned(mods), repeat != 0});
}
}
