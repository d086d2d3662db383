/*
 * Turns shapes, lines and text into cairo calls on the context the Painter holds. Draw, Fill and
 * Erase build their path through AddPath, which appends polygons without starting a new path, so
 * they call cairo_new_path first. Drawing methods wrap their state changes in cairo_save and
 * cairo_restore, so a clip, operator or line width set inside does not reach the next call. The
 * context's transform and clip stay the caller's.
 */
#include "tools/artgen/Painter.hpp"

#include <algorithm>

namespace artgen {

void SetSource(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Reads the first point of each polygon unchecked, so every polygon in the shape needs at least
// one point.
void Painter::AddPath(const Shape& s) const {
  for (const auto& p : s.Polys()) {
    cairo_move_to(cr_, p[0].x, p[0].y);
    for (size_t i = 1; i < p.size(); ++i) cairo_line_to(cr_, p[i].x, p[i].y);
    cairo_close_path(cr_);
  }
}

void Painter::Draw(const Shape& s, Rgb fill, const Look& look) const {
  if (s.Empty()) return;
  cairo_save(cr_);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  // Outline behind the fill: only its outer half stays visible.
  cairo_new_path(cr_);
  AddPath(s);
  SetSource(cr_, look.outline.value_or(OutlineOf(fill)));
  cairo_set_line_width(cr_, OutlineWidth() * look.outlineScale);
  // The path is preserved through stroke and fill because the clip below needs it again; that clip
  // keeps the pattern and both bands inside the shape.
  cairo_stroke_preserve(cr_);
  SetSource(cr_, fill);
  cairo_fill_preserve(cr_);
  cairo_clip(cr_);
  const auto [lo, hi] = s.Bounds();
  if (look.pattern.kind != PatternKind::None) PaintPattern(cr_, look.pattern, lo, hi);
  const double w = hi.x - lo.x, h = hi.y - lo.y;
  // Paints the shape in a temporary group, then cuts out a shifted copy, leaving a crescent on the
  // side opposite the shift. A shift to the left and up leaves the shadow at the lower right.
  // Popping the group also undoes the DEST_OUT operator.
  auto band = [&](Pt shift, Rgb c, double alpha) {
    cairo_push_group(cr_);
    cairo_new_path(cr_);
    AddPath(s);
    SetSource(cr_, c);
    cairo_fill(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_OUT);
    AddPath(s.Translated(shift));
    cairo_fill(cr_);
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, alpha);
  };
  // Band widths follow the shape size a little, so tiny props are not all shadow.
  const double ref = std::min(w, h);
  // With unit 1 and a smaller side of 50, the shadow shift is min(14, 8) = 8 and the highlight
  // min(7, 4) = 4. Bands of 1 or less are skipped.
  const double sd = std::min(14.0 * unit_, 0.16 * ref);
  const double hd = std::min(7.0 * unit_, 0.08 * ref);
  if (look.shadow && sd > 1) band({-sd, -sd * 0.35}, Darker(fill, 0.5), 0.28);
  if (look.highlight && hd > 1) band({hd * 0.6, hd}, Rgb{1, 1, 1}, 0.38);
  cairo_restore(cr_);
  // The current path is not part of cairo's saved state, so it is cleared separately.
  cairo_new_path(cr_);
}

void Painter::Fill(const Shape& s, Rgb c, double alpha) const {
  cairo_save(cr_);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  cairo_new_path(cr_);
  AddPath(s);
  SetSource(cr_, c, alpha);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void Painter::Erase(const Shape& s, double margin) const {
  cairo_save(cr_);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
  cairo_new_path(cr_);
  AddPath(s);
  if (margin > 0) {
    // A stroke straddles the edge, so a margin of 10 needs a width of 20 to clear 10 outside it.
    cairo_set_line_width(cr_, margin * 2);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr_);
  }
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void Painter::Line(const Polygon& pts, Rgb c, double width, bool closed, double alpha) const {
  if (pts.size() < 2) return;
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_move_to(cr_, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr_, pts[i].x, pts[i].y);
  if (closed) cairo_close_path(cr_);
  cairo_set_line_width(cr_, width);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  SetSource(cr_, c, alpha);
  cairo_stroke(cr_);
  cairo_restore(cr_);
}

// Both passes share the same centre line: for width 20 and unit 1 the dark one is 27 wide and
// shows 3.5 on each side.
void Painter::OutlinedLine(const Polygon& pts, Rgb c, double width) const {
  Line(pts, OutlineOf(c), width + OutlineWidth());
  Line(pts, c, width);
}

void Painter::Text(const std::string& s, Pt centre, double size, Rgb c, double alpha) const {
  cairo_save(cr_);
  cairo_select_font_face(cr_, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, s.c_str(), &e);
  // Centres the inked box, not the advance width. With centre x 100, width 40 and bearing 2, the
  // pen starts at 78 and the ink runs from 80 to 120.
  cairo_move_to(cr_, centre.x - e.width / 2 - e.x_bearing, centre.y - e.height / 2 - e.y_bearing);
  SetSource(cr_, c, alpha);
  cairo_show_text(cr_, s.c_str());
  cairo_restore(cr_);
}

void Painter::TextOutlined(const std::string& s, Pt centre, double size, Rgb fill, Rgb outline,
                           double width) const {
  cairo_save(cr_);
  cairo_select_font_face(cr_, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, s.c_str(), &e);
  cairo_new_path(cr_);
  cairo_move_to(cr_, centre.x - e.width / 2 - e.x_bearing, centre.y - e.height / 2 - e.y_bearing);
  cairo_text_path(cr_, s.c_str());
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr_, width);
  SetSource(cr_, outline);
  // The fill follows the stroke and covers its inner half, so about half of width shows outside
  // the letters.
  cairo_stroke_preserve(cr_);
  SetSource(cr_, fill);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

}  // namespace artgen
