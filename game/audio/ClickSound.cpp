/*
 * A tap plays "click" unless the object's button refuses it; an object without a button clicks
 * too.
 */
#include "game/audio/ClickSound.hpp"

#include "engine/ui/Button.hpp"
#include "game/audio/Audio.hpp"

namespace game {

void ClickSound::OnPointerClick(eng::PointerEventData&) {
  if (auto* button = gameObject().GetComponent<eng::Button>(); button && !button->IsInteractable()) return;
  PlaySound(engine(), "click");
}

}  // namespace game
