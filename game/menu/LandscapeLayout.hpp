// LandscapeLayout: another place for a menu object on a screen wider than tall. The scene gives
// the object its portrait rectangle; when its scene starts on a landscape screen, this puts the
// landscape values in (anchors, pivot, anchored position, size, scale). Like the other layout
// components it acts once per scene start.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class LandscapeLayout : public eng::Component {
 public:
  glm::vec4 anchors{0.5f, 0.5f, 0.5f, 0.5f};  // min x, min y, max x, max y
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  glm::vec3 scale{1.0f};

  static void Describe(eng::TypeBuilder<LandscapeLayout>& t);

 protected:
  void Awake() override;
};

}  // namespace game
