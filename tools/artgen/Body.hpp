// The one shared doll: geometry of the pose that every girl and every garment is built
// from. Coordinates are pixels of the 640 x 1320 doll box, y pointing down.
#pragma once

#include <vector>

#include "tools/artgen/Geometry.hpp"

namespace artgen::body {

constexpr int kWidth = 640;
constexpr int kHeight = 1320;
constexpr double kCx = 320;

// Which side of the doll, as seen by the viewer: -1 left, +1 right.
enum class Side { Left = -1, Right = 1 };
constexpr double Sign(Side s) {
  return static_cast<double>(static_cast<int>(s));
}
inline Pt Mirror(Pt p, Side s) {
  return {kCx + (p.x - kCx) * (s == Side::Left ? 1.0 : -1.0), p.y};
}
// Both sides, for loops.
constexpr Side kSides[2] = {Side::Left, Side::Right};

// Head and face (all faces share this geometry).
constexpr Pt kHeadCentre{320, 300};
constexpr double kHeadRx = 160, kHeadRy = 162;
constexpr double kHeadTop = kHeadCentre.y - kHeadRy;  // 138
constexpr double kChinY = kHeadCentre.y + kHeadRy;    // 462
Pt Ear(Side s);
constexpr double kEarR = 28;
Pt Eye(Side s);
constexpr double kEyeRx = 37, kEyeRy = 44;
constexpr Pt kNose{320, 392};
constexpr Pt kMouth{320, 420};
Pt Cheek(Side s);

// Torso heights.
constexpr double kNeckY = 505;      // where the neck meets the shoulders
constexpr double kShoulderY = 548;  // top of the shoulder line at the arm joint
constexpr double kChestY = 610;
constexpr double kWaistY = 715;
constexpr double kHipY = 830;
constexpr double kCrotchY = 880;
constexpr double kNeckHalf = 26;
// Half-width of the torso at height y (shoulder to crotch).
double TorsoHalfWidth(double y);

// Limbs as centre polylines with radii: shoulder-elbow-wrist, hip-knee-ankle.
struct LimbDef {
  std::vector<Pt> pts;
  std::vector<double> radii;
};
LimbDef Arm(Side s);
LimbDef Leg(Side s);
Pt Hand(Side s);
constexpr double kHandR = 27;
Pt Foot(Side s);  // centre of the bare foot
constexpr double kFootRx = 38, kFootRy = 24;
constexpr double kSoleY = 1288;    // bottom of the bare feet
constexpr double kGroundY = 1304;  // where shoes and pets stand

// Heights along the leg by name, as limb parameters 0 (hip) .. 1 (ankle).
constexpr double kLegKnee = 0.52;

// Shapes of the body.
Shape HeadShape();
Shape NeckShape();
Shape TorsoShape(double room = 0);
Shape ArmShape(Side s, double room = 0);  // arm with hand
Shape LegShape(Side s, double room = 0);  // leg with bare foot
Shape BodyShape();                        // everything below the head, as one union

// A body-hugging band of the torso from y0 to y1 (y1 may go past the crotch: the
// band then continues straight down), with extra room at each side.
Polygon TorsoBand(double y0, double y1, double room);
// Builds a left-right symmetric polygon from its left half, given from the top centre
// down to the bottom centre.
Polygon Symmetric(const Polygon& leftHalf);

}  // namespace artgen::body
