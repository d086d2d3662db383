// FindDiffPictureBook: makes the mini-game's picture templates from the content's picture data
// (`pictureData`, finddiff.json: per pair the picture, its altered copy and the spots) and hands
// them to the FindDiffManager on the same object as its `templateList`, before the manager's
// scene start. Each template is a copy of `pictureTemplate` (a scroll view whose content is the
// picture) with one copy of `spotTemplate` per difference laid over the picture.
//
// A spot's tap area is a square of the difference's diameter, but never smaller than
// `minSpotSize` canvas units, so that small differences can still be hit with a fingertip at the
// smallest zoom. The templates are never shown themselves; they live as long as the book.
// The data is read with the scene files' checks (FindDiffPictureBookData.hpp): a broken pair is left
// out with one warning naming the file, the pair and the field, and the rest plays; a file that
// cannot be used at all is one error line and leaves the list as the scene gave it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"

namespace game {

class FindDiffPictureBook : public eng::Component {
 public:
  eng::Ref<eng::GameObject> pictureTemplate;
  eng::Ref<eng::GameObject> spotTemplate;
  std::string pictureData = "finddiff.json";
  float minSpotSize = 128;  // canvas units; about 48 dp on a phone 1080 pixels wide

  // Builds the templates from a data document (exposed for tests); returns how many were made.
  int Build(const std::string& jsonText);

  static void Describe(eng::TypeBuilder<FindDiffPictureBook>& t);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<std::shared_ptr<eng::GameObject>> pictures_;
};

}  // namespace game
