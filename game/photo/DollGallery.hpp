// The doll gallery browser of the menu:
//   GetDollGalleryImages          builds the list of cells once, when it wakes (the gallery panel
//                                 is first shown in a menu visit), newest picture first; a file
//                                 that is too large or not a picture is skipped with one log line.
//                                 Nothing is decoded then: a cell's thumbnail is decoded in the
//                                 background as it comes near the list's view (the cell shows its
//                                 plain placeholder until then, so no frame waits for a picture) and
//                                 taken back when far out of it, so opening takes the same time and
//                                 memory for any number of photos.
//                                 With no photos, the list says how to take one.
//   DollGalleryTemplateReferences on the cell template: the cell's picture part.
//   DollGalleryEnhanceImage       on each cell's picture: a tap opens the enlarged view with the
//                                 full picture.
//   EnhancedImage                 on the enlarged view: DeletePic deletes the shown picture (and the
//                                 look it carries), takes its cell out of the list and closes the
//                                 view (the counter "iter" is not changed). WearAgain, on the
//                                 "Wear again" control shown only for a photo that carries a look
//                                 (PhotoLooks), chooses that look and its girl and opens the game,
//                                 where the wardrobe puts it on as it starts (as "My looks" does).
//   DollGalleryShare              on the enlarged view's share button: shares the shown picture.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "game/photo/GalleryPictures.hpp"
#include "game/photo/ThumbnailArrivals.hpp"

namespace eng {
class DecodeQueue;
class Image;
class ScrollRect;
class Texture;
}  // namespace eng

namespace game {

class GetDollGalleryImages : public eng::Component {
 public:
  eng::Ref<eng::GameObject> imgPref;  // the cell template
  eng::Ref<eng::GameObject> childTo;  // the list content
  // Shown in the list while it has no photo.
  std::string emptyText = "No photos yet!\nDress up a girl and tap\nthe camera to take one.";
  // Room below the last row (canvas units, as the content's grid padding), so that the last row
  // scrolls up clear of the ad banner at the bottom of the screen.
  int bottomPadding = 130;

  GetDollGalleryImages();
  ~GetDollGalleryImages() override;

  // Cells holding their thumbnail now (near the view, decoded).
  int thumbnailsHeld() const;
  // Cells whose thumbnail is being decoded (each shows its placeholder meanwhile).
  int thumbnailsComing() const;
  static void Describe(eng::TypeBuilder<GetDollGalleryImages>& t);

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Cell {
    eng::Ref<eng::GameObject> cell;
    eng::Ref<eng::Image> image;
    std::filesystem::path path;
    int width = 0, height = 0;
    std::filesystem::path thumbnailFile;
    std::shared_ptr<eng::Texture> coming;  // asked for, not decoded yet
  };
  void ShowEmptyHint();
  // Gives the cells the thumbnails decoded since, a few a frame (ThumbnailArrivals).
  void TakeArrivals();
  // The scroll view whose content holds the cells, if any.
  const eng::ScrollRect* ScrollView() const;
  std::vector<Cell> cells_;
  std::unique_ptr<eng::DecodeQueue> decoder_;  // made when the first thumbnail is asked for
  // About four full thumbnails' pixels a frame: 24 in view are all shown within six frames.
  ThumbnailArrivals arrivals_{int64_t{4} * GalleryPictures::kThumbWidth * GalleryPictures::kThumbHeight};
};

class DollGalleryTemplateReferences : public eng::Component {
 public:
  eng::Ref<eng::GameObject> imageGO;
  static void Describe(eng::TypeBuilder<DollGalleryTemplateReferences>& t);
};

class DollGalleryEnhanceImage : public eng::Component, public eng::PointerClickHandler {
 public:
  eng::Ref<eng::GameObject> enhImg;
  std::string imagePath;
  eng::Ref<eng::GameObject> fullObj;

  void OnPointerClick(eng::PointerEventData& e) override;
  // What a tap does.
  void Enhance();
  static void Describe(eng::TypeBuilder<DollGalleryEnhanceImage>& t);
};

class EnhancedImage : public eng::Component {
 public:
  std::string pic;
  eng::Ref<eng::GameObject> selectedObj;
  eng::Ref<eng::GameObject> wearAgain;  // optional: the "Wear again" control
  // Put away while the view is up (the list, which would show around the picture and take the
  // keyboard's focus), back when it closes.
  std::vector<eng::Ref<eng::GameObject>> hideWhileShown;

  // Shows the picture at `path`, whose cell is `cell`; "Wear again" only if it carries a look.
  void Show(const std::string& path, eng::Ref<eng::GameObject> cell);
  void DeletePic();
  void WearAgain();
  static void Describe(eng::TypeBuilder<EnhancedImage>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PutAway(bool away);
};

class DollGalleryShare : public eng::Component, public eng::PointerClickHandler {
 public:
  eng::Ref<eng::Image> img;

  void OnPointerClick(eng::PointerEventData& e) override;
  void Share();
  static void Describe(eng::TypeBuilder<DollGalleryShare>& t);
};

}  // namespace game
