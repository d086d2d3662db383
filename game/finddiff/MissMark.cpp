#include "game/finddiff/MissMark.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"

namespace game {

namespace {
constexpr const char* kSprite = "ui/spot_miss";
}  // namespace

MissMark* MissMark::Place(eng::GameObject& picture, glm::vec2 screen) {
  eng::Engine& e = picture.engine();
  eng::GameObject* g = e.CreateObject("MissMark", &picture);
  eng::Transform& t = g->transform();
  t.MakeRect();
  // The tap in the picture's own units, measured from its lower-left corner.
  const glm::mat4 toLocal = glm::inverse(picture.transform().localToWorldMatrix());
  const glm::vec2 local(toLocal * glm::vec4(screen, 0.0f, 1.0f));
  const eng::Rect r = picture.transform().localRect();
  t.SetAnchors({0, 0}, {0, 0});
  t.SetPivot({0.5f, 0.5f});
  t.SetAnchoredPosition(local - r.min());
  // The same size on screen whatever the zoom: the picture's scale is undone.
  const float zoom = std::max(1e-3f, std::abs(picture.transform().localScale().x));
  t.SetSizeDelta(glm::vec2(kSize / zoom));
  auto* img = g->AddComponent<eng::Image>();
  img->sprite = eng::Resources::LoadSprite(kSprite);
  img->raycastTarget = false;
  return g->AddComponent<MissMark>();
}

void MissMark::Update() {
  const double now = engine().time().time;
  if (start_ < 0) start_ = now;
  const float t = float((now - start_) / kSeconds);
  if (t >= 1.0f) {
    eng::Destroy(&gameObject());
    return;
  }
  // Full for the first half, then fading.
  if (eng::Image* img = gameObject().GetComponent<eng::Image>())
    img->color.a = t < 0.5f ? 1.0f : 2.0f * (1.0f - t);
}

}  // namespace game
