#include "game/photo/DollGallery.hpp"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/assets/ImageCodec.hpp"
#include "engine/assets/Sprite.hpp"
#include "engine/core/CoreCount.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DecodeQueue.hpp"
#include "engine/storage/Prefs.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/SceneTable.hpp"
#include "game/kit/PanelCloser.hpp"
#include "game/model/GameModel.hpp"
#include "game/photo/GalleryPictures.hpp"
#include "game/photo/PhotoLooks.hpp"
#include "game/photo/SharePicture.hpp"

namespace game {

GetDollGalleryImages::GetDollGalleryImages() = default;
GetDollGalleryImages::~GetDollGalleryImages() {
  if (decoder_) decoder_->CancelLater();
}

void GetDollGalleryImages::Describe(eng::TypeBuilder<GetDollGalleryImages>& t) {
  t.Field("imgPref", &GetDollGalleryImages::imgPref);
  t.Field("childTo", &GetDollGalleryImages::childTo);
  t.Field("emptyText", &GetDollGalleryImages::emptyText);
  t.Field("bottomPadding", &GetDollGalleryImages::bottomPadding);
}

void GetDollGalleryImages::Awake() {
  if (!imgPref || !childTo) {
    eng::Log::Warning("Doll gallery: no cell template or list content");
    return;
  }
  if (auto* grid = childTo->GetComponent<eng::GridLayoutGroup>())
    grid->padding.bottom = std::max(grid->padding.bottom, bottomPadding);
  PhotoLooks::ForgetMissing(eng::Prefs::Store());  // what a kill while deleting left behind
  for (const std::filesystem::path& path : GalleryPictures::List()) {
    std::string error;
    auto picture = GalleryPictures::Load(path, &error);
    if (!picture) {
      eng::Log::Warning("Doll gallery: skipped " + path.string() + ": " + error);
      continue;
    }
    eng::Log::Info(path.string() + "  " + std::to_string(picture->width) + "x" +
                   std::to_string(picture->height));
    eng::GameObject* cell = engine().Instantiate(*imgPref, childTo.get());
    Cell entry{cell, nullptr, path, picture->width, picture->height, picture->thumbnailFile};
    auto* refs = cell->GetComponent<DollGalleryTemplateReferences>();
    if (refs && refs->imageGO) {
      entry.image = refs->imageGO->GetComponent<eng::Image>();
      if (auto* enhance = refs->imageGO->GetComponent<DollGalleryEnhanceImage>())
        enhance->imagePath = path.string();
    }
    cell->SetActive(true);
    cells_.push_back(std::move(entry));
  }
  if (cells_.empty()) ShowEmptyHint();
  // In a scroll view the cells are placed by the layout at the end of this frame, and their
  // thumbnails are asked for from the next one on; a list that does not scroll asks for every
  // one at once.
  if (!ScrollView()) Update();
}

const eng::ScrollRect* GetDollGalleryImages::ScrollView() const {
  for (eng::GameObject* g = childTo ? childTo->parent() : nullptr; g; g = g->parent()) {
    auto* s = g->GetComponent<eng::ScrollRect>();
    if (s && s->content.get() == childTo.get()) return s;
  }
  return nullptr;
}

void GetDollGalleryImages::ShowEmptyHint() {
  eng::GameObject* area = childTo->parent() ? childTo->parent() : childTo.get();
  eng::GameObject* hint = engine().CreateObject("EmptyHint", area);
  auto& rect = hint->transform();
  rect.SetAnchors({0.1f, 0.45f}, {0.9f, 0.85f});
  rect.SetSizeDelta({0, 0});
  auto* text = hint->AddComponent<eng::Text>();
  text->text = emptyText;
  text->fontSize = 64;
  text->alignment = eng::TextAnchor::MiddleCenter;
  text->color = eng::Color{0.353f, 0.239f, 0.361f, 1};
  text->raycastTarget = false;
}

int GetDollGalleryImages::thumbnailsHeld() const {
  int held = 0;
  for (const Cell& c : cells_) held += c.image && c.image->sprite;
  return held;
}

int GetDollGalleryImages::thumbnailsComing() const {
  int coming = 0;
  for (const Cell& c : cells_) coming += c.coming != nullptr;
  return coming;
}

void GetDollGalleryImages::TakeArrivals() {
  if (!decoder_) return;
  arrivals_.Take(*decoder_, [&](const std::shared_ptr<const eng::Texture>& t) {
    // A cell let go of meanwhile (scrolled far away, or gone) no longer waits for it.
    auto c = std::find_if(cells_.begin(), cells_.end(), [&](const Cell& c) { return c.coming == t; });
    if (c == cells_.end()) return false;
    if (c->image && c->cell) c->image->sprite = eng::Sprite::Create(c->coming, glm::vec2(0.5f, 0.5f));
    c->coming = nullptr;
    return true;
  });
}

void GetDollGalleryImages::Update() {
  TakeArrivals();
  // The view the cells scroll through; without one every cell is in view.
  const eng::ScrollRect* scroll = ScrollView();
  float viewBottom = 0, viewTop = 0;
  if (scroll) {
    const eng::GameObject& view = scroll->viewport ? *scroll->viewport : scroll->gameObject();
    const auto corners = view.transform().GetWorldCorners();
    viewBottom = corners[0].y, viewTop = corners[1].y;
  }
  const float height = viewTop - viewBottom;
  for (Cell& c : cells_) {
    if (!c.image || !c.cell) continue;
    bool near = true, far = false;
    if (height > 0) {
      const auto corners = c.cell->transform().GetWorldCorners();
      const float bottom = corners[0].y, top = corners[1].y;
      // Given within half a view's height of the view (decoded before it scrolls in), taken back
      // beyond one and a half.
      near = top >= viewBottom - height / 2 && bottom <= viewTop + height / 2;
      far = top < viewBottom - 1.5f * height || bottom > viewTop + 1.5f * height;
    }
    if (near && !c.image->sprite && !c.coming) {
      // Decoded off the frame: from the kept small copy, or the first time from the picture.
      GalleryPicture picture{c.path, c.width, c.height, c.thumbnailFile};
      c.coming = GalleryPictures::Thumbnail(picture);
      // A few threads only, half the cores at most, below the frames' priority: the frames' own
      // drawing and decoding keep the others, and a first visit's full pictures would otherwise
      // take every core (and their buffers the memory) at once.
      if (!decoder_)
        decoder_ = std::make_unique<eng::DecodeQueue>(std::clamp(eng::UsableCores() / 2, 1, 3),
                                                      eng::DecodeQueue::Priority::Background);
      decoder_->DecodeLater(c.coming);
    } else if (far) {
      c.image->sprite = nullptr;
      c.coming = nullptr;
    }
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
  if (auto* image = enhImg->GetComponent<eng::Image>()) image->sprite = sprite;
  if (auto* enhanced = enhImg->GetComponent<EnhancedImage>()) enhanced->Show(imagePath, fullObj);
}

void EnhancedImage::Describe(eng::TypeBuilder<EnhancedImage>& t) {
  t.Field("pic", &EnhancedImage::pic);
  t.Field("selectedObj", &EnhancedImage::selectedObj);
  t.Field("wearAgain", &EnhancedImage::wearAgain);
  t.Field("hideWhileShown", &EnhancedImage::hideWhileShown);
  t.Operation("DeletePic", &EnhancedImage::DeletePic);
  t.Operation("WearAgain", &EnhancedImage::WearAgain);
}

void EnhancedImage::Show(const std::string& path, eng::Ref<eng::GameObject> cell) {
  pic = path;
  selectedObj = cell;
  if (wearAgain) wearAgain->SetActive(PhotoLooks::Find(eng::Prefs::Store(), pic).has_value());
  PutAway(true);
}

void EnhancedImage::OnEnable() {
  PutAway(true);
}

// However the view goes (its close control, a delete, the back key, the gallery put away), what
// it put away comes back.
void EnhancedImage::OnDisable() {
  PutAway(false);
}

void EnhancedImage::PutAway(bool away) {
  for (auto& g : hideWhileShown)
    if (g) g->SetActive(!away);
}

void EnhancedImage::WearAgain() {
  const std::optional<Look> look = pic.empty() ? std::nullopt : PhotoLooks::Find(eng::Prefs::Store(), pic);
  if (!look) {
    eng::Log::Warning("Doll gallery: " + (pic.empty() ? std::string("no picture") : pic) +
                      " carries no look");
    if (wearAgain) wearAgain->SetActive(false);
    return;
  }
  GameModel& model = Model(*this);
  model.looks.ChooseToWear(*look, model.session);
  eng::Log::Info("Doll gallery: wearing the look of " + std::filesystem::path(pic).filename().string() +
                 " again");
  LoadScene(engine(), "game");
}

void EnhancedImage::DeletePic() {
  if (!pic.empty()) {
    GalleryPictures::Delete(pic);
    // A picture that could not be deleted is still listed next time, and keeps its look.
    std::error_code ec;
    if (!std::filesystem::exists(pic, ec) && !ec) PhotoLooks::Forget(eng::Prefs::Store(), pic);
  }
  // The picture is gone: its cell leaves the list and the view closes, as no picture is left to show.
  if (selectedObj) eng::Destroy(selectedObj.get());
  selectedObj = nullptr;
  pic.clear();
  if (auto* image = gameObject().GetComponent<eng::Image>()) image->sprite = nullptr;
  if (auto* closer = gameObject().GetComponent<PanelCloser>())
    closer->Close();
  else
    gameObject().SetActive(false);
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
