// Button: calls onClick when tapped (press and release on it, no drag in between), while
// interactable and not inside a non-interactable fade group.
// Transitions show its state on targetGraphic (by default the Graphic on its own object):
//   SpriteSwap: while pressed the target Image shows spriteState.pressedSprite (while not
//               interactable, disabledSprite); otherwise its own sprite. A missing state
//               sprite shows the normal sprite.
//   ColorTint:  the target's state tint becomes the colour of the state times colorMultiplier.
#pragma once

#include <memory>

#include "engine/assets/Sprite.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/ui/ClickEvent.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace eng {

struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;
  static void Describe(RecordBuilder<SpriteState>& r);
};

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;  // kept for scene files; changes are immediate
  static void Describe(RecordBuilder<ColorBlock>& r);
};

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap, Animation };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;
  SpriteState spriteState;
  ColorBlock colors;
  ClickEvent onClick;

  bool isPressed() const { return pressed_; }
  // Interactable and no fade group above forbids interaction.
  bool IsInteractable() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

  static void Describe(TypeBuilder<Button>& t);

 protected:
  void Awake() override;
  void OnEnable() override { ApplyState(); }
  void OnDisable() override;
  void Update() override { ApplyState(); }

 private:
  void ApplyState();

  bool pressed_ = false;
  Transition applied_ = Transition::None;
};

}  // namespace eng
