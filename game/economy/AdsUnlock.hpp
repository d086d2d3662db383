// AdsUnlock: the unlock offer panel. Choosing a locked item (or opening a present) puts the
// item on the doll as a preview and opens this panel over the wardrobe: a rewarded video
// unlocks it, coins buy it (SetPrice, ordinary items only), and the later control, which fades
// in after half a second, declines and puts back what the doll wore before.
// Two variants: DisableForNonPresent hides objForCoin (ordinary item), DisableForPresent hides
// objForPresent (present). Each time the panel is hidden both groups are shown again.
#pragma once

#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/FieldTraits.hpp"
#include "game/wardrobe/ClothingItem.hpp"

namespace eng {
class CanvasGroup;
}

namespace game {

class GameManager;

class AdsUnlock : public eng::Component {
 public:
  eng::Ref<eng::CanvasGroup> later;  // the later control's fade group
  ItemPtr clothBtn;                  // the item on offer
  ItemPtr priv;                      // what its layer wore when the panel opened; none if empty
  eng::Ref<GameManager> gm;
  std::vector<eng::Ref<eng::GameObject>> objForPresent;  // hidden for a present
  std::vector<eng::Ref<eng::GameObject>> objForCoin;     // hidden for an ordinary item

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

 private:
  void RequestVideo(bool itemsPlacement);
  void SetLoadMenuAsBack();

  eng::RoutineId fade_{};
};

}  // namespace game
