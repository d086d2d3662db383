#include "tools/artgen/ButtonArt.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "tools/artgen/Body.hpp"
#include "tools/artgen/ItemPainters.hpp"
#include "tools/artgen/Painter.hpp"
#include "tools/artgen/TabIcons.hpp"

namespace artgen {

namespace {

// The width, in card pixels, of the contour around an item on its card.
constexpr double kCardContour = 2.0;
// Pairs (shoes, socks, earrings) would show tiny on a card; when the visible pixels
// fall into a left and a right part with a wide empty gap between, keep the left one.
Canvas::Box LeftOfPair(const Canvas& c, Canvas::Box b) {
  // Columns are marked with the same alpha limit of 8 that OpaqueBounds uses by default, so the
  // box's first and last columns count as used and the gap lies between two parts.
  const unsigned char* data = cairo_image_surface_get_data(c.Surface());
  const int stride = cairo_image_surface_get_stride(c.Surface());
  std::vector<bool> used(b.w, false);
  for (int y = b.y; y < b.y + b.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < b.w; ++x)
      if ((row[b.x + x] >> 24) > 8) used[x] = true;
  }
  int bestStart = 0, bestLen = 0;
  for (int x = 0; x < b.w;) {
    if (used[x]) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < b.w && !used[x]) ++x;
    if (x - start > bestLen) bestStart = start, bestLen = x - start;
  }
  // In a box 200 wide the gap must be at least 30, else the art counts as one piece and the whole
  // box is kept. bestStart is also the left part's width, since columns are counted from b.x.
  if (bestLen < b.w * 0.15 || bestStart == 0 || bestStart + bestLen >= b.w) return b;
  Canvas::Box left{b.x, std::numeric_limits<int>::max(), bestStart, 0};
  int y1 = -1;
  for (int y = b.y; y < b.y + b.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < bestStart; ++x)
      if ((row[b.x + x] >> 24) > 8) {
        left.y = std::min(left.y, y);
        y1 = y;
        break;
      }
  }
  if (y1 < 0) return b;
  left.y = std::min(left.y, y1);
  left.h = y1 - left.y + 1;
  return left;
}

// A soft head and shoulders behind a hair card, so the hair reads as hair.
void GhostHead(cairo_t* cr, Rgb tone) {
  const Painter g(cr);
  g.Fill(body::HeadShape(), tone);
  g.Fill(body::NeckShape(), tone);
  g.Fill(body::TorsoShape().Scaled({body::kCx, body::kNeckY}, 1.0, 0.35), tone);
}

void Tick(const Painter& p, Pt c, double r, Rgb color) {
  p.Draw(Circle(c, r), color, {.shadow = false, .highlight = false, .outline = Darker(color, 0.35)});
  p.Line({c + Pt{-r * 0.45, 0}, c + Pt{-r * 0.1, r * 0.38}, c + Pt{r * 0.5, -r * 0.38}}, Rgb{1, 1, 1},
         r * 0.28);
}
}  // namespace

void PaintItemCard(Canvas& card, const Canvas& worn, const CategorySpec& category, bool on) {
  const Painter p(card.Cr());
  cairo_t* cr = card.Cr();
  const double s = card.Width();
  const Rgb base = category.card;
  const CardShows shows = CardShowsOf(category);
  const Rgb accent = Hex("#FF7FAE");
  const Polygon outer = RoundRect(8, 8, s - 16, s - 16, 38);
  if (on) {
    p.Fill(RoundRect(1, 1, s - 2, s - 2, 44), accent, 0.35);  // soft glow
    p.Draw(outer, Lighter(base, 0.3),
           {.shadow = false, .highlight = false, .outline = accent, .outlineScale = 2.3});
  } else {
    p.Draw(outer, base, {.shadow = false, .highlight = false, .outline = Darker(base, 0.28)});
  }
  // The item, cropped to its visible pixels and fitted into the inner square.
  Canvas::Box b = worn.OpaqueBounds();
  if (shows == CardShows::OnePair && b.w > 0) b = LeftOfPair(worn, b);
  if (b.w > 0) {
    const double inner = s - 48;
    const bool scene = shows == CardShows::SceneMiddle;
    const double maxScale = scene ? 1.0 : 3.0;
    double scale = std::min({inner / b.w, inner / b.h, maxScale});
    double srcX = b.x, srcY = b.y, srcW = b.w, srcH = b.h;
    if (scene) {  // a square from the lively lower middle of the scene
      const double side = std::min(b.w, b.h) * 0.8;
      srcX = b.x + (b.w - side) / 2;
      srcY = b.y + b.h * 0.66 - side / 2;
      srcW = srcH = side;
      scale = inner / side;
    }
    cairo_save(cr);
    p.AddPath(Shape(RoundRect(14, 14, s - 28, s - 28, 32)));
    cairo_clip(cr);
    cairo_translate(cr, (s - srcW * scale) / 2, (s - srcH * scale) / 2);
    cairo_scale(cr, scale, scale);
    if (shows == CardShows::OnHead) {
      cairo_save(cr);
      cairo_translate(cr, -srcX, -srcY);
      GhostHead(cr, Darker(base, 0.06));
      cairo_restore(cr);
    }
    // Shrunk onto the card, the item's own outlines are well under a pixel wide, and a card drawn
    // small on the screen loses them in dots. A contour of kCardContour card pixels around its
    // silhouette, in the card's ink, keeps the item's shape whole at every size the card is shown.
    const Rgb ink = Darker(base, 0.55);
    cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, 0.85);
    for (int k = 0; k < 12; ++k) {
      const double a = 2 * M_PI * k / 12, r = kCardContour / scale;
      cairo_mask_surface(cr, worn.Surface(), -srcX + r * std::cos(a), -srcY + r * std::sin(a));
    }
    cairo_set_source_surface(cr, worn.Surface(), -srcX, -srcY);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  if (on) Tick(p, {s - 40, 40}, 22, Hex("#4CC38A"));
}

void PaintCategoryTab(Canvas& tab, const CategorySpec& category, bool on) {
  const Painter p(tab.Cr());
  const double s = tab.Width();
  const Rgb base = on ? Hex("#FFD6E7") : Hex("#EDE7F3");
  p.Draw(RoundRect(8, 8, s - 16, s - 16, 34), base,
         {.shadow = false,
          .highlight = false,
          .outline = on ? Hex("#F06A9E") : Hex("#C9BDD6"),
          .outlineScale = on ? 1.6 : 1.0});
  cairo_t* cr = tab.Cr();
  cairo_save(cr);
  cairo_translate(cr, s / 2, s / 2 + 4);
  PaintTabIcon(Painter(cr, 0.8), category.icon, !on);
  cairo_restore(cr);
  if (on) p.Draw(Circle({s - 30, 30}, 13), Hex("#FFB23F"), {.shadow = false, .highlight = false});
}

}  // namespace artgen
