#include "game/economy/NoVideoNotice.hpp"

#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"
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

void NoVideoNotice::Start() {
  std::vector<eng::Graphic*> parts;
  gameObject().GetComponentsInChildren(parts);
  for (eng::Graphic* g : parts) parts_.push_back({g, g->color.a});
}

void NoVideoNotice::Update() {
  // The control and what it carries (the coin video's "+25") dim together, each from its own
  // alpha. Only a change is written: an unchanged frame must stay unchanged for the game to rest.
  const float dim = VideoAvailable() ? 1.0f : kDimmedAlpha;
  for (const Part& p : parts_)
    if (eng::Graphic* g = p.graphic.get(); g && g->color.a != p.alpha * dim) g->color.a = p.alpha * dim;
}

void NoVideoNotice::OnPointerClick(eng::PointerEventData&) {
  if (VideoAvailable()) return;
  eng::Log::Info("No video for " + placement + ": the player is told so");
  if (PhotoNotice* n = notice.get()) n->Show(kText);
}

}  // namespace game
