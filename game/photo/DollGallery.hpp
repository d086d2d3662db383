// The doll gallery browser of the menu:
//   GetDollGalleryImages          builds the list of cells once, when it wakes (the gallery panel
//                                 is first shown in a menu visit); a file that can't be read or
//                                 decoded is skipped with one log line.
//   DollGalleryTemplateReferences on the cell template: the cell's picture part.
//   DollGalleryEnhanceImage       on each cell's picture: a tap opens the enlarged view with the
//                                 full picture.
//   EnhancedImage                 on the enlarged view: DeletePic deletes the shown picture and
//                                 hides its cell (the counter "iter" is not changed).
//   DollGalleryShare              on the enlarged view's share button: shares the shown picture.
#pragma once

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace eng {
class Image;
}

namespace game {

class GetDollGalleryImages : public eng::Component {
 public:
  eng::Ref<eng::GameObject> imgPref;  // the cell template
  eng::Ref<eng::GameObject> childTo;  // the list content
  static void Describe(eng::TypeBuilder<GetDollGalleryImages>& t);

 protected:
  void Awake() override;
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

  void DeletePic();
  static void Describe(eng::TypeBuilder<EnhancedImage>& t);
};

class DollGalleryShare : public eng::Component, public eng::PointerClickHandler {
 public:
  eng::Ref<eng::Image> img;

  void OnPointerClick(eng::PointerEventData& e) override;
  void Share();
  static void Describe(eng::TypeBuilder<DollGalleryShare>& t);
};

}  // namespace game
