// The one drawing routine of the art style: a shape gets its fill, an optional pattern,
// one shadow band and one highlight band inside its edge, and an outline in a darker
// shade of the fill drawn behind it (so unions of overlapping polygons show no seams).
#pragma once

#include <cairo.h>

#include <optional>
#include <string>

#include "tools/artgen/Color.hpp"
#include "tools/artgen/Geometry.hpp"
#include "tools/artgen/Pattern.hpp"

namespace artgen {

struct Look {
  Pattern pattern;
  bool shadow = true;
  bool highlight = true;
  std::optional<Rgb> outline;  // default: OutlineOf(fill)
  double outlineScale = 1.0;   // multiplies the painter's outline width
};

class Painter {
 public:
  explicit Painter(cairo_t* cr, double unit = 1.0) : cr_(cr), unit_(unit) {}

  cairo_t* Cr() const { return cr_; }
  double Unit() const { return unit_; }
  double OutlineWidth() const { return 7.0 * unit_; }  // half of it shows outside the fill

  void AddPath(const Shape& s) const;
  void Draw(const Shape& s, Rgb fill, const Look& look = {}) const;
  void Draw(const Polygon& p, Rgb fill, const Look& look = {}) const { Draw(Shape(p), fill, look); }
  void Fill(const Shape& s, Rgb c, double alpha = 1) const;
  void Fill(const Polygon& p, Rgb c, double alpha = 1) const { Fill(Shape(p), c, alpha); }
  // Erases the shape (and the given margin around it) from the surface.
  void Erase(const Shape& s, double margin = 0) const;
  void Line(const Polygon& pts, Rgb c, double width, bool closed = false, double alpha = 1) const;
  // A line with an outline of its own: drawn twice, wide dark then narrow light.
  void OutlinedLine(const Polygon& pts, Rgb c, double width) const;
  // Centred text in Quicksand Bold.
  void Text(const std::string& s, Pt centre, double size, Rgb c, double alpha = 1) const;
  void TextOutlined(const std::string& s, Pt centre, double size, Rgb fill, Rgb outline, double width) const;

 private:
  cairo_t* cr_;
  double unit_;
};

void SetSource(cairo_t* cr, Rgb c, double alpha = 1);

}  // namespace artgen
