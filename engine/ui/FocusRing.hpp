// FocusRing: the keyboard focus drawn over the game: a thick dark band around the focused
// control with a bright line inside it (seen on light and dark art alike, without telling
// colours apart), and a small cross-hair where a picture would be tapped (see
// KeyboardAimTarget). It lives on a canvas of its own above every other one, made when first
// shown and kept across scene loads; photos of the game leave it out and it takes no taps.
#pragma once

#include <optional>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"

namespace eng {

class Engine;

class FocusRing {
 public:
  static constexpr int kSortingOrder = 2000;  // above the ad overlay's canvas

  explicit FocusRing(Engine& engine) : engine_(engine) {}
  ~FocusRing();
  FocusRing(const FocusRing&) = delete;
  FocusRing& operator=(const FocusRing&) = delete;

  // Around `control` (screen pixels), with the cross-hair at `aim` if given.
  void Show(const Rect& control, std::optional<glm::vec2> aim);
  void Hide();
  bool shown() const;
  // The root object of the ring's canvas, once made.
  GameObject* root() const { return root_.get(); }
  // Band thickness in screen pixels for the current screen.
  float thickness() const;

 private:
  void Build();

  Engine& engine_;
  Ref<GameObject> root_;
  Ref<GameObject> aim_;
};

}  // namespace eng
