// Plain 2D geometry for the art: points, polygons and shapes made of polygons.
// Every shape is a list of polygons with one orientation, so that filling with the
// winding rule gives their union (the painter relies on that for outlines and clips).
#pragma once

#include <vector>

namespace artgen {

struct Pt {
  double x = 0, y = 0;
  Pt operator+(Pt o) const { return {x + o.x, y + o.y}; }
  Pt operator-(Pt o) const { return {x - o.x, y - o.y}; }
  Pt operator*(double s) const { return {x * s, y * s}; }
};

double Length(Pt p);
Pt Lerp(Pt a, Pt b, double t);
Pt Normalized(Pt p);
Pt Perp(Pt p);  // rotated by +90 degrees

using Polygon = std::vector<Pt>;

// A union of polygons, all made clockwise on screen (y down) when added.
class Shape {
 public:
  Shape() = default;
  explicit Shape(Polygon p) { Add(std::move(p)); }
  Shape& Add(Polygon p);
  Shape& Add(const Shape& s);
  const std::vector<Polygon>& Polys() const { return polys_; }
  bool Empty() const { return polys_.empty(); }
  Shape Translated(Pt d) const;
  Shape Scaled(Pt centre, double sx, double sy) const;
  Shape MirroredX(double axis) const;  // mirror around the vertical line x = axis
  // Bounding box as {min, max}.
  std::pair<Pt, Pt> Bounds() const;

 private:
  std::vector<Polygon> polys_;
};

// Builders. Angles in radians; polygons are sampled finely enough for 2x viewing.
Polygon Circle(Pt c, double r, int n = 48);
Polygon Ellipse(Pt c, double rx, double ry, int n = 64);
Polygon EllipseRotated(Pt c, double rx, double ry, double angle, int n = 64);
Polygon RoundRect(double x, double y, double w, double h, double r);
// Two circles joined by their outer tangents (a tapered bar).
Polygon Capsule(Pt a, double ra, Pt b, double rb);
// A tapered limb through points with a radius each: capsules joined at every point.
Shape Limb(const std::vector<Pt>& pts, const std::vector<double>& radii);
// The part of a limb from parameter t0 to t1 (0 = first point, 1 = last, by length).
Shape LimbPart(const std::vector<Pt>& pts, const std::vector<double>& radii, double t0, double t1,
               double extra);
Pt LimbPoint(const std::vector<Pt>& pts, double t);
double LimbRadius(const std::vector<Pt>& pts, const std::vector<double>& radii, double t);
Polygon Star(Pt c, double rOut, double rIn, int points, double rotation = 0);
Polygon Heart(Pt c, double size);
// Cubic Bezier sampled into points (excluding p0), appended to poly.
void AppendBezier(Polygon& poly, Pt p0, Pt c1, Pt c2, Pt p3, int n = 16);
// Quadratic Bezier sampled into points (excluding p0), appended to poly.
void AppendQuad(Polygon& poly, Pt p0, Pt c, Pt p1, int n = 12);
// Smooth closed curve through the given points (Catmull-Rom).
Polygon SmoothClosed(const Polygon& pts, int perSegment = 10);
// Smooth open curve through the given points (Catmull-Rom), including the end points.
Polygon SmoothOpen(const Polygon& pts, int perSegment = 10);

}  // namespace artgen
