// AdsUnlock: the unlock offer panel. Choosing a locked item (or opening a present) puts the
// item on the doll as a preview and opens this panel over the wardrobe: a rewarded video
// unlocks it, coins buy it (SetPrice, ordinary items only), and the later control, which fades
// in after half a second, declines and puts back what the doll wore before.
// Two variants: DisableForNonPresent hides objForCoin (ordinary item), DisableForPresent hides
// objForPresent (present). Each time the panel is hidden both groups are shown again.
// Where no video can be had (ads unsupported, or the network had none to load), the watch
// controls are dimmed and noVideoLabel says so, instead of a tap that does nothing. The panel
// closes by itself once the model unlocks the item it offers (a purchase or a video).
#pragma once

#include <vector>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "game/wardrobe/ClothingItem.hpp"
#include "game/wardrobe/UnlockOffer.hpp"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

namespace game {

class GameManager;

class AdsUnlock : public UnlockOffer {
 public:
  eng::Ref<eng::CanvasGroup> later;  // the later control's fade group
  ItemPtr clothBtn;                  // the item on offer
  ItemPtr priv;                      // what its layer wore when the panel opened; none if empty
  eng::Ref<GameManager> gm;
  std::vector<eng::Ref<eng::GameObject>> objForPresent;  // hidden for a present
  std::vector<eng::Ref<eng::GameObject>> objForCoin;     // hidden for an ordinary item
  std::vector<eng::Ref<eng::GameObject>> watchControls;  // dimmed while no video can be had
  eng::Ref<eng::Text> noVideoLabel;                      // says whether a video can be had
  static constexpr const char* kVideoText = "Free with a video";
  static constexpr const char* kNoVideoText = "No video right now";
  static constexpr float kNoVideoAlpha = 0.45f;

  // UnlockOffer: Init, then the variant.
  void Offer(const ItemPtr& item, bool present) override;
  // True while a watch control would show a video: ads are supported and the network has not
  // said it has none for the placement.
  bool VideoAvailable(bool itemsPlacement) const;

  // Shows the panel for `item`: remembers the layer's item, puts `item` on without an undo
  // step, fades the later control in (0.5 s wait, 1 s fade; it takes taps only once it is
  // seen) and makes OnLater the back action until the panel is hidden.
  void Init(const ItemPtr& item);
  void DisableForNonPresent();
  void DisableForPresent();
  ItemPtr GetCurrCloth() const { return clothBtn; }
  void OnWatchAds();       // video on "rewardedVideo"
  void OnWatchAdsItem();   // video on "rewarded_items"
  void OnWatchAdsMoney();  // the same as OnWatchAdsItem: it grants the item, not coins
  void OnLater();          // declines: the earlier item comes back

  // Fades `group` from startAlpha to endAlpha over aTime seconds after `delay` seconds. Ends as
  // soon as its progress reaches 1, leaving the last value written (a little below endAlpha).
  eng::Routine FadeTo(eng::Ref<eng::CanvasGroup> group, float startAlpha, float endAlpha, float aTime,
                      float delay);

  static void Describe(eng::TypeBuilder<AdsUnlock>& t);

  // A faded control takes taps from this alpha on: never while it cannot be seen.
  static constexpr float kTappableAlpha = 0.2f;

 protected:
  // Hidden: both variant groups are shown again for the next offer, and the back key leaves
  // for the menu again.
  void OnDisable() override;
  void Awake() override;
  void OnDestroy() override;
  // Keeps the watch controls' look to what the network says.
  void Update() override;

 private:
  void RequestVideo(bool itemsPlacement);
  void SetLoadMenuAsBack();

  void ShowVideoAvailability();

  eng::RoutineId fade_{};
  int unlockListener_ = 0;
  int availability_ = -1;  // what the watch controls show: -1 not yet, 0 no video, 1 a video
};

}  // namespace game
