/*
 * Does the geometry behind the layout tests: it compares screen rectangles and maps between an
 * image's screen rectangle and its texture's pixels.
 */
#include "tests/game/ScreenChecks.hpp"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/assets/Sprite.hpp"
#include "engine/assets/Texture.hpp"

namespace game_test {

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  const glm::vec2 lo = glm::max(a.min(), b.min()), hi = glm::min(a.max(), b.max());
  return hi.x - lo.x > 1.0f && hi.y - lo.y > 1.0f;
}

eng::Rect VisibleRect(const eng::Image& image) {
  const eng::Rect on = image.transform().worldRect();
  const eng::Sprite* sprite = image.activeSprite().get();
  if (!sprite || !sprite->texture()) return on;
  const eng::Texture& t = *sprite->texture();
  const glm::vec2 full(t.fullWidth(), t.fullHeight());
  // The crop becomes fractions of the full picture: 100 pixels at offset 50 of a 200-wide picture
  // cover 0.25 to 0.75 of the rectangle's width.
  const glm::vec2 lo = glm::vec2(t.offsetX(), t.offsetY()) / full,
                  size = glm::vec2(t.width(), t.height()) / full;
  return {on.x + lo.x * on.width, on.y + lo.y * on.height, size.x * on.width, size.y * on.height};
}

// The backdrop must have an active sprite with a texture.
int DecorationPixelsUnder(const eng::Image& backdrop, const eng::Rect& screenRect) {
  const eng::Sprite& sprite = *backdrop.activeSprite();
  const eng::Texture& tex = *sprite.texture();
  const eng::Rect on = backdrop.transform().worldRect(), src = sprite.rect();
  auto toTexture = [&](glm::vec2 p) { return src.min() + (p - on.min()) / on.size() * src.size(); };
  auto rgb = [](eng::Color32 c) { return glm::vec3(c.r, c.g, c.b); };
  const glm::vec3 sky = rgb(tex.GetPixel(int(src.x) + 2, int(src.max().y) - 3));
  const glm::vec3 ground = rgb(tex.GetPixel(int(src.center().x), int(src.y) + 2));
  const glm::vec3 d = ground - sky;
  const glm::ivec2 lo = glm::floor(toTexture(screenRect.min())), hi = glm::ceil(toTexture(screenRect.max()));
  int n = 0;
  for (int y = std::max(lo.y, 0); y < std::min(hi.y, tex.height()); ++y)
    for (int x = std::max(lo.x, 0); x < std::min(hi.x, tex.width()); ++x) {
      const glm::vec3 c = rgb(tex.GetPixel(x, y));
      // Finds the blend of the two fills nearest to c. With fills (0, 0, 0) and (100, 0, 0), a
      // pixel (50, 20, 0) gives t = 0.5 and lies 20 away, so it counts. Equal fills give t = 0
      // instead of a division by zero.
      const float t =
          glm::dot(d, d) > 0 ? std::clamp(glm::dot(c - sky, d) / glm::dot(d, d), 0.0f, 1.0f) : 0.0f;
      n += glm::length(c - (sky + t * d)) > 8.0f;
    }
  return n;
}

}  // namespace game_test
