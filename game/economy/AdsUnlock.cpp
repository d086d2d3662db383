#include "game/economy/AdsUnlock.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/Ads.hpp"
#include "game/kit/BackButtonManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/wardrobe/ClothImage.hpp"
#include "game/wardrobe/GameManager.hpp"

namespace game {

void AdsUnlock::Describe(eng::TypeBuilder<AdsUnlock>& t) {
  t.Field("later", &AdsUnlock::later);
  t.Field("gm", &AdsUnlock::gm);
  t.Field("objForPresent", &AdsUnlock::objForPresent);
  t.Field("objForCoin", &AdsUnlock::objForCoin);
  t.Field("watchControls", &AdsUnlock::watchControls);
  t.Field("noVideoLabel", &AdsUnlock::noVideoLabel);
  t.Operation("DisableForNonPresent", &AdsUnlock::DisableForNonPresent);
  t.Operation("DisableForPresent", &AdsUnlock::DisableForPresent);
  t.Operation("OnWatchAds", &AdsUnlock::OnWatchAds);
  t.Operation("OnWatchAdsItem", &AdsUnlock::OnWatchAdsItem);
  t.Operation("OnWatchAdsMoney", &AdsUnlock::OnWatchAdsMoney);
  t.Operation("OnLater", &AdsUnlock::OnLater);
}

void AdsUnlock::Awake() {
  eng::Ref<AdsUnlock> self(this);
  unlockListener_ = Model(*this).unlocks.unlocked.Add([self](const std::string& id) {
    AdsUnlock* panel = self.get();
    if (panel && panel->clothBtn && panel->clothBtn->id == id && panel->gameObject().activeSelf())
      panel->gameObject().SetActive(false);
  });
}

void AdsUnlock::OnDestroy() {
  Model(*this).unlocks.unlocked.Remove(unlockListener_);
}

void AdsUnlock::Offer(const ItemPtr& item, bool present) {
  Init(item);
  if (present) {
    DisableForPresent();
  } else {
    DisableForNonPresent();
  }
}

bool AdsUnlock::VideoAvailable(bool itemsPlacement) const {
  Ads* ads = Ads::Of(engine());
  return ads && ads->VideoAvailable(itemsPlacement ? Ads::kRewardedItems : Ads::kRewardedItem);
}

void AdsUnlock::Update() {
  ShowVideoAvailability();
}

void AdsUnlock::ShowVideoAvailability() {
  const int now = VideoAvailable(false) || VideoAvailable(true) ? 1 : 0;
  if (now == availability_) return;
  availability_ = now;
  for (auto& o : watchControls)
    if (o)
      if (auto* image = o->GetComponent<eng::Image>()) image->color.a = now ? 1.0f : kNoVideoAlpha;
  if (noVideoLabel) noVideoLabel->text = now ? kVideoText : kNoVideoText;
}

void AdsUnlock::Init(const ItemPtr& item) {
  if (!gm) gm = engine().FindObjectOfType<GameManager>();
  clothBtn = item;
  gameObject().SetActive(true);
  ShowVideoAvailability();
  ClothImage* layer = (gm && item) ? gm->LayerOf(item->categoryName) : nullptr;
  priv = layer ? layer->currentCloth : nullptr;
  if (later) {
    later->alpha = 0;
    later->blocksRaycasts = false;  // no taps on a control the player cannot see yet
  }
  // One fade at a time: a fade left over from an offer that is still open would show the
  // later control too early.
  if (fade_) StopCoroutine(fade_);
  fade_ = StartCoroutine(FadeTo(later, 0, 1, 1, 0.5f));
  if (gm) gm->TakeOn(item, false);
  SetBackAction(engine(), Bound(this, &AdsUnlock::OnLater));
}

void AdsUnlock::DisableForNonPresent() {
  for (auto& o : objForCoin)
    if (o) o->SetActive(false);
}

void AdsUnlock::DisableForPresent() {
  for (auto& o : objForPresent)
    if (o) o->SetActive(false);
}

eng::Routine AdsUnlock::FadeTo(eng::Ref<eng::CanvasGroup> group, float startAlpha, float endAlpha,
                               float aTime, float delay) {
  co_await eng::Seconds{delay};
  float t = 0;
  if (eng::CanvasGroup* g = group.get()) g->alpha = startAlpha;
  do {
    if (eng::CanvasGroup* g = group.get()) {
      g->alpha = startAlpha + std::clamp(t, 0.0f, 1.0f) * (endAlpha - startAlpha);
      g->blocksRaycasts = g->alpha >= kTappableAlpha;
    }
    co_await eng::NextFrame{};
    t += aTime > 0 ? engine().time().deltaTime / aTime : 1.0f;
  } while (t < 1);
}

void AdsUnlock::RequestVideo(bool itemsPlacement) {
  Ads* ads = Ads::Of(engine());
  if (!ads) {
    eng::Log::Info("ads are not instatiated");
    return;
  }
  if (!VideoAvailable(itemsPlacement))
    eng::Log::Info("No video to unlock " + (clothBtn ? clothBtn->id : "") + " right now");
  if (itemsPlacement) {
    ads->ShowRewardedMoneyCloth(clothBtn);
  } else {
    ads->ShowRewardedToUnclockCurrentUnitorn(clothBtn);
  }
  // The back key keeps declining while the panel is open (no video to show, a skipped one);
  // once the panel hides, OnDisable hands it back to the wardrobe.
}

void AdsUnlock::OnWatchAds() {
  RequestVideo(false);
}
void AdsUnlock::OnWatchAdsItem() {
  RequestVideo(true);
}
void AdsUnlock::OnWatchAdsMoney() {
  RequestVideo(true);
}

void AdsUnlock::SetLoadMenuAsBack() {
  if (GameManager* g = gm.get()) SetBackAction(engine(), Bound(g, &GameManager::LoadMenu));
}

void AdsUnlock::OnLater() {
  if (GameManager* g = gm.get(); g && clothBtn)
    g->ForceSwitchToPriv(priv, g->LayerOf(clothBtn->categoryName));
  gameObject().SetActive(false);
}

void AdsUnlock::OnDisable() {
  fade_ = {};
  // Only the panel's own hide restores it: not a parent screen being hidden, nor the scene
  // going away.
  if (gameObject().activeSelf() || gameObject().IsDestroyPending()) return;
  // However the panel closed (declined, bought, unlocked by a video), back no longer declines:
  // after a purchase that would take the bought item off the doll again.
  SetLoadMenuAsBack();
  for (auto& o : objForPresent)
    if (o) o->SetActive(true);
  for (auto& o : objForCoin)
    if (o) o->SetActive(true);
}

}  // namespace game
