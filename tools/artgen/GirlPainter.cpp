/*
 * Builds the picture of a girl from back to front: body, knees, underwear, ears, head, then
 * cheeks, eyes, brows, nose and mouth. PaintGirl sets that order, and the helpers each paint one
 * part, taking shared positions from the body namespace and colours from ArtData or GirlSpec.
 * Later parts cover earlier ones, so moving a call changes what stays visible.
 */
#include "tools/artgen/GirlPainter.hpp"

#include <cmath>

#include "tools/artgen/Body.hpp"

namespace artgen {

using namespace body;

namespace {

void PaintUnderwear(const Painter& p, const ArtData& data) {
  const Rgb c = data.underwear;
  const Look soft{.shadow = true, .highlight = false, .outline = Mix(c, Rgb{0.85, 0.6, 0.72}, 0.7)};
  // Vest with thin straps.
  Polygon left{{kCx, 628}, {kCx - 40, 612}, {kCx - 70, 588}};
  // Follows the torso edge 3 units outside it, with y at 612, 620 and so on to 756; the centre
  // point at 766 then ends the half outline that Symmetric completes.
  for (double y = 612; y <= 760; y += 8) left.push_back({kCx - TorsoHalfWidth(y) - 3, y});
  left.push_back({kCx, 766});
  p.Draw(Symmetric(left), c, soft);
  for (Side s : kSides) {
    // Each strap is a 13-wide line in the outline colour under a 7-wide one, leaving a 3-unit
    // border. value() relies on soft.outline being set above.
    p.Line({Mirror({kCx - 62, 592}, s), Mirror({kCx - 66, 522}, s)}, soft.outline.value(), 13);
    p.Line({Mirror({kCx - 62, 592}, s), Mirror({kCx - 66, 522}, s)}, c, 7);
  }
  // Shorts.
  Shape shorts(TorsoBand(752, kCrotchY, 4));
  for (Side s : kSides) {
    const LimbDef l = Leg(s);
    shorts.Add(LimbPart(l.pts, l.radii, 0, 0.09, 4));
  }
  p.Draw(shorts, c, soft);
  p.Fill(Heart({kCx, 640}, 9), Hex("#F7A3C7"));
}

void PaintEye(const Painter& p, const ArtData& data, const GirlSpec& g, Side s) {
  const Pt e = Eye(s);
  const Shape white(Ellipse(e, kEyeRx, kEyeRy));
  p.Draw(white, Rgb{1, 1, 1},
         {.shadow = false, .highlight = false, .outline = data.lashes, .outlineScale = 0.8});
  cairo_t* cr = p.Cr();
  // The clip keeps the iris and its highlights inside the white. The restore below must lift it
  // again, or the lid and lashes would be cut off too.
  cairo_save(cr);
  p.AddPath(white);
  cairo_clip(cr);
  const Pt iris = e + Pt{0, 5};
  p.Fill(Ellipse(iris, 28, 34), g.eyes);
  p.Fill(Ellipse(iris + Pt{0, 13}, 24, 16), Lighter(g.eyes, 0.3), 0.6);  // one lighter tone below
  p.Fill(Ellipse(iris, 14, 18), Darker(g.eyes, 0.6));
  p.Fill(Circle(iris + Pt{-9, -13}, 10), Rgb{1, 1, 1});
  p.Fill(Circle(iris + Pt{10, 12}, 5), Rgb{1, 1, 1}, 0.9);
  cairo_restore(cr);
  // Upper lid line and two lashes at the outer corner.
  Polygon lid;
  for (int i = 0; i <= 20; ++i) {
    // Angles between pi and 2 pi give the upper half because y grows downwards. 0.15 is left free
    // at each end, and i = 10 lands on the top of the eye.
    const double a = M_PI + 0.15 + (M_PI - 0.3) * i / 20;
    lid.push_back({e.x + (kEyeRx + 1) * std::cos(a), e.y + (kEyeRy + 1) * std::sin(a)});
  }
  p.Line(lid, data.lashes, 9);
  const Pt outer = e + Pt{Sign(s) * (kEyeRx - 4), -18};
  p.Line({outer, outer + Pt{Sign(s) * 15, -9}}, data.lashes, 6);
  p.Line({outer + Pt{-Sign(s) * 9, -10}, outer + Pt{Sign(s) * 2, -24}}, data.lashes, 6);
}

void PaintBrow(const Painter& p, const GirlSpec& g, Side s) {
  const Pt e = Eye(s);
  const double x0 = e.x - 26, x1 = e.x + 26, y = e.y - 70;
  Polygon brow;
  if (g.brows == "straight") {
    brow = {{x0, y + 4}, {x1, y}};
  } else if (g.brows == "arched") {
    AppendQuad(brow, {x0, y + 8}, {e.x, y - 16}, {x1, y + 6});
    // Puts the start of the curve in front. The control point at y - 16 pulls the middle only to
    // about y - 4.5.
    brow.insert(brow.begin(), Pt{x0, y + 8});
  } else {
    AppendQuad(brow, {x0, y + 4}, {e.x, y - 6}, {x1, y + 4});
    brow.insert(brow.begin(), Pt{x0, y + 4});
  }
  p.Line(brow, g.browColor, 10);
}

void PaintMouth(const Painter& p, const ArtData& data, const GirlSpec& g) {
  const Pt m = kMouth;
  if (g.mouth == "open") {
    Polygon o{{m.x - 22, m.y - 4}};
    AppendQuad(o, o.back(), {m.x, m.y + 30}, {m.x + 22, m.y - 4});
    AppendQuad(o, o.back(), {m.x, m.y + 2}, {m.x - 22, m.y - 4});
    p.Draw(o, Mix(data.mouth, Rgb{1, 0.5, 0.55}, 0.3),
           {.shadow = false, .highlight = false, .outline = data.mouth});
    p.Fill(Ellipse({m.x, m.y + 10}, 9, 5), Hex("#FF8FA3"));
  } else {
    Polygon smile{{m.x - 24, m.y - 4}};
    // The middle of the curve lies halfway to its control point: at m.y + 9 for a grin and m.y + 6
    // otherwise.
    AppendQuad(smile, smile.back(), {m.x, m.y + (g.mouth == "grin" ? 22 : 16)}, {m.x + 24, m.y - 4});
    p.Line(smile, data.mouth, 7);
  }
  (void)g;
}

}  // namespace

void PaintGirl(const Painter& p, const ArtData& data, const GirlSpec& g) {
  const Rgb skin = g.skin;
  const Look skinLook{.shadow = true, .highlight = true};
  p.Draw(BodyShape(), skin, skinLook);
  // Knees and elbows get a tiny hint of shape.
  for (Side s : kSides) {
    const LimbDef l = Leg(s);
    const Pt k = l.pts[1];
    Polygon knee;
    AppendQuad(knee, k + Pt{-12, -2}, k + Pt{0, 8}, k + Pt{12, -2});
    p.Line(knee, OutlineOf(skin), 4, false, 0.5);
  }
  PaintUnderwear(p, data);
  for (Side s : kSides) {
    // Ears come before the head, so that the head lies over them where they meet.
    p.Draw(Circle(Ear(s), kEarR), skin, {.shadow = false});
    p.Fill(Circle(Ear(s) + Pt{-Sign(s) * -4, 2}, 12), Darker(skin, 0.12), 0.7);
  }
  p.Draw(HeadShape(), skin, skinLook);
  for (Side s : kSides) {
    p.Fill(Ellipse(Cheek(s), 30, 17), g.blush, 0.4);
    if (g.freckles)
      for (Pt f : {Pt{-14, -6}, Pt{0, -12}, Pt{12, -4}, Pt{-4, 4}})
        p.Fill(Circle(Cheek(s) + Pt{f.x * Sign(s), f.y} + Pt{Sign(s) * 4, -8}, 3.2), Darker(skin, 0.3), 0.8);
    PaintEye(p, data, g, s);
    PaintBrow(p, g, s);
  }
  Polygon nose;
  AppendQuad(nose, kNose + Pt{-8, 0}, kNose + Pt{0, 7}, kNose + Pt{8, 0});
  p.Line(nose, Darker(skin, 0.35), 5);
  PaintMouth(p, data, g);
}

}  // namespace artgen
