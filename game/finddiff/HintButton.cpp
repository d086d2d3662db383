/*
 * Keeps a list of the difference spots in the scene and hands out one hint per call. OnEnable and
 * ResetHints both refill the list through the same coroutine, MayRevealHint passes this button to
 * the ad facade, and RevealHint picks from the list and stores its choice in prev, so that the
 * following call can end that hint.
 */
#include "game/finddiff/HintButton.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Image.hpp"
#include "game/ads/Ads.hpp"
#include "game/finddiff/DifferenceObject.hpp"

namespace game {

void HintButton::Describe(eng::TypeBuilder<HintButton>& t) {
  t.Operation("MayRevealHint", &HintButton::MayRevealHint);
  t.Operation("RevealHint", &HintButton::RevealHint);
  t.Operation("ResetHints", &HintButton::ResetHints);
}

void HintButton::OnEnable() {
  StartCoroutine(GetDiffObj());
  if (eng::Image* img = gameObject().GetComponent<eng::Image>()) img->color = eng::Color::White();
}

eng::Routine HintButton::GetDiffObj() {
  co_await eng::EndOfFrame{};
  // Cleared only after the wait, so until the frame ends the previous list is still in use.
  diffrenceObjects.clear();
  for (DifferenceObject* d : engine().FindObjectsOfType<DifferenceObject>()) diffrenceObjects.emplace_back(d);
  eng::Log::Info("HAHARZHAKAPRIKOL" + std::to_string(diffrenceObjects.size()));
}

void HintButton::ResetHints() {
  StartCoroutine(GetDiffObj());
}

void HintButton::MayRevealHint() {
  if (Ads* ads = Ads::Of(engine())) {
    ads->ShowRewardedToGetHint(this);
  } else {
    eng::Log::Info("HintButton: no ad facade in this run; no hint");
  }
}

void HintButton::RevealHint() {
  DifferenceObject* spot = nullptr;
  for (auto& d : diffrenceObjects)
    if (d && !d->hintedAt) {
      spot = d.get();
      break;
    }
  // Returns before prev is touched, so the last hint is left as it is.
  if (!spot) {
    if (eng::Image* img = gameObject().GetComponent<eng::Image>()) img->color = {0.5f, 0.5f, 0.5f, 1};
    return;
  }
  // The old hint ends on both pictures before the new one starts; a spot or its twin may be gone
  // by now, so each is checked.
  if (DifferenceObject* p = prev.get()) {
    p->Break();
    if (DifferenceObject* twin = p->pair.get()) twin->Break();
  }
  prev = spot;
  spot->HintAt();
  if (DifferenceObject* twin = spot->pair.get()) twin->HintAt();
}

}  // namespace game
