// MapBGResize: stretches the map background over the main camera's view when its scene
// starts. The picture's aspect ratio is not kept.
#pragma once

#include "engine/core/GameObject.hpp"

namespace game {

class MapBGResize : public eng::Component {
 public:
  static void Describe(eng::TypeBuilder<MapBGResize>&) {}

 protected:
  void Start() override;
};

}  // namespace game
