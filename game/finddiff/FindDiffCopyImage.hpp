// FindDiffCopyImage: inside each picture template; each time the picture is shown, the bottom
// picture (FindDiffManager's bottomImg) shows the altered image `diffPic`, unzoomed like the new
// top picture.
#pragma once

#include <memory>

#include "engine/assets/Sprite.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class FindDiffCopyImage : public eng::Component {
 public:
  std::shared_ptr<eng::Sprite> diffPic;

  static void Describe(eng::TypeBuilder<FindDiffCopyImage>& t);

 protected:
  void OnEnable() override;
};

}  // namespace game
