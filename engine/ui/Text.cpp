/*
 * Renders the string to a texture through the shared TextRenderer and draws it over the rectangle.
 * Request gathers the style and box for both drawing and measuring, so the two agree on wrapping
 * and font. Render passes the real screen scale, while preferredSize uses 1 to answer in canvas
 * units.
 */
#include "engine/ui/Text.hpp"

#include <cmath>

#include "engine/core/FieldTraits.hpp"
#include "engine/core/GameObject.hpp"

namespace eng {

void Text::Describe(TypeBuilder<Text>& t) {
  t.Base<Graphic>();
  t.Field("text", &Text::text);
  t.Field("fontSize", &Text::fontSize);
  t.Field("fontStyle", &Text::fontStyle);
  t.Field("alignment", &Text::alignment);
  t.Field("supportRichText", &Text::supportRichText);
  t.Field("horizontalOverflow", &Text::horizontalOverflow);
  t.Field("verticalOverflow", &Text::verticalOverflow);
  t.Field("lineSpacing", &Text::lineSpacing);
}

TextRequest Text::Request(float pixelScale) const {
  TextRequest r;
  r.text = text;
  r.style.size = float(fontSize);
  r.style.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  r.style.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  // The context's alpha is left out and applied when the texture is drawn, so a fading parent does
  // not alter the request.
  r.style.color = {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
                   color.a * stateTint.a};
  // Rounded so that tiny float noise in the scale does not render the string again.
  r.pixelScale = std::max(0.01f, std::round(pixelScale * 1000.0f) / 1000.0f);
  r.box = transform().rectSize();
  r.alignment = alignment;
  r.richText = supportRichText;
  r.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  r.truncate = verticalOverflow == VerticalWrapMode::Truncate;
  r.lineSpacing = lineSpacing;
  return r;
}

void Text::Render(const RenderContext& ctx) {
  if (!ctx.device || text.empty() || ctx.alpha <= 0.0f) return;
  const glm::mat3 toScreen = LocalToScreen(ctx);
  // The first column is the local x axis on screen, so its length is the scale even when the label
  // is rotated.
  const float scale = glm::length(glm::vec2(toScreen[0]));
  if (scale <= 0.0f) return;
  const TextImage img = TextRenderer::Shared().Render(Request(scale));
  if (!img.texture) return;
  const Rect r = transform().localRect();
  const Rect placed{r.x + img.offset.x, r.y + img.offset.y, img.size.x, img.size.y};
  ctx.device->DrawText(
      *img.texture, toScreen * RectMapping(placed, float(img.texture->width()), float(img.texture->height())),
      {1, 1, 1, ctx.alpha}, ctx.clip);
}

glm::vec2 Text::preferredSize() const {
  TextRequest r = Request(1.0f);
  // The current height is dropped so that it cannot affect the measurement, and the width counts
  // only when wrapping.
  r.box.y = 0;
  if (!r.wrap) r.box.x = 0;
  return TextRenderer::Shared().Measure(r);
}

}  // namespace eng
