/*
 * Builds the gallery's cells and carries each picture's path from the list to the enlarged view.
 * GetDollGalleryImages copies the template once per readable picture and gives the path to the
 * cell's DollGalleryEnhanceImage. A tap there loads the full picture into the enlarged view and
 * leaves the path and the object to hide in its EnhancedImage. DeletePic then works on what the
 * last tap left there, while Share takes the texture from its own image reference.
 */
#include "game/photo/DollGallery.hpp"

#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/Sprite.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Image.hpp"
#include "game/photo/GalleryPictures.hpp"
#include "game/photo/SharePicture.hpp"

namespace game {

void GetDollGalleryImages::Describe(eng::TypeBuilder<GetDollGalleryImages>& t) {
  t.Field("imgPref", &GetDollGalleryImages::imgPref);
  t.Field("childTo", &GetDollGalleryImages::childTo);
}

void GetDollGalleryImages::Awake() {
  if (!imgPref || !childTo) {
    eng::Log::Warning("Doll gallery: no cell template or list content");
    return;
  }
  for (const std::filesystem::path& path : GalleryPictures::List()) {
    std::string error;
    auto picture = GalleryPictures::Load(path, &error);
    if (!picture) {
      eng::Log::Warning("Doll gallery: skipped " + path.string() + ": " + error);
      continue;
    }
    eng::Log::Info(path.string() + "  " + std::to_string(picture->width) + "x" +
                   std::to_string(picture->height));
    auto sprite = eng::Sprite::Create(picture->thumbnail, glm::vec2(0.5f, 0.5f));
    eng::GameObject* cell = engine().Instantiate(*imgPref, childTo.get());
    auto* refs = cell->GetComponent<DollGalleryTemplateReferences>();
    // The parts are looked up one by one and each may be absent: the cell is still added, only
    // without a picture or without a path to open.
    if (refs && refs->imageGO) {
      if (auto* image = refs->imageGO->GetComponent<eng::Image>()) image->sprite = sprite;
      if (auto* enhance = refs->imageGO->GetComponent<DollGalleryEnhanceImage>())
        enhance->imagePath = path.string();
    }
    // Activated last, so a cell copied from an inactive template appears with its sprite and path
    // already set.
    cell->SetActive(true);
  }
}

void DollGalleryTemplateReferences::Describe(eng::TypeBuilder<DollGalleryTemplateReferences>& t) {
  t.Field("imageGO", &DollGalleryTemplateReferences::imageGO);
}

void DollGalleryEnhanceImage::Describe(eng::TypeBuilder<DollGalleryEnhanceImage>& t) {
  t.Field("enhImg", &DollGalleryEnhanceImage::enhImg);
  t.Field("imagePath", &DollGalleryEnhanceImage::imagePath);
  t.Field("fullObj", &DollGalleryEnhanceImage::fullObj);
}

void DollGalleryEnhanceImage::OnPointerClick(eng::PointerEventData&) {
  Enhance();
}

void DollGalleryEnhanceImage::Enhance() {
  if (!enhImg) return;
  enhImg->SetActive(true);
  // The enlarged view shows the full picture; the cell's small copy stands in if the file has
  // gone or become unreadable since the list was made.
  std::shared_ptr<eng::Sprite> sprite;
  std::string error;
  if (auto full = eng::DecodeImageFile(imagePath, &error)) {
    sprite = eng::Sprite::Create(full, glm::vec2(0.5f, 0.5f));
  } else {
    eng::Log::Warning("Doll gallery: cannot open " + imagePath + ": " + error);
    if (auto* own = gameObject().GetComponent<eng::Image>()) sprite = own->sprite;
  }
  // Assigned even when `sprite` is null, so that a picture from an earlier tap does not stay on
  // view under the new path.
  if (auto* image = enhImg->GetComponent<eng::Image>()) image->sprite = sprite;
  if (auto* enhanced = enhImg->GetComponent<EnhancedImage>()) {
    enhanced->pic = imagePath;
    enhanced->selectedObj = fullObj;
  }
}

void EnhancedImage::Describe(eng::TypeBuilder<EnhancedImage>& t) {
  t.Field("pic", &EnhancedImage::pic);
  t.Field("selectedObj", &EnhancedImage::selectedObj);
  t.Operation("DeletePic", &EnhancedImage::DeletePic);
}

void EnhancedImage::DeletePic() {
  if (!pic.empty()) GalleryPictures::Delete(pic);
  // The cell is hidden, not destroyed, and the list is not built again.
  if (selectedObj) selectedObj->SetActive(false);
}

void DollGalleryShare::Describe(eng::TypeBuilder<DollGalleryShare>& t) {
  t.Field("img", &DollGalleryShare::img);
  t.Operation("Share", &DollGalleryShare::Share);
}

void DollGalleryShare::OnPointerClick(eng::PointerEventData&) {
  Share();
}

// Shares the texture the image holds at this moment, which is the small copy if the full file
// could not be opened. With no image or sprite a null texture is passed on, and TakeSSAndShare has
// to deal with it.
void DollGalleryShare::Share() {
  std::shared_ptr<eng::Texture> t;
  if (img && img->sprite) t = img->sprite->texture();
  StartCoroutine(TakeSSAndShare(t));
}

}  // namespace game
