/*
 * Gives the bottom picture its altered image whenever the object carrying this component is
 * enabled, and does nothing while there is no manager or bottom picture.
 */
#include "game/finddiff/FindDiffCopyImage.hpp"

#include "engine/render/SpriteField.hpp"
#include "engine/ui/Image.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/kit/UIZoomImage.hpp"

namespace game {

void FindDiffCopyImage::Describe(eng::TypeBuilder<FindDiffCopyImage>& t) {
  t.Field("diffPic", &FindDiffCopyImage::diffPic);
}

void FindDiffCopyImage::OnEnable() {
  FindDiffManager* manager = FindDiffManager::Of(engine());
  eng::GameObject* bottom = manager ? manager->bottomImg.get() : nullptr;
  if (!bottom) return;
  // Assigned as it is, even when null, so `diffPic` has to be filled before this object is
  // enabled.
  if (eng::Image* img = bottom->GetComponent<eng::Image>()) img->sprite = diffPic;
  // A new top picture comes unzoomed; the bottom one matches it.
  if (UIZoomImage* zoom = bottom->GetComponent<UIZoomImage>()) zoom->ResetZoom();
}

}  // namespace game
