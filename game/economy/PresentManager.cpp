/*
 * Runs the present button from the wardrobe's clothes list. Start subscribes to the ad facade's
 * unlock event and shows the button; a click hands a random locked present to the offer panel,
 * hides the button and schedules ShowButton again. IsLockedPresent decides both whether the button
 * is shown and what a click can pick.
 */
#include "game/economy/PresentManager.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "game/ads/Ads.hpp"
#include "game/wardrobe/GameManager.hpp"
#include "game/wardrobe/UnlockOffer.hpp"

namespace game {

void PresentManager::Describe(eng::TypeBuilder<PresentManager>& t) {
  t.Field("btn", &PresentManager::btn);
  t.Field("gm", &PresentManager::gm);
  t.Operation("ShowButton", &PresentManager::ShowButton);
  t.Operation("OnButtonClick", &PresentManager::OnButtonClick);
  t.Operation("OnSomeClothUnclokForPresent", &PresentManager::OnSomeClothUnclokForPresent);
}

void PresentManager::Start() {
  if (!gm) gm = gameObject().GetComponentInParent<GameManager>();
  if (Ads* ads = Ads::Of(engine())) {
    // The callback holds a Ref instead of a bare `this`, so an event that comes after the
    // component is gone does nothing.
    eng::Ref<PresentManager> self(this);
    subscribedTo_ = ads;
    subscription_ = ads->OnUnlockDress.Add([self] {
      if (PresentManager* p = self.get()) p->OnSomeClothUnclokForPresent();
    });
  }
  ShowButton();
}

void PresentManager::OnDestroy() {
  if (Ads* ads = subscribedTo_.get()) ads->OnUnlockDress.Remove(subscription_);
}

namespace {
bool IsLockedPresent(const ItemPtr& item) {
  return item && item->present && !item->unlocked();
}
}  // namespace

void PresentManager::ShowButton() {
  GameManager* g = gm.get();
  eng::Button* b = btn.get();
  // An empty list counts as no locked present too. Returning here leaves the button as it is and
  // does not hide it.
  if (!g || !b || std::none_of(g->clothes.begin(), g->clothes.end(), IsLockedPresent)) return;
  eng::GameObject* o = &b->gameObject();
  // A new shake starts from the button's own place, not from where an earlier one left it.
  eng::Transform& t = o->transform();
  // Home is read once, before the first shake has moved the button; a later reading could catch it
  // off its place.
  if (!homeKnown_) {
    home_ = t.anchoredPosition();
    homeKnown_ = true;
  }
  eng::Tween::StopAll(o);
  t.SetAnchoredPosition(home_);
  o->SetActive(true);
  eng::Tween::ShakePosition(o, glm::vec3(kShakeAmount), kShakeSeconds).SetLoop(eng::LoopType::Restart);
}

ItemPtr PresentManager::RandomLockedPresent() {
  std::vector<ItemPtr> candidates;
  if (GameManager* g = gm.get())
    std::copy_if(g->clothes.begin(), g->clothes.end(), std::back_inserter(candidates), IsLockedPresent);
  if (candidates.empty()) return nullptr;
  // Relies on Range leaving out its upper end: three candidates give index 0, 1 or 2.
  return candidates[engine().random().Range(0, static_cast<int>(candidates.size()))];
}

void PresentManager::OnButtonClick() {
  ItemPtr item = RandomLockedPresent();
  if (!item) return;
  eng::Log::Info(item->id + " present");
  // `gm` needs no test here, because an item can only have come from a live manager's list.
  if (UnlockOffer* panel = gm->adsUnclock.get()) {
    panel->Offer(item, true);
  } else {
    eng::Log::Warning("No unlock offer panel for the present " + item->id);
  }
  if (eng::Button* b = btn.get()) b->gameObject().SetActive(false);
  Invoke("ShowButton", kShowAgainSeconds);
}

void PresentManager::OnSomeClothUnclokForPresent() {
  GameManager* g = gm.get();
  eng::Button* b = btn.get();
  if (!g || !b) return;
  // Ordinary locked items count here, not just presents. Once everything is unlocked, the button
  // is left alone.
  if (std::any_of(g->clothes.begin(), g->clothes.end(), [](const ItemPtr& i) { return i && !i->unlocked(); }))
    b->gameObject().SetActive(false);
}

}  // namespace game
