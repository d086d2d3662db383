// FindDiffPictureArt: on the root of a picture template made by FindDiffPictureBook; names the
// picture and its altered copy by resource path and loads them when a copy of the template is
// placed (before the copy's FindDiffCopyImage hands the altered one to the bottom picture). So
// only the pictures in play are in memory, not every pair of the book.
#pragma once

#include <string>

#include "engine/core/GameObject.hpp"

namespace game {

class FindDiffPictureArt : public eng::Component {
 public:
  std::string picture;  // resource path of the top picture
  std::string altered;  // resource path of the altered copy for the bottom picture

  static void Describe(eng::TypeBuilder<FindDiffPictureArt>& t);

 protected:
  void Awake() override;
};

}  // namespace game
