#include "game/economy/NoVideoNotice.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Image.hpp"
#include "game/ads/Ads.hpp"
#include "game/photo/PhotoNotice.hpp"

namespace game {

void NoVideoNotice::Describe(eng::TypeBuilder<NoVideoNotice>& t) {
  t.Field("placement", &NoVideoNotice::placement);
  t.Field("notice", &NoVideoNotice::notice);
}

bool NoVideoNotice::VideoAvailable() const {
  const Ads* ads = Ads::Of(engine());
  return ads && ads->VideoAvailable(placement);
}

void NoVideoNotice::Update() {
  eng::Image* image = gameObject().GetComponent<eng::Image>();
  if (!image) return;
  // Only a change is written: an unchanged frame must stay unchanged for the game to rest.
  const float alpha = VideoAvailable() ? 1.0f : kDimmedAlpha;
  if (image->color.a != alpha) image->color.a = alpha;
}

void NoVideoNotice::OnPointerClick(eng::PointerEventData&) {
  if (VideoAvailable()) return;
  eng::Log::Info("No video for " + placement + ": the player is told so");
  if (PhotoNotice* n = notice.get()) n->Show(kText);
}

}  // namespace game
