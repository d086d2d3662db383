/*
 * Turns the picture data into detached templates, once, when the component awakes. Build checks
 * the document, copies the picture template for each usable pair, scales the spots from data
 * coordinates to the picture's size and registers the result with the manager. The manager
 * receives references while pictures_ holds the shared ownership, so both lists are filled
 * together.
 */
#include "game/finddiff/FindDiffPictureBook.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/finddiff/FindDiffPictureArt.hpp"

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
  Build(std::string(bytes->begin(), bytes->end()));
}

void FindDiffPictureBook::OnDestroy() {
  // Detached objects are handed back to the engine one by one before the owning pointers are
  // dropped.
  for (auto& p : pictures_) engine().DiscardDetached(p);
  pictures_.clear();
}

int FindDiffPictureBook::Build(const std::string& jsonText) {
  FindDiffManager* manager = gameObject().GetComponent<FindDiffManager>();
  if (!manager || !pictureTemplate || !spotTemplate) {
    eng::Log::Warning("FindDiffPictureBook: needs a FindDiffManager, a picture template and a spot template");
    return 0;
  }
  // Parsing is told not to throw: malformed text gives a discarded value, which the next test
  // turns into a warning and a result of 0.
  const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("pairs") || !doc["pairs"].is_array()) {
    eng::Log::Warning("FindDiffPictureBook: '" + pictureData +
                      "' is not picture data; the mini-game has no pictures");
    return 0;
  }
  const float dataW = doc.value("width", 1000.0f), dataH = doc.value("height", 700.0f);
  int made = 0;
  for (const auto& pair : doc["pairs"]) {
    const std::string name = pair.is_object() ? pair.value("name", std::string()) : std::string();
    // A bad pair costs only itself and the loop goes on. The size test also protects the divisions
    // by dataW and dataH below.
    if (name.empty() || !pair.contains("spots") || !pair["spots"].is_array() || dataW <= 0 || dataH <= 0) {
      eng::Log::Warning("FindDiffPictureBook: a picture pair without a name or spots was left out");
      continue;
    }
    std::shared_ptr<eng::GameObject> root = engine().InstantiateDetached(*pictureTemplate);
    root->SetName(name);
    eng::ScrollRect* view = root->GetComponent<eng::ScrollRect>();
    eng::GameObject* picture = view ? view->content.get() : nullptr;
    if (!picture) {
      eng::Log::Warning("FindDiffPictureBook: the picture template has no scroll view content");
      engine().DiscardDetached(root);
      // Every pair copies the same template, so the next one would fail too. The unfinished copy
      // is discarded here because pictures_ does not hold it yet; templates made earlier stay
      // valid.
      return made;
    }
    // The art is loaded when a copy is placed, not for every template.
    FindDiffPictureArt* art = root->GetComponent<FindDiffPictureArt>();
    if (!art) art = root->AddComponent<FindDiffPictureArt>();
    art->picture = pair.value("a", std::string());
    art->altered = pair.value("b", std::string());
    const glm::vec2 size = picture->transform().rectSize();
    int n = 0;
    for (const auto& s : pair["spots"]) {
      if (!s.is_object()) continue;
      const float x = s.value("x", 0.0f), y = s.value("y", 0.0f), r = s.value("r", 0.0f);
      eng::GameObject* spot = engine().Instantiate(*spotTemplate, picture);
      spot->SetName("Spot" + std::to_string(++n));
      auto& t = spot->transform();
      t.SetAnchors({0, 0}, {0, 0});
      t.SetPivot({0.5f, 0.5f});
      // Data coordinates become a fraction of the data size and then picture units: in 1000 x 700
      // data on a 2000 x 1400 picture, x 250 and y 350 land at 500, 700 from the anchor corner.
      t.SetAnchoredPosition({x / dataW * size.x, y / dataH * size.y});
      // Only the width scales the side, which keeps the area square. With the same sizes, r 50
      // gives 200, while r 20 gives 80 and is raised to a minSpotSize of 128.
      const float side = std::max(2 * r / dataW * size.x, minSpotSize);
      t.SetSizeDelta({side, side});
    }
    // The reference has to be taken before root is moved into pictures_, which leaves root empty.
    manager->templateList.emplace_back(root.get());
    pictures_.push_back(std::move(root));
    ++made;
  }
  return made;
}

}  // namespace game
