/*
 * Turns the doll's constants and one table of half-widths into the points, limbs and outlines that
 * painters draw. Joints are written for the left side and mirrored about kCx, so both sides change
 * together. The torso outlines are built likewise, from a left half that Symmetric completes. The
 * room argument pushes an outline outwards, which gives clothes that follow the body beneath.
 */
#include "tools/artgen/Body.hpp"

#include <algorithm>
#include <cmath>

namespace artgen::body {

namespace {
// Torso half-widths by height; smooth interpolation between the rows.
struct Row {
  double y, half;
};
// Rows must stay in strictly rising y: the lookup takes the first row whose y is not smaller than
// the height, and two equal heights could divide by zero.
constexpr Row kProfile[] = {{kShoulderY, 104}, {580, 102},   {kChestY, 95},   {660, 84}, {kWaistY, 75},
                            {775, 90},         {kHipY, 103}, {kCrotchY, 101}, {960, 101}};
}  // namespace

Pt Ear(Side s) {
  return Mirror({165, 330}, s);
}
Pt Eye(Side s) {
  return Mirror({250, 338}, s);
}
Pt Cheek(Side s) {
  return Mirror({222, 410}, s);
}

double TorsoHalfWidth(double y) {
  const auto n = std::size(kProfile);
  if (y <= kProfile[0].y) return kProfile[0].half;
  for (size_t i = 0; i + 1 < n; ++i)
    if (y <= kProfile[i + 1].y) {
      // At y = 730, between the rows at 715 and 775, t = 0.25 and s = 0.156, so the half-width is
      // 75 + 15 * 0.156, about 77.3.
      const double t = (y - kProfile[i].y) / (kProfile[i + 1].y - kProfile[i].y);
      const double s = t * t * (3 - 2 * t);  // smoothstep keeps the sides rounded
      return kProfile[i].half + (kProfile[i + 1].half - kProfile[i].half) * s;
    }
  return kProfile[n - 1].half;
}

LimbDef Arm(Side s) {
  return {{Mirror({224, 574}, s), Mirror({176, 728}, s), Mirror({138, 868}, s)}, {32, 25, 21}};
}

LimbDef Leg(Side s) {
  return {{Mirror({270, 858}, s), Mirror({259, 1050}, s), Mirror({248, 1232}, s)}, {50, 36, 25}};
}

Pt Hand(Side s) {
  return Mirror({130, 898}, s);
}
Pt Foot(Side s) {
  return Mirror({238, 1263}, s);
}

Shape HeadShape() {
  return Shape(Ellipse(kHeadCentre, kHeadRx, kHeadRy, 96));
}

Shape NeckShape() {
  return Shape(RoundRect(kCx - kNeckHalf, 420, kNeckHalf * 2, kNeckY - 400, 12));
}

Polygon Symmetric(const Polygon& left) {
  Polygon p = left;
  // Reverse order keeps the outline running round: down the left side, then up the right.
  for (auto it = left.rbegin(); it != left.rend(); ++it) p.push_back({2 * kCx - it->x, it->y});
  return p;
}

Shape TorsoShape(double room) {
  Polygon left{{kCx, kNeckY - 10}, {kCx - kNeckHalf - room, kNeckY - 10}};
  // Shoulder slope from the neck to the arm joint.
  AppendBezier(left, left.back(), {kCx - 60 - room, kNeckY + 2 - room}, {kCx - 96 - room, kNeckY + 14 - room},
               {kCx - TorsoHalfWidth(kShoulderY) - room, kShoulderY}, 14);
  for (double y = kShoulderY + 8; y <= kCrotchY; y += 8) left.push_back({kCx - TorsoHalfWidth(y) - room, y});
  left.push_back({kCx, kCrotchY});
  return Shape(Symmetric(left));
}

Shape ArmShape(Side s, double room) {
  const LimbDef a = Arm(s);
  Shape sh = Limb(a.pts, a.radii);
  if (room > 0) sh = LimbPart(a.pts, a.radii, 0, 1, room);
  sh.Add(Circle(Hand(s), kHandR + room));
  return sh;
}

Shape LegShape(Side s, double room) {
  const LimbDef l = Leg(s);
  Shape sh = LimbPart(l.pts, l.radii, 0, 1, room);
  // The tilt changes sign with the side, so the feet mirror each other.
  sh.Add(EllipseRotated(Foot(s), kFootRx + room, kFootRy + room, s == Side::Left ? 0.12 : -0.12));
  return sh;
}

Shape BodyShape() {
  Shape s;
  s.Add(NeckShape());
  s.Add(TorsoShape());
  for (Side side : kSides) {
    s.Add(ArmShape(side));
    s.Add(LegShape(side));
  }
  return s;
}

Polygon TorsoBand(double y0, double y1, double room) {
  Polygon left{{kCx, y0}};
  for (double y = y0; y < y1; y += 8) left.push_back({kCx - TorsoHalfWidth(y) - room, y});
  // The steps of 8 may miss y1, so its row is added exactly.
  left.push_back({kCx - TorsoHalfWidth(y1) - room, y1});
  left.push_back({kCx, y1});
  return Symmetric(left);
}

}  // namespace artgen::body
