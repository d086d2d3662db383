// Surface patterns of fabrics and props: stripes, dots, flowers, hearts, stars, checks.
#pragma once

#include <cairo.h>

#include <string>

#include "tools/artgen/Color.hpp"
#include "tools/artgen/Geometry.hpp"

namespace artgen {

enum class PatternKind { None, StripesH, StripesV, StripesD, Dots, Flowers, Hearts, Stars, Checks, Waves };

struct Pattern {
  PatternKind kind = PatternKind::None;
  Rgb color{1, 1, 1};
  double scale = 1.0;  // 1 = sized for a garment on the 640 x 1320 doll
};

PatternKind PatternKindFromName(const std::string& name);

// Paints the pattern over the rectangle lo..hi; the caller has set the clip.
void PaintPattern(cairo_t* cr, const Pattern& p, Pt lo, Pt hi);

}  // namespace artgen
