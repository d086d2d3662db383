/*
 * Turns the picture data into template objects for the manager. Awake loads the file and turns
 * away a missing or oversized one; Build parses the text, makes a template for each usable pair
 * and appends it to the manager's templateList. The book owns the templates through `pictures_`,
 * while the manager receives references made from plain pointers, so the templates must stay here
 * until OnDestroy discards them.
 */
#include "game/finddiff/FindDiffPictureBook.hpp"

#include <algorithm>

#include "engine/assets/Resources.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene_io/JsonFile.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/finddiff/FindDiffPictureArt.hpp"
#include "game/finddiff/FindDiffPictureBookData.hpp"

namespace game {

void FindDiffPictureBook::Describe(eng::TypeBuilder<FindDiffPictureBook>& t) {
  t.Field("pictureTemplate", &FindDiffPictureBook::pictureTemplate);
  t.Field("spotTemplate", &FindDiffPictureBook::spotTemplate);
  t.Field("pictureData", &FindDiffPictureBook::pictureData);
  t.Field("minSpotSize", &FindDiffPictureBook::minSpotSize);
}

void FindDiffPictureBook::Awake() {
  auto bytes = eng::Resources::LoadBytes(pictureData);
  if (!bytes) {
    eng::Log::Warning("FindDiffPictureBook: no picture data '" + pictureData +
                      "'; the mini-game has no pictures");
    return;
  }
  // Checked before the bytes are copied into a string and parsed, so an oversized file costs no
  // more than its loading.
  if (bytes->size() > eng::kMaxJsonFileBytes) {
    eng::Log::Error("FindDiffPictureBook: " + pictureData + " is too large (" +
                    std::to_string(bytes->size()) + " bytes); the mini-game has no pictures");
    return;
  }
  Build(std::string(bytes->begin(), bytes->end()));
}

void FindDiffPictureBook::OnDestroy() {
  for (auto& p : pictures_) engine().DiscardDetached(p);
  pictures_.clear();
}

// Appends to templateList and never clears it, so a second call adds its templates to the earlier
// ones.
int FindDiffPictureBook::Build(const std::string& jsonText) {
  FindDiffManager* manager = gameObject().GetComponent<FindDiffManager>();
  if (!manager || !pictureTemplate || !spotTemplate) {
    eng::Log::Warning("FindDiffPictureBook: needs a FindDiffManager, a picture template and a spot template");
    return 0;
  }
  std::string error;
  std::vector<FindDiffPairData> pairs;
  eng::Json doc;
  if (!eng::ParseJsonText(jsonText, doc, error) || !ReadFindDiffData(doc, pictureData, pairs, error)) {
    // Errors from ReadFindDiffData already start with the file's name, so it is put in front only
    // where it is lacking.
    eng::Log::Error(
        "FindDiffPictureBook: " + (error.starts_with(pictureData) ? error : pictureData + ": " + error) +
        "; the mini-game has no pictures");
    return 0;
  }
  int made = 0;
  for (const FindDiffPairData& pair : pairs) {
    if (!pair.error.empty()) {
      eng::Log::Warning("FindDiffPictureBook: " + pair.error + "; that picture pair is left out");
      continue;
    }
    std::shared_ptr<eng::GameObject> root = engine().InstantiateDetached(*pictureTemplate);
    root->SetName(pair.name);
    eng::ScrollRect* view = root->GetComponent<eng::ScrollRect>();
    eng::GameObject* picture = view ? view->content.get() : nullptr;
    if (!picture) {
      eng::Log::Warning("FindDiffPictureBook: the picture template has no scroll view content");
      engine().DiscardDetached(root);
      // Every pair uses the same template, so the next one would fail in the same way; the loop
      // ends here and the templates already made stay in use.
      return made;
    }
    // The art is loaded when a copy is placed, not for every template.
    FindDiffPictureArt* art = root->GetComponent<FindDiffPictureArt>();
    if (!art) art = root->AddComponent<FindDiffPictureArt>();
    art->picture = pair.picture;
    art->altered = pair.altered;
    const glm::vec2 size = picture->transform().rectSize();
    int n = 0;
    for (const FindDiffSpotData& spot : pair.spots) {
      eng::GameObject* spotObject = engine().Instantiate(*spotTemplate, picture);
      spotObject->SetName("Spot" + std::to_string(++n));
      auto& t = spotObject->transform();
      t.SetAnchors({0, 0}, {0, 0});
      t.SetPivot({0.5f, 0.5f});
      // With the anchors at corner (0, 0) and the pivot in the middle, this is the distance of the
      // spot's centre from that corner. The data's pixels are scaled to the rect: x 250 in a
      // picture 1000 wide becomes 200 on a rect 800 wide.
      t.SetAnchoredPosition({spot.x / pair.width * size.x, spot.y / pair.height * size.y});
      // The diameter is scaled by the width alone and used for both sides, which keeps the area
      // square. On that same rect, r 100 gives 160, while r 20 gives 32 and is raised to a
      // minSpotSize of 128.
      const float side = std::max(2 * spot.r / pair.width * size.x, minSpotSize);
      t.SetSizeDelta({side, side});
    }
    // The plain pointer has to be taken before the next line moves `root` away and leaves it
    // empty.
    manager->templateList.emplace_back(root.get());
    pictures_.push_back(std::move(root));
    ++made;
  }
  if (made == 0)
    eng::Log::Error("FindDiffPictureBook: " + pictureData +
                    " has no usable picture pair; the mini-game has no pictures");
  return made;
}

}  // namespace game
