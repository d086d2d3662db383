/*
 * Resolves the two resource paths when the component awakes. The top sprite goes straight into the
 * image on the scroll view's content, while the altered one is only left in diffPic for
 * FindDiffCopyImage to pass on. Either half is skipped by itself when its target is missing.
 */
#include "game/finddiff/FindDiffPictureArt.hpp"

#include "engine/assets/Resources.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/finddiff/FindDiffCopyImage.hpp"

namespace game {

void FindDiffPictureArt::Describe(eng::TypeBuilder<FindDiffPictureArt>& t) {
  t.Field("picture", &FindDiffPictureArt::picture);
  t.Field("altered", &FindDiffPictureArt::altered);
}

void FindDiffPictureArt::Awake() {
  eng::ScrollRect* view = gameObject().GetComponent<eng::ScrollRect>();
  eng::GameObject* content = view ? view->content.get() : nullptr;
  if (eng::Image* img = content ? content->GetComponent<eng::Image>() : nullptr)
    img->sprite = eng::Resources::LoadSprite(picture);
  if (FindDiffCopyImage* copy = gameObject().GetComponentInChildren<FindDiffCopyImage>(true))
    copy->diffPic = eng::Resources::LoadSprite(altered);
}

}  // namespace game
