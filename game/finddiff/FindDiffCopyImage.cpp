#include "game/finddiff/FindDiffCopyImage.hpp"

#include "engine/render/SpriteField.hpp"
#include "engine/ui/Image.hpp"
#include "game/finddiff/FindDiffManager.hpp"

namespace game {

void FindDiffCopyImage::Describe(eng::TypeBuilder<FindDiffCopyImage>& t) {
  t.Field("diffPic", &FindDiffCopyImage::diffPic);
}

void FindDiffCopyImage::OnEnable() {
  FindDiffManager* manager = FindDiffManager::inst.get();
  eng::GameObject* bottom = manager ? manager->bottomImg.get() : nullptr;
  if (eng::Image* img = bottom ? bottom->GetComponent<eng::Image>() : nullptr) img->sprite = diffPic;
}

}  // namespace game
