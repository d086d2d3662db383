/*
 * Builds garment outlines around the doll's body and paints their trimmings. The outline functions
 * take torso and limb measures from the body namespace, widen them by `room` and return a shape
 * without painting it. Bodices and skirts are traced as a left half only, from the centre line at
 * the top, down the side and back to the centre at the hem, and are then mirrored. Sleeves and
 * trouser legs are unions of limb pieces placed by a fraction of the limb's length. The remaining
 * functions paint or erase directly through the given Painter, so there the order of calls
 * matters.
 */
#include "tools/artgen/Wear.hpp"

#include <algorithm>
#include <cmath>

namespace artgen::wear {

using namespace body;

namespace {
// The left side of a garment from height y0 down to y1, following the torso.
void AppendSide(Polygon& left, double y0, double y1, double room, double flare, double flareFrom) {
  // One point every 8 units; the extra 0.1 keeps a last point that rounding would push past y1.
  // When the height is no multiple of 8 the side stops short of y1, and the caller's hem point
  // closes the rest.
  for (double y = y0; y <= y1 + 0.1; y += 8) {
    // The flare grows linearly below flareFrom: with flare 20, flareFrom 720 and y1 800, the side
    // at 760 moves out by 10. The maximum prevents a division by zero when flareFrom equals y1.
    const double f = y > flareFrom ? flare * (y - flareFrom) / std::max(1.0, y1 - flareFrom) : 0;
    left.push_back({kCx - TorsoHalfWidth(y) - room - f, y});
  }
}

// Ends on the torso's edge at kShoulderY with the same `room` that AppendSide uses, so that the
// two curves meet.
void AppendShoulder(Polygon& left, Pt neck, double room) {
  AppendBezier(left, neck, {neck.x - 24, neck.y + 4}, {kCx - 96 - room, kNeckY + 10 - room},
               {kCx - TorsoHalfWidth(kShoulderY) - room, kShoulderY}, 12);
}
}  // namespace

// `neckline` is read only for the "shoulders" top, where an unknown value gives the round one; an
// unknown `top` is treated as straps. Each branch must start on kCx and, with "shoulders", leave
// in `neck` the point where the shoulder curve begins.
Polygon Bodice(const BodiceOpts& o) {
  Polygon left;
  const double r = o.room;
  if (o.top == "shoulders") {
    Pt neck;
    if (o.neckline == "vee") {
      left.push_back({kCx, 612});
      neck = {kCx - 44, kNeckY - 6};
      left.push_back(neck);
    } else if (o.neckline == "square") {
      left.push_back({kCx, 572});
      left.push_back({kCx - 58, 572});
      neck = {kCx - 58, kNeckY + 2};
      left.push_back(neck);
    } else if (o.neckline == "boat") {
      left.push_back({kCx, 528});
      neck = {kCx - 84, kNeckY + 12};
      AppendQuad(left, left.back(), {kCx - 60, 528}, neck);
    } else if (o.neckline == "high") {
      left.push_back({kCx, 478});
      neck = {kCx - kNeckHalf - 6, 478};
      left.push_back(neck);
      left.push_back({kCx - kNeckHalf - 8, kNeckY - 6});
      // The shoulder starts at the base of the stand-up collar, not at its upper edge.
      neck = left.back();
    } else {  // round
      left.push_back({kCx, 552});
      neck = {kCx - 46, kNeckY - 6};
      AppendQuad(left, left.back(), {kCx - 42, 552}, neck);
    }
    AppendShoulder(left, neck, r);
    // Starts one step of 8 below the point that AppendShoulder ended on, so no point is doubled.
    // The other two tops do the same after their last curve.
    AppendSide(left, kShoulderY + 8, o.bottom, r, o.flare, o.bottom - 80);
  } else if (o.top == "halter") {
    // The edge climbs from the low centre to the neck and then swings out to the torso at 620,
    // leaving the shoulders bare.
    left.push_back({kCx, 640});
    left.push_back({kCx - 30, kNeckY - 8});
    AppendQuad(left, left.back(), {kCx - 60, 570}, {kCx - TorsoHalfWidth(620) - r, 620});
    AppendSide(left, 628, o.bottom, r, o.flare, o.bottom - 80);
  } else {  // straps and tube share a sweetheart top
    // The straps are not part of this outline; a tube top merely sits 8 lower.
    const double topY = o.top == "tube" ? 600 : 592;
    left.push_back({kCx, topY + 22});
    AppendQuad(left, left.back(), {kCx - 20, topY - 14}, {kCx - 52, topY - 2});
    AppendQuad(left, left.back(), {kCx - 80, topY + 6}, {kCx - TorsoHalfWidth(topY + 14) - r, topY + 14});
    AppendSide(left, topY + 22, o.bottom, r, o.flare, o.bottom - 80);
  }
  // Gently curved hem.
  left.push_back({kCx - TorsoHalfWidth(o.bottom) - r - o.flare * 0.6, o.bottom + 6});
  // The corner before this keeps only 0.6 of the flare, which turns the hem inwards. Ending on kCx
  // lets the mirrored half join without a gap.
  left.push_back({kCx, o.bottom + 10});
  return Symmetric(left);
}

// Fraction of the arm covered, counted from the shoulder. Unknown kinds give 0, for which Sleeves
// still adds the shoulder circles; only "none" and an empty name give no sleeve at all.
double SleeveEnd(const std::string& kind) {
  if (kind == "cap") return 0.13;
  if (kind == "short" || kind == "puff") return 0.3;
  if (kind == "elbow") return 0.52;
  if (kind == "long" || kind == "bell") return 0.93;
  return 0;
}

Shape Sleeves(const std::string& kind, double room) {
  Shape s;
  if (kind == "none" || kind.empty()) return s;
  for (Side side : kSides) {
    const LimbDef a = Arm(side);
    const double end = SleeveEnd(kind);
    if (kind == "bell") {
      // A bell keeps the arm's first two points and opens to a fixed radius of 44 at its end,
      // whatever the `room`.
      const Pt e = LimbPoint(a.pts, end);
      s.Add(Limb({a.pts[0], a.pts[1], e}, {a.radii[0] + room, a.radii[1] + room, 44}));
    } else {
      s.Add(LimbPart(a.pts, a.radii, 0, end, room));
    }
    if (kind == "puff") s.Add(Circle(LimbPoint(a.pts, 0.12), 48));
    // The shoulder joint is covered by every sleeve.
    s.Add(Circle(a.pts[0] + Pt{Sign(side) * -4, -4}, a.radii[0] + room + 2));
  }
  return s;
}

Polygon Skirt(const SkirtOpts& o) {
  Polygon left{{kCx, o.top}};
  const double topHalf = TorsoHalfWidth(o.top) + o.room;
  const int steps = 24;
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    const double y = o.top + (o.hem - o.top) * t;
    // Straight line blended with a rounded (square-root) profile.
    const double shape = (1 - o.bulge) * t + o.bulge * std::sqrt(t);
    // `shape` runs from 0 at the waist to 1 at the hem. With bulge 0.5, a quarter of the way down
    // it is 0.125 + 0.25 = 0.375, so a skirt going from 100 to 200 is already 137.5 wide on each
    // side.
    double half = topHalf + (o.hemHalf - topHalf) * shape;
    // Down to just below the crotch the skirt may not be narrower than the body, or the hips would
    // stick out.
    if (y <= kCrotchY + 40) half = std::max(half, TorsoHalfWidth(y) + o.room);
    left.push_back({kCx - half, y});
  }
  // Hem from the left edge to the centre.
  const double half = o.hemHalf;
  if (o.hemStyle == "scallop" || o.hemStyle == "ruffle") {
    const int n = o.hemStyle == "scallop" ? 4 : 7;
    // A quadratic curve reaches half the height of its control point, so the doubled depth below
    // gives waves of exactly 22 or 12. Whole waves fit each half, which puts a joint, not a cut
    // wave, on the centre line.
    const double w = half / n, depth = o.hemStyle == "scallop" ? 22 : 12;
    for (int i = 0; i < n; ++i) {
      const double x0 = kCx - half + i * w;
      AppendQuad(left, {x0, o.hem}, {x0 + w / 2, o.hem + depth * 2}, {x0 + w, o.hem}, 8);
    }
  } else if (o.hemStyle == "zigzag") {
    const int n = 5;
    const double w = half / n;
    for (int i = 0; i < n; ++i) {
      left.push_back({kCx - half + (i + 0.5) * w, o.hem + 20});
      left.push_back({kCx - half + (i + 1) * w, o.hem});
    }
  } else {
    // The control point and the end share one height, so the hem is level at the centre and the
    // mirrored halves meet without a kink.
    AppendQuad(left, {kCx - half, o.hem}, {kCx - half * 0.5, o.hem + 12}, {kCx, o.hem + 12}, 10);
  }
  return Symmetric(left);
}

Shape LegTubes(double top, double end, double room, double flare) {
  // The band reaches 16 below the crotch to overlap the tops of both legs and join them into one
  // shape.
  Shape s(TorsoBand(top, kCrotchY + 16, room));
  for (Side side : kSides) {
    const LimbDef l = Leg(side);
    if (flare > 0) {
      const Pt e = LimbPoint(l.pts, end);
      // Flared legs widen only from the knee down. For a hem above the knee the minimum puts this
      // point on the hem itself.
      const Pt k = LimbPoint(l.pts, std::min(end, kLegKnee));
      s.Add(Limb({l.pts[0], k, e},
                 {l.radii[0] + room, LimbRadius(l.pts, l.radii, std::min(end, kLegKnee)) + room,
                  LimbRadius(l.pts, l.radii, end) + room + flare}));
    } else {
      s.Add(LimbPart(l.pts, l.radii, 0, end, room));
    }
  }
  return s;
}

Polygon Band(const LimbDef& limb, double t, double room, double height) {
  const Pt c = LimbPoint(limb.pts, t);
  // The direction is measured between points 0.02 to either side. Clamping keeps them on the limb,
  // and at t = 0 or 1 they still differ.
  const Pt ahead = LimbPoint(limb.pts, std::min(1.0, t + 0.02)),
           behind = LimbPoint(limb.pts, std::max(0.0, t - 0.02));
  const Pt along = Normalized(ahead - behind);
  const double half = LimbRadius(limb.pts, limb.radii, t) + room;
  Polygon r = RoundRect(-half, -height / 2, 2 * half, height, std::min(10.0, height / 2));
  // RoundRect is axis aligned: turn its y axis onto the limb direction.
  const Pt across = {along.y, -along.x};
  // For a limb hanging straight down, along is (0, 1) and across is (1, 0), so x comes out
  // mirrored. A rectangle does not show this, but a lopsided shape would.
  for (auto& q : r) q = c + across * (-q.x) + along * q.y;
  return r;
}

// Call it after painting what should be cut away. It starts 0.16 along the arm, past the end of a
// cap sleeve at 0.13, and includes the hand.
void EraseArms(const Painter& p) {
  Shape arms;
  for (Side side : kSides) {
    const LimbDef a = Arm(side);
    arms.Add(LimbPart(a.pts, a.radii, 0.16, 1, 0));
    arms.Add(Circle(Hand(side), kHandR));
  }
  p.Erase(arms, p.OutlineWidth() / 2 + 0.5);
}

void Bow(const Painter& p, Pt c, double size, Rgb color, double angle) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  // Turns an offset around the bow's centre; with y pointing down, a positive angle is clockwise
  // on screen.
  auto rot = [&](Pt d) { return c + Pt{d.x * ca - d.y * sa, d.x * sa + d.y * ca}; };
  for (double side : {-1.0, 1.0}) {
    Polygon loop{rot({0, 0}), rot({side * size, -size * 0.7}), rot({side * size * 1.1, size * 0.6})};
    p.Draw(SmoothClosed(loop, 8), color, {.highlight = false});
    Polygon tail{rot({side * 0.1 * size, 0}), rot({side * size * 0.55, size * 1.2}),
                 rot({side * size * 0.2, size * 1.1})};
    p.Draw(tail, color, {.shadow = false, .highlight = false});
  }
  // The knot goes last to cover the spot where loops and tails meet.
  p.Draw(Circle(c, size * 0.28), Darker(color, 0.08), {.shadow = false, .highlight = false});
}

void Button(const Painter& p, Pt c, double r, Rgb color) {
  p.Draw(Circle(c, r), color, {.shadow = false, .highlight = false, .outlineScale = 0.6});
  // The gloss reaches about 0.72 r from the centre, so it stays inside the button.
  p.Fill(Circle(c + Pt{-r * 0.3, -r * 0.3}, r * 0.3), Rgb{1, 1, 1}, 0.6);
}

// The coordinates are fixed, so the collar does not follow a bodice's neckline. Points are written
// for one side and Mirror places them for each.
void Collar(const Painter& p, Rgb color, const std::string& kind) {
  for (Side s : kSides) {
    Polygon c;
    if (kind == "pointed") {
      c = {Mirror({kCx - 2, 556}, s), Mirror({kCx - 44, 500}, s), Mirror({kCx - 74, 526}, s),
           Mirror({kCx - 40, 594}, s)};
    } else if (kind == "ruffle") {
      // Neighbouring circles are about 16 apart with a radius of 18, so they overlap into a frill.
      // They are painted here, hence the `continue` past the shared drawing of `c`.
      for (int i = 0; i < 5; ++i) {
        const double t = i / 4.0;
        const Pt at = Mirror(Lerp({kCx - 50, 508}, {kCx - 6, 556}, t), s);
        p.Draw(Circle(at, 18), color, {.shadow = false, .highlight = false});
      }
      continue;
    } else {  // peter pan: rounded
      c = SmoothClosed({Mirror({kCx - 2, 554}, s), Mirror({kCx - 46, 502}, s), Mirror({kCx - 84, 530}, s),
                        Mirror({kCx - 46, 586}, s)},
                       8);
    }
    p.Draw(c, color, {.highlight = false});
  }
}

void Stitches(const Painter& p, const Polygon& line, Rgb color) {
  cairo_t* cr = p.Cr();
  // The dash pattern belongs to the cairo context, so without save and restore later lines would
  // be dashed too. One dash and gap take 18 units: a line of 90 gets five stitches.
  cairo_save(cr);
  const double dash[] = {10, 8};
  cairo_set_dash(cr, dash, 2, 0);
  p.Line(line, color, 3, false, 0.8);
  cairo_restore(cr);
}

}  // namespace artgen::wear
