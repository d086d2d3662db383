/*
 * Keeps a frame's quads and texts as a list of items, which TexturesToDecode scans for art still
 * to be decoded and Replay draws in the recorded order. Both only read the list, so one recorded
 * frame can be replayed several times until BeginFrame empties it. Items hold bare texture
 * pointers, so the textures must outlive the last of these calls.
 */
#include "engine/render/QuadRecorder.hpp"

#include <algorithm>
#include <unordered_set>

namespace eng {

void QuadRecorder::BeginFrame(int width, int height, Color) {
  width_ = std::max(width, 0), height_ = std::max(height, 0);
  items_.clear();
  hasUncaptured_ = false;
}

void QuadRecorder::DrawText(const Texture& text, const glm::mat3& toScreen, Color tint,
                            const std::optional<IntRect>& clip) {
  Push({Quad{&text, Rect{0, 0, float(text.width()), float(text.height())}, toScreen, tint, clip}, true,
        uncaptured_});
}

std::vector<const Texture*> QuadRecorder::TexturesToDecode(const DrawDevice* device) const {
  std::vector<const Texture*> out;
  std::unordered_set<const Texture*> seen;
  for (const Item& item : items_) {
    const Texture* t = item.quad.texture;
    if (!t || !t->hasSource() || t->resident() || !QuadMayDraw(item.quad, width_, height_)) continue;
    // The insert comes first, so the device is asked at most once per texture.
    if (seen.insert(t).second && !(device && device->Holds(*t))) out.push_back(t);
  }
  return out;
}

bool QuadRecorder::Replay(DrawDevice& device, const std::stop_token& stop, bool uncaptured) const {
  for (const Item& item : items_) {
    if (stop.stop_requested()) return false;
    if (item.uncaptured && !uncaptured) continue;
    const Quad& q = item.quad;
    if (item.text) {
      device.DrawText(*q.texture, q.toScreen, q.tint, q.clip);
    } else {
      device.DrawQuad(q);
    }
  }
  return true;
}

}  // namespace eng
