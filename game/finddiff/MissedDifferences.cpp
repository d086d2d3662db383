/*
 * Puts a reveal of the unfound spots between a loss and its lose panel. A panel's LossReveal calls
 * Reveal as it is enabled and hides the panel if that returns true; the coroutine then marks the
 * spots one by one and enables the panel again. The flags revealing_ and letThrough_ keep this
 * from starting twice.
 */
#include "game/finddiff/MissedDifferences.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "game/finddiff/DifferenceObject.hpp"
#include "game/finddiff/FindDiffManager.hpp"
#include "game/finddiff/SpotMarks.hpp"

namespace game {

namespace {

void MarkMissed(DifferenceObject* spot, bool on) {
  if (!spot) return;
  if (SpotMarks* marks = spot->gameObject().GetComponent<SpotMarks>()) marks->ShowMissed(on);
}

}  // namespace

void MissedDifferences::Describe(eng::TypeBuilder<MissedDifferences>& t) {
  t.Field("blocker", &MissedDifferences::blocker);
}

// Empty when there is no manager, no top picture, or the picture is already being destroyed.
std::vector<DifferenceObject*> MissedDifferences::Missed() const {
  std::vector<DifferenceObject*> out;
  FindDiffManager* manager = FindDiffManager::Of(engine());
  eng::GameObject* top = manager ? manager->topObj.get() : nullptr;
  if (!top || top->IsDestroyPending()) return out;
  std::vector<DifferenceObject*> all;
  top->GetComponentsInChildren(all, true);
  for (DifferenceObject* d : all)
    if (!d->clicked && !d->IsDestroyPending()) out.push_back(d);
  return out;
}

// Also false while a reveal is running or this object is inactive, and the panel then stays up.
bool MissedDifferences::Reveal(eng::GameObject& panel) {
  if (revealing_ || !gameObject().activeInHierarchy()) return false;
  // Held as references because the coroutine uses them over several frames, in which a spot may be
  // destroyed.
  std::vector<eng::Ref<DifferenceObject>> spots;
  for (DifferenceObject* d : Missed()) spots.emplace_back(d);
  if (spots.empty()) return false;
  revealing_ = true;
  eng::Log::Info("Find the difference: showing the " + std::to_string(spots.size()) + " missed");
  StartCoroutine(ShowOneByOne(std::move(spots), eng::Ref<eng::GameObject>(&panel)));
  return true;
}

// Three missed pairs take 3 x 0.8 + 0.6 = 3 seconds; a spot that has gone is skipped without its
// wait.
eng::Routine MissedDifferences::ShowOneByOne(std::vector<eng::Ref<DifferenceObject>> spots,
                                             eng::Ref<eng::GameObject> panel) {
  if (eng::GameObject* b = blocker.get()) b->SetActive(true);
  for (auto& spot : spots) {
    DifferenceObject* d = spot.get();
    if (!d) continue;
    MarkMissed(d, true);
    MarkMissed(d->pair.get(), true);
    co_await eng::Seconds{kEachSeconds};
  }
  co_await eng::Seconds{kEndSeconds};
  if (eng::GameObject* b = blocker.get()) b->SetActive(false);
  revealing_ = false;
  eng::Log::Info("Find the difference: the missed ones shown");
  if (eng::GameObject* p = panel.get()) {
    // Must come before SetActive, which runs the panel's OnEnable; without the pass the panel
    // would ask for another reveal.
    if (LossReveal* hook = p->GetComponent<LossReveal>()) hook->LetThrough();
    p->SetActive(true);
  }
}

void MissedDifferences::OnDisable() {
  // Hidden half-way (its routine stops with it): nothing is left blocked.
  if (eng::GameObject* b = blocker.get()) b->SetActive(false);
  revealing_ = false;
}

void LossReveal::OnEnable() {
  if (letThrough_) {
    // The pass is good for one showing, so the next loss is revealed again.
    letThrough_ = false;
    return;
  }
  MissedDifferences* missed = engine().FindObjectOfType<MissedDifferences>();
  if (!missed || !missed->Reveal(gameObject())) return;
  // The coroutine belongs to the MissedDifferences object, so hiding the panel does not stop it.
  gameObject().SetActive(false);
}

}  // namespace game
