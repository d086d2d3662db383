/*
 * Looks up pattern kinds by name and tiles the chosen motif over a rectangle. Tiling starts at the
 * lo corner and steps by distances multiplied by the pattern's scale, which must be above zero or
 * the loops would not advance. Motifs may hang over the rectangle, so the caller's clip decides
 * where they end.
 */
#include "tools/artgen/Pattern.hpp"

#include <cmath>
#include <map>

namespace artgen {

namespace {
void SetColor(cairo_t* cr, Rgb c, double a = 1) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void FillPoly(cairo_t* cr, const Polygon& p) {
  cairo_new_path(cr);
  for (size_t i = 0; i < p.size(); ++i)
    i == 0 ? cairo_move_to(cr, p[i].x, p[i].y) : cairo_line_to(cr, p[i].x, p[i].y);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Petal centres lie 0.55 r out with radius 0.42 r, so the flower reaches 0.97 r. The middle goes
// on last to cover the inner ends of the petals.
void Flower(cairo_t* cr, Pt c, double r, Rgb petal, Rgb middle) {
  SetColor(cr, petal);
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * M_PI / 5;
    FillPoly(cr, Circle({c.x + r * 0.55 * std::cos(a), c.y + r * 0.55 * std::sin(a)}, r * 0.42, 20));
  }
  SetColor(cr, middle);
  FillPoly(cr, Circle(c, r * 0.3, 16));
}
}  // namespace

// Matching is exact and case-sensitive. An unknown name falls back to None, the same result as
// "plain", so a misspelling shows up as a missing pattern and not as an error.
PatternKind PatternKindFromName(const std::string& name) {
  static const std::map<std::string, PatternKind> kinds{
      {"plain", PatternKind::None},        {"stripes", PatternKind::StripesH},
      {"vstripes", PatternKind::StripesV}, {"dstripes", PatternKind::StripesD},
      {"dots", PatternKind::Dots},         {"flowers", PatternKind::Flowers},
      {"hearts", PatternKind::Hearts},     {"stars", PatternKind::Stars},
      {"checks", PatternKind::Checks},     {"waves", PatternKind::Waves}};
  auto it = kinds.find(name);
  return it == kinds.end() ? PatternKind::None : it->second;
}

void PaintPattern(cairo_t* cr, const Pattern& p, Pt lo, Pt hi) {
  const double s = p.scale;
  cairo_save(cr);
  switch (p.kind) {
    case PatternKind::None:
      break;
    case PatternKind::StripesH: {
      SetColor(cr, p.color);
      // At scale 1 a stripe is 14 high and the next starts 36 lower, leaving a gap of 22.
      for (double y = lo.y; y < hi.y; y += 36 * s) {
        cairo_rectangle(cr, lo.x, y, hi.x - lo.x, 14 * s);
      }
      cairo_fill(cr);
      break;
    }
    case PatternKind::StripesV: {
      SetColor(cr, p.color);
      for (double x = lo.x; x < hi.x; x += 34 * s) cairo_rectangle(cr, x, lo.y, 12 * s, hi.y - lo.y);
      cairo_fill(cr);
      break;
    }
    case PatternKind::StripesD: {
      SetColor(cr, p.color);
      const double h = hi.y - lo.y;
      // Each band leans right by the full height h on its way up, so the first must start h to the
      // left. With lo.x = 0 and h = 100 it starts at -100 and meets the top edge at 0; starting at
      // 0 would leave the upper left corner bare.
      for (double x = lo.x - h; x < hi.x; x += 40 * s) {
        cairo_move_to(cr, x, hi.y);
        cairo_line_to(cr, x + 16 * s, hi.y);
        cairo_line_to(cr, x + 16 * s + h, lo.y);
        cairo_line_to(cr, x + h, lo.y);
        cairo_close_path(cr);
      }
      cairo_fill(cr);
      break;
    }
    case PatternKind::Dots: {
      SetColor(cr, p.color);
      int row = 0;
      // Odd rows move by 17, half the step of 34, to stagger the dots. The loops run past hi so
      // that dots centred just outside still show their inner part.
      for (double y = lo.y; y < hi.y + 30 * s; y += 30 * s, ++row)
        for (double x = lo.x + (row % 2) * 17 * s; x < hi.x + 30 * s; x += 34 * s) {
          // Without a new subpath, cairo_arc would join this dot to the previous one with a line.
          cairo_new_sub_path(cr);
          cairo_arc(cr, x, y, 7 * s, 0, 2 * M_PI);
        }
      cairo_fill(cr);
      break;
    }
    case PatternKind::Flowers: {
      int row = 0;
      const Rgb middle = Mix(p.color, Rgb{1.0, 0.85, 0.3}, 0.8);
      // Rows are staggered by 30, half the column step of 60.
      for (double y = lo.y; y < hi.y + 50 * s; y += 56 * s, ++row)
        for (double x = lo.x + (row % 2) * 30 * s; x < hi.x + 50 * s; x += 60 * s)
          Flower(cr, {x, y}, 15 * s, p.color, middle);
      break;
    }
    case PatternKind::Hearts: {
      SetColor(cr, p.color);
      int row = 0;
      for (double y = lo.y; y < hi.y + 40 * s; y += 44 * s, ++row)
        for (double x = lo.x + (row % 2) * 24 * s; x < hi.x + 40 * s; x += 48 * s)
          FillPoly(cr, Heart({x, y}, 11 * s));
      break;
    }
    case PatternKind::Stars: {
      SetColor(cr, p.color);
      int row = 0;
      for (double y = lo.y; y < hi.y + 40 * s; y += 46 * s, ++row)
        for (double x = lo.x + (row % 2) * 25 * s; x < hi.x + 40 * s; x += 50 * s)
          FillPoly(cr, Star({x, y}, 12 * s, 5.5 * s, 5, row * 0.3));
      break;
    }
    case PatternKind::Checks: {
      // Rows and columns are filled separately so that their crossings build up: one layer covers
      // 0.55, two cover 1 - 0.45 * 0.45, about 0.8. A single fill would lose the darker squares.
      SetColor(cr, p.color, 0.55);
      for (double y = lo.y; y < hi.y; y += 40 * s) cairo_rectangle(cr, lo.x, y, hi.x - lo.x, 20 * s);
      cairo_fill(cr);
      for (double x = lo.x; x < hi.x; x += 40 * s) cairo_rectangle(cr, x, lo.y, 20 * s, hi.y - lo.y);
      cairo_fill(cr);
      break;
    }
    case PatternKind::Waves: {
      SetColor(cr, p.color);
      cairo_set_line_width(cr, 7 * s);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      // Each row is a sine line of height 6 * s either way, sampled every 4 units whatever the
      // scale. Phase is measured from lo.x, so the rows run parallel.
      for (double y = lo.y; y < hi.y + 30 * s; y += 30 * s) {
        cairo_move_to(cr, lo.x, y);
        for (double x = lo.x; x < hi.x; x += 4)
          cairo_line_to(cr, x, y + 6 * s * std::sin((x - lo.x) / (9 * s)));
        cairo_stroke(cr);
      }
      break;
    }
  }
  cairo_restore(cr);
}

}  // namespace artgen
