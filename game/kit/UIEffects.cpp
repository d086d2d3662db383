/*
 * Fades run as coroutines on this component, while slides and shakes are handed to the tween
 * library. A panel's entrance uses both: its slide is recorded in sliding_ with the resting place,
 * then its alpha is faded from 0.
 */
#include "game/kit/UIEffects.hpp"

#include <algorithm>

#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/kit/Singleton.hpp"

namespace game {

void UIEffects::Describe(eng::TypeBuilder<UIEffects>& t) {
  t.Operation("ShakeNode", &UIEffects::ShakeNode);
}

void UIEffects::Awake() {
  ClaimSingleton(this);
}

eng::Routine UIEffects::FadeTo(eng::Ref<eng::CanvasGroup> group, float aValue, float aTime) {
  if (!group) co_return;
  const float start = group->alpha;
  float t = 0;
  group->alpha = start;
  co_await eng::NextFrame{};
  for (;;) {
    // Tested again after each wait, since the group may be destroyed meanwhile; a time of 0 or
    // less ends the fade with alpha unchanged.
    if (!group || aTime <= 0) co_return;
    t += group->engine().time().deltaTime / aTime;
    if (t >= 1) co_return;
    // From 0 to 1 in 0.5 s with 0.125 s frames, this writes 0.25, 0.5 and 0.75, then the fade
    // ends.
    group->alpha = start + (aValue - start) * std::clamp(t, 0.0f, 1.0f);
    co_await eng::NextFrame{};
  }
}

void UIEffects::FadeCanvaseGroup(eng::CanvasGroup* canvasGroup, float aValue, float aTime) {
  if (!canvasGroup) return;
  StartCoroutine(FadeTo(eng::Ref<eng::CanvasGroup>(canvasGroup), aValue, aTime));
}

void UIEffects::ShowPanelFromRightWithFadeIn(eng::CanvasGroup* panel) {
  if (!panel) return;
  eng::GameObject* go = &panel->gameObject();
  go->SetActive(true);
  go->SetAsLastSibling();

  // Drops destroyed panels and finished slides, so an entry found below belongs to a slide still
  // running.
  std::erase_if(sliding_, [](const auto& s) { return !s.first || !eng::Tween::IsTweening(s.first.get()); });
  auto resting =
      std::find_if(sliding_.begin(), sliding_.end(), [&](const auto& s) { return s.first.get() == go; });
  if (resting != sliding_.end()) {
    eng::Tween::StopAll(go);
    go->transform().SetPosition(resting->second);
    sliding_.erase(resting);
  }
  // Read only after a running slide is undone; otherwise a point midway would become the resting
  // place.
  const glm::vec3 home = go->transform().position();
  const float halfScreen = static_cast<float>(engine().screen().width) * 0.5f;
  eng::Tween::MoveFrom(go, home + glm::vec3(1, 0, 0) * halfScreen, kSlideSeconds);
  sliding_.emplace_back(eng::Ref<eng::GameObject>(go), home);

  panel->alpha = 0;
  FadeCanvaseGroup(panel, 1, kFadeSeconds);
}

void UIEffects::ShakeNode(eng::GameObject* go) {
  if (!go) return;
  eng::Tween::ShakePosition(go, glm::vec3(30, 30, 0), 0.5f);
  eng::Tween::ShakeRotation(go, glm::vec3(0, 0, 30), 0.5f);
}

}  // namespace game
