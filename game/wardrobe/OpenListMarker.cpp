/*
 * Works out from the wardrobe controller's current category, afresh in each late update, which
 * markers to show and where the highlight goes. An empty category name, or no controller found,
 * counts as no open list.
 */
#include "game/wardrobe/OpenListMarker.hpp"

#include "game/wardrobe/CategoryButton.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {

void OpenListMarker::Describe(eng::TypeBuilder<OpenListMarker>& t) {
  t.Field("highlight", &OpenListMarker::highlight);
  t.Field("closedHint", &OpenListMarker::closedHint);
  t.Field("scrollbar", &OpenListMarker::scrollbar);
}

namespace {

void Show(const eng::Ref<eng::GameObject>& g, bool on) {
  // Runs every frame, so it calls SetActive only on a real change.
  if (g && g->activeSelf() != on) g->SetActive(on);
}

glm::vec3 Centre(const eng::Transform& t) {
  const auto c = t.GetWorldCorners();
  return (c[0] + c[2]) * 0.5f;
}

}  // namespace

void OpenListMarker::LateUpdate() {
  auto* gm = gameObject().GetComponentInParent<GameManager>();
  const std::string open = gm ? gm->CurrentCategory() : "";
  CategoryButton* tab = nullptr;
  if (gm && !open.empty()) {
    for (auto& b : gm->categoryButtons) {
      if (b && b->category && b->category->name == open && b->gameObject().activeInHierarchy()) {
        tab = b.get();
        break;
      }
    }
  }
  Show(closedHint, open.empty());
  Show(scrollbar, !open.empty());
  Show(highlight, tab != nullptr);
  if (tab && highlight) {
    eng::Transform& h = highlight->transform();
    // Shifting by the difference of centres works whatever the two pivots are: tab centre 300,
    // highlight centre 250, shift 50.
    h.SetPosition(h.position() + (Centre(tab->transform()) - Centre(h)));
  }
}

}  // namespace game
