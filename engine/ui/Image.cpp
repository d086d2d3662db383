/*
 * Draws one quad per Render call: DrawRect picks the local area, RectMapping fits the source
 * rectangle to it, and LocalToScreen carries the result to the screen. Native size, aspect and
 * drawing all read activeSprite, so an override governs all three while it is set.
 */
#include "engine/ui/Image.hpp"

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteField.hpp"

namespace eng {

void Image::Describe(TypeBuilder<Image>& t) {
  t.Base<Graphic>();
  t.Field("sprite", &Image::sprite);
  t.Field("preserveAspect", &Image::preserveAspect);
}

void Image::SetNativeSize() {
  const auto& s = activeSprite();
  if (!s) return;
  transform().MakeRect();
  transform().SetSizeWithCurrentAnchors(0, s->rect().width);
  transform().SetSizeWithCurrentAnchors(1, s->rect().height);
}

Rect Image::DrawRect() const {
  Rect r = transform().localRect();
  const auto& s = activeSprite();
  if (!preserveAspect || !s || s->rect().height <= 0 || r.height <= 0) return r;
  const float spriteRatio = s->rect().width / s->rect().height;
  const float rectRatio = r.width / r.height;
  const glm::vec2 pivot = transform().pivot();
  // The sprite is fitted along the tighter axis. A 200x100 sprite in a 100x100 rectangle has ratio
  // 2 against 1, so the height drops to 50 and pivot.y places the spare 50: at 0.5, y rises by 25.
  if (spriteRatio > rectRatio) {
    const float h = r.width / spriteRatio;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  } else {
    const float w = r.height * spriteRatio;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  }
  return r;
}

void Image::Render(const RenderContext& ctx) {
  if (!ctx.device) return;
  const Color c = DrawColor(ctx);
  if (c.a <= 0.0f) return;
  const Rect r = DrawRect();
  if (r.width == 0 || r.height == 0) return;
  const auto& s = activeSprite();
  if (s && s->texture()) {
    const Rect& src = s->rect();
    ctx.device->DrawQuad(
        {s->texture().get(), src, LocalToScreen(ctx) * RectMapping(r, src.width, src.height), c, ctx.clip});
  } else {
    ctx.device->DrawQuad({nullptr, {0, 0, 1, 1}, LocalToScreen(ctx) * RectMapping(r, 1, 1), c, ctx.clip});
  }
}

}  // namespace eng
