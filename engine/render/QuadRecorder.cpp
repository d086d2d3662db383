#include "engine/render/QuadRecorder.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/render/RasterPool.hpp"

namespace eng {

namespace {

size_t PictureBytes(const Texture& t) {
  return size_t(t.fullWidth()) * size_t(t.fullHeight()) * sizeof(Color32);
}

}  // namespace

void QuadRecorder::BeginFrame(int width, int height, Color) {
  width_ = std::max(width, 0), height_ = std::max(height, 0);
  items_.clear();
}

void QuadRecorder::DrawText(const Texture& text, const glm::mat3& toScreen, Color tint,
                            const std::optional<IntRect>& clip) {
  items_.push_back(
      {Quad{&text, Rect{0, 0, float(text.width()), float(text.height())}, toScreen, tint, clip}, true});
}

std::vector<const Texture*> QuadRecorder::TexturesToDecode(const DrawDevice& device) const {
  std::vector<const Texture*> out;
  std::unordered_set<const Texture*> seen;
  for (const Item& item : items_) {
    const Texture* t = item.quad.texture;
    if (!t || !t->hasSource() || t->resident() || !QuadMayDraw(item.quad, width_, height_)) continue;
    if (seen.insert(t).second && !device.Holds(*t)) out.push_back(t);
  }
  return out;
}

void QuadRecorder::Replay(DrawDevice& device) const {
  for (const Item& item : items_) {
    const Quad& q = item.quad;
    if (item.text) {
      device.DrawText(*q.texture, q.toScreen, q.tint, q.clip);
    } else {
      device.DrawQuad(q);
    }
  }
}

void DecodeTextures(std::vector<const Texture*> textures, RasterPool& pool, size_t maxBytes) {
  std::stable_sort(textures.begin(), textures.end(),
                   [](const Texture* a, const Texture* b) { return PictureBytes(*a) > PictureBytes(*b); });
  // Largest first spreads the work best over the threads; a picture that would take the batch
  // beyond maxBytes is left out (decoded when drawn, after the others have been released).
  size_t total = 0;
  std::erase_if(textures, [&](const Texture* t) {
    if (total + PictureBytes(*t) > maxBytes) return true;
    total += PictureBytes(*t);
    return false;
  });
  pool.Run(int(textures.size()), [&](int i) { textures[size_t(i)]->Load(); });
}

}  // namespace eng
