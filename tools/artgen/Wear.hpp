// Garment building blocks made from the shared body: bodices with necklines, sleeves,
// skirts, leg tubes, and the small trims (bows, buttons, collars) the garments share.
#pragma once

#include <string>

#include "tools/artgen/Body.hpp"
#include "tools/artgen/Painter.hpp"

namespace artgen::wear {

struct BodiceOpts {
  std::string neckline = "round";  // round, vee, square, boat, high, sweetheart
  std::string top = "shoulders";   // shoulders, straps, tube, halter
  double bottom = body::kWaistY;   // hem height
  double room = 8;                 // ease beyond the body at each side
  double flare = 0;                // extra width at the hem (peplum, tunic)
};
Polygon Bodice(const BodiceOpts& o);

// Sleeve lengths: none, cap, short, puff, elbow, long, bell.
Shape Sleeves(const std::string& kind, double room = 7);
// Where a sleeve ends along the arm (0 shoulder, 1 wrist) and the cuff point.
double SleeveEnd(const std::string& kind);

struct SkirtOpts {
  double top = body::kWaistY - 4;
  double hem = 1000;
  double hemHalf = 170;               // half-width at the hem
  double bulge = 0.5;                 // 0 straight sides, 1 strongly rounded (tutu)
  std::string hemStyle = "straight";  // straight, scallop, ruffle, zigzag
  double room = 8;
};
Polygon Skirt(const SkirtOpts& o);

// Both legs from the hips down to leg parameter `end` (0 hip .. 1 ankle), with the
// hip band from `top`; `flare` widens the tube towards its end.
Shape LegTubes(double top, double end, double room, double flare = 0);

// A band across a limb at parameter t (cuffs, sock tops, boot tops): a rounded
// rectangle as wide as the limb plus room, `height` long along the limb.
Polygon Band(const body::LimbDef& limb, double t, double room, double height);

// Removes the arms and hands (with their outline) from a garment layer, so arms hang
// in front of skirts and bodices; sleeves are drawn afterwards.
void EraseArms(const Painter& p);

void Bow(const Painter& p, Pt c, double size, Rgb color, double angle = 0);
void Button(const Painter& p, Pt c, double r, Rgb color);
void Collar(const Painter& p, Rgb color, const std::string& kind);  // peter, pointed, ruffle
void Stitches(const Painter& p, const Polygon& line, Rgb color);

}  // namespace artgen::wear
