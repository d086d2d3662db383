/*
 * Tracks whether a button is held and paints the matching look on its target graphic. The press
 * and release handlers set pressed_ and call ApplyState, which Update also runs, so a change of
 * interactable or of a fade group shows without a pointer event. applied_ records which transition
 * last wrote to the target, so that its effect can be undone when the mode changes.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteField.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"

namespace eng {

void SpriteState::Describe(RecordBuilder<SpriteState>& r) {
  r.Field("highlightedSprite", &SpriteState::highlightedSprite);
  r.Field("pressedSprite", &SpriteState::pressedSprite);
  r.Field("selectedSprite", &SpriteState::selectedSprite);
  r.Field("disabledSprite", &SpriteState::disabledSprite);
}

void ColorBlock::Describe(RecordBuilder<ColorBlock>& r) {
  r.Field("normalColor", &ColorBlock::normalColor);
  r.Field("highlightedColor", &ColorBlock::highlightedColor);
  r.Field("pressedColor", &ColorBlock::pressedColor);
  r.Field("selectedColor", &ColorBlock::selectedColor);
  r.Field("disabledColor", &ColorBlock::disabledColor);
  r.Field("colorMultiplier", &ColorBlock::colorMultiplier);
  r.Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Button::Describe(TypeBuilder<Button>& t) {
  t.Field("interactable", &Button::interactable);
  t.Field("transition", &Button::transition);
  t.Field("targetGraphic", &Button::targetGraphic);
  t.Field("spriteState", &Button::spriteState);
  t.Field("colors", &Button::colors);
  t.Field("onClick", &Button::onClick);
}

void Button::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Button::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyState();
}

// Not gated by IsInteractable, so a button switched off while held still lets go.
void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyState();
}

void Button::OnPointerClick(PointerEventData&) {
  // Asked again because the state may have changed since the press.
  if (!IsInteractable()) return;
  onClick.Invoke();
}

// A disabled component gets no up event, so the press is dropped here; otherwise the button would
// look pressed when enabled again.
void Button::OnDisable() {
  pressed_ = false;
  ApplyState();
}

void Button::ApplyState() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  auto* img = dynamic_cast<Image*>(g);
  // Undo what a previous transition mode left on the target.
  if (applied_ != transition) {
    if (applied_ == Transition::SpriteSwap && img) img->overrideSprite = nullptr;
    if (applied_ == Transition::ColorTint) g->stateTint = Color::White();
    applied_ = transition;
  }
  // Disabled wins over pressed: a held button that stops being interactable shows the disabled
  // look.
  const bool disabled = !IsInteractable();
  const bool pressed = pressed_ && isActiveAndEnabled();
  if (transition == Transition::SpriteSwap && img) {
    img->overrideSprite = disabled  ? spriteState.disabledSprite
                          : pressed ? spriteState.pressedSprite
                                    : nullptr;
  } else if (transition == Transition::ColorTint) {
    Color c = disabled ? colors.disabledColor : pressed ? colors.pressedColor : colors.normalColor;
    const float m = colors.colorMultiplier;
    // Alpha is scaled too, and each channel is capped at 1: pressed 0.78 with multiplier 2 gives
    // 1.56, stored as 1.
    g->stateTint = {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m),
                    std::min(1.0f, c.a * m)};
  }
}

}  // namespace eng
