/*
 * Computes the points behind the art: round and star-like polygons, tapered limbs and smooth
 * curves. Builders return bare polygons in whatever direction they come out; Shape::Add turns them
 * to one orientation, which is what makes overlapping polygons fill as a union. Limb strings
 * capsules together into a Shape, and LimbPart finds its ends by length along the limb before
 * calling Limb again. The functions share no state.
 */
#include "tools/artgen/Geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace artgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Twice the area, since only the sign is used. The square (0,0), (1,0), (1,1), (0,1) gives +2 and
// is clockwise on a screen with y down.
double SignedArea(const Polygon& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Pt& u = p[i];
    const Pt& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a;
}

// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only set the direction at the ends.
Pt CatmullRom(Pt p0, Pt p1, Pt p2, Pt p3, double t) {
  const double t2 = t * t, t3 = t2 * t;
  auto f = [&](double a, double b, double c, double d) {
    return 0.5 * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}
}  // namespace

double Length(Pt p) {
  return std::hypot(p.x, p.y);
}
Pt Lerp(Pt a, Pt b, double t) {
  return a + (b - a) * t;
}
// A zero vector stays zero instead of being divided by its length.
Pt Normalized(Pt p) {
  const double l = Length(p);
  return l > 0 ? p * (1.0 / l) : Pt{0, 0};
}
Pt Perp(Pt p) {
  return {-p.y, p.x};
}

Shape& Shape::Add(Polygon p) {
  // Fewer than three points enclose nothing and are dropped silently, so a shape can still be
  // empty after Add.
  if (p.size() < 3) return *this;
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  polys_.push_back(std::move(p));
  return *this;
}

// These polygons already have the right orientation and are copied as they are. s must be another
// shape, because growing the list while walking through it would invalidate the loop.
Shape& Shape::Add(const Shape& s) {
  for (const auto& p : s.polys_) polys_.push_back(p);
  return *this;
}

Shape Shape::Translated(Pt d) const {
  Shape r;
  for (auto p : polys_) {
    for (auto& q : p) q = q + d;
    r.polys_.push_back(std::move(p));
  }
  return r;
}

Shape Shape::Scaled(Pt c, double sx, double sy) const {
  Shape r;
  for (auto p : polys_) {
    for (auto& q : p) q = {c.x + (q.x - c.x) * sx, c.y + (q.y - c.y) * sy};
    // Goes through Add because one negative factor flips the orientation. Translated needs no such
    // step.
    r.Add(std::move(p));
  }
  return r;
}

Shape Shape::MirroredX(double axis) const {
  Shape r;
  for (auto p : polys_) {
    // With the axis at 50, x = 30 becomes 70. Mirroring reverses the orientation, which Add then
    // restores.
    for (auto& q : p) q.x = 2 * axis - q.x;
    r.Add(std::move(p));
  }
  return r;
}

// For an empty shape the result is inverted, with plus infinity as minimum and minus infinity as
// maximum, so test Empty first.
std::pair<Pt, Pt> Shape::Bounds() const {
  const double inf = std::numeric_limits<double>::infinity();
  Pt lo{inf, inf}, hi{-inf, -inf};
  for (const auto& p : polys_)
    for (const auto& q : p) {
      lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
      hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
  return {lo, hi};
}

Polygon Circle(Pt c, double r, int n) {
  return Ellipse(c, r, r, n);
}

Polygon Ellipse(Pt c, double rx, double ry, int n) {
  return EllipseRotated(c, rx, ry, 0, n);
}

Polygon EllipseRotated(Pt c, double rx, double ry, double angle, int n) {
  Polygon p;
  p.reserve(n);
  const double ca = std::cos(angle), sa = std::sin(angle);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * kPi * i / n;
    const double x = rx * std::cos(a), y = ry * std::sin(a);
    p.push_back({c.x + x * ca - y * sa, c.y + x * sa + y * ca});
  }
  return p;
}

Polygon RoundRect(double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side: a 1000 by 40 bar with radius 30 gets 20. Without
  // this the corner arcs would overlap.
  r = std::min({r, w / 2, h / 2});
  Polygon p;
  auto corner = [&](double cx, double cy, double a0) {
    for (int i = 0; i <= 8; ++i) {
      const double a = a0 + kPi / 2 * i / 8;
      p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
  };
  corner(x + w - r, y + r, -kPi / 2);
  corner(x + w - r, y + h - r, 0);
  corner(x + r, y + h - r, kPi / 2);
  corner(x + r, y + r, kPi);
  return p;
}

Polygon Capsule(Pt a, double ra, Pt b, double rb) {
  const Pt d = b - a;
  const double len = Length(d);
  // One circle lies inside the other, so there is no outer tangent. This also keeps a zero length
  // out of the division and the acos argument within its range.
  if (len <= std::abs(ra - rb)) return Circle(ra > rb ? a : b, std::max(ra, rb));
  // Angle of the tangent normal relative to the axis.
  const double base = std::atan2(d.y, d.x);
  // With radii 30 and 10 at distance 40 the cosine is 0.5 and phi is 60 degrees, so the arc around
  // b spans 120 degrees and the one around a 240.
  const double phi = std::acos((ra - rb) / len);
  Polygon p;
  const int n = 20;
  for (int i = 0; i <= n; ++i) {  // arc around b
    const double ang = base - phi + 2 * phi * i / n;
    p.push_back({b.x + rb * std::cos(ang), b.y + rb * std::sin(ang)});
  }
  for (int i = 0; i <= n; ++i) {  // arc around a, the far side
    const double ang = base + phi + (2 * kPi - 2 * phi) * i / n;
    p.push_back({a.x + ra * std::cos(ang), a.y + ra * std::sin(ang)});
  }
  return p;
}

// Neighbouring capsules share the full circle at their common point, so a bend has no gap. radii
// needs an entry for each point, and a single point gives an empty shape.
Shape Limb(const std::vector<Pt>& pts, const std::vector<double>& radii) {
  Shape s;
  for (size_t i = 0; i + 1 < pts.size(); ++i) s.Add(Capsule(pts[i], radii[i], pts[i + 1], radii[i + 1]));
  return s;
}

namespace {
// Cumulative length table of a polyline.
std::vector<double> Cumulative(const std::vector<Pt>& pts) {
  std::vector<double> c{0};
  for (size_t i = 1; i < pts.size(); ++i) c.push_back(c.back() + Length(pts[i] - pts[i - 1]));
  return c;
}
// Segment index and local parameter of a global parameter t in 0..1.
std::pair<size_t, double> Locate(const std::vector<Pt>& pts, double t) {
  const auto c = Cumulative(pts);
  const double target = std::clamp(t, 0.0, 1.0) * c.back();
  // With segments of 30 and 10, t = 0.9 is a target of 36: segment 1, local parameter 0.6. The
  // last segment is accepted without the length test, so rounding cannot let t = 1 slip past the
  // end.
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    if (target <= c[i + 1] || i + 2 == pts.size()) {
      const double seg = c[i + 1] - c[i];
      return {i, seg > 0 ? (target - c[i]) / seg : 0};
    }
  return {0, 0};
}
}  // namespace

// Needs at least two points, because it reads the one after the segment's start.
Pt LimbPoint(const std::vector<Pt>& pts, double t) {
  auto [i, u] = Locate(pts, t);
  return Lerp(pts[i], pts[i + 1], u);
}

double LimbRadius(const std::vector<Pt>& pts, const std::vector<double>& radii, double t) {
  auto [i, u] = Locate(pts, t);
  return radii[i] + (radii[i + 1] - radii[i]) * u;
}

Shape LimbPart(const std::vector<Pt>& pts, const std::vector<double>& radii, double t0, double t1,
               double extra) {
  std::vector<Pt> p{LimbPoint(pts, t0)};
  std::vector<double> r{LimbRadius(pts, radii, t0) + extra};
  const auto c = Cumulative(pts);
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    const double ti = c[i] / c.back();
    // Keeps the bends strictly between the two cuts, so the part follows the limb instead of
    // running straight from end to end. Points at a cut are left to the end points added
    // separately.
    if (ti > t0 && ti < t1) {
      p.push_back(pts[i]);
      r.push_back(radii[i] + extra);
    }
  }
  p.push_back(LimbPoint(pts, t1));
  r.push_back(LimbRadius(pts, radii, t1) + extra);
  return Limb(p, r);
}

Polygon Star(Pt c, double rOut, double rIn, int points, double rotation) {
  Polygon p;
  for (int i = 0; i < points * 2; ++i) {
    // Starts straight up, since y points down, and alternates outer and inner corners: five points
    // give ten corners 36 degrees apart.
    const double a = rotation - kPi / 2 + kPi * i / points;
    const double r = (i % 2 == 0) ? rOut : rIn;
    p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return p;
}

Polygon Heart(Pt c, double s) {
  Polygon p;
  for (int i = 0; i < 64; ++i) {
    const double t = 2 * kPi * i / 64;
    const double x = 16 * std::pow(std::sin(t), 3);
    const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The formula has y up, hence the minus. Its lowest value is -17, so dividing by 17 puts the
    // tip exactly s below the centre.
    p.push_back({c.x + x * s / 17.0, c.y - y * s / 17.0});
  }
  return p;
}

// Starts at i = 1, so chained curves do not repeat the point they share. The caller must have put
// p0 into poly already.
void AppendBezier(Polygon& poly, Pt p0, Pt c1, Pt c2, Pt p3, int n) {
  for (int i = 1; i <= n; ++i) {
    const double t = double(i) / n, u = 1 - t;
    poly.push_back(p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p3 * (t * t * t));
  }
}

void AppendQuad(Polygon& poly, Pt p0, Pt c, Pt p1, int n) {
  for (int i = 1; i <= n; ++i) {
    const double t = double(i) / n, u = 1 - t;
    poly.push_back(p0 * (u * u) + c * (2 * u * t) + p1 * (t * t));
  }
}

// Each segment leaves out its end point, which is the next one's start, so 4 points with 10 steps
// give 40. Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0.
Polygon SmoothClosed(const Polygon& pts, int per) {
  Polygon out;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i)
    for (int k = 0; k < per; ++k)
      out.push_back(
          CatmullRom(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n], double(k) / per));
  return out;
}

Polygon SmoothOpen(const Polygon& pts, int per) {
  Polygon out;
  const size_t n = pts.size();
  if (n < 2) return pts;
  for (size_t i = 0; i + 1 < n; ++i) {
    // The ends have no outer neighbour, so one is made by mirroring: with 10 followed by 20, the
    // point before is 0.
    const Pt p0 = i == 0 ? pts[0] * 2 - pts[1] : pts[i - 1];
    const Pt p3 = i + 2 >= n ? pts[n - 1] * 2 - pts[n - 2] : pts[i + 2];
    for (int k = 0; k < per; ++k) out.push_back(CatmullRom(p0, pts[i], pts[i + 1], p3, double(k) / per));
  }
  // The loop stops short of t = 1, so the last point is added here: 3 points with 10 steps give
  // 21.
  out.push_back(pts.back());
  return out;
}

}  // namespace artgen
