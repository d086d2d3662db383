// Hats (sitting over the hair) and glasses (on the shared eyes).
#include <cmath>

#include "tools/artgen/ItemPainters.hpp"
#include "tools/artgen/Wear.hpp"

namespace artgen {

using namespace body;

namespace {

// The upper half of an ellipse, closed along its bottom.
Polygon Dome(Pt c, double rx, double ry) {
  Polygon p;
  // Runs from pi to 2 pi, the upper half with y growing downwards: i = 0 is the left end, i = 20
  // the top at c.y - ry, i = 40 the right end. The flat bottom is the closing edge.
  for (int i = 0; i <= 40; ++i) {
    const double a = M_PI + M_PI * i / 40;
    p.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return p;
}

// Five petals of radius 0.5 r sit 0.6 r from the centre, the first pointing up, so the flower
// reaches 1.1 r: about 37 units for r = 34.
void SmallFlower(const Painter& p, Pt c, double r, Rgb petal, Rgb middle) {
  Shape petals;
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * M_PI / 5 - M_PI / 2;
    petals.Add(Circle(c + Pt{r * 0.6 * std::cos(a), r * 0.6 * std::sin(a)}, r * 0.5, 24));
  }
  p.Draw(petals, petal, {.highlight = false});
  p.Draw(Circle(c, r * 0.32), middle, {.shadow = false, .highlight = false});
}

void HeadBand(const Painter& p, Rgb c) {
  Polygon arc;
  for (int i = 0; i <= 30; ++i) {
    // Covers 1.08 pi to 1.92 pi, symmetric about the top of the head. The band peaks at y = 130
    // and both ends stop near y = 258.
    const double a = M_PI * 1.08 + M_PI * 0.84 * i / 30;
    arc.push_back({kCx + 172 * std::cos(a), 300 + 170 * std::sin(a)});
  }
  p.OutlinedLine(arc, c, 20);
}

}  // namespace

// Each shape is layered from back to front in its own branch with fixed doll box coordinates. A
// shape name without a branch paints nothing and raises no error.
void PaintHat(const Painter& p, const ItemSpec& it) {
  const Colorway& c = it.colors;
  const std::string shape = it.shape;
  const Look look = FabricLook(it);
  if (shape == "beanie") {
    p.Draw(Dome({kCx, 222}, 186, 140), c.base, look);
    p.Draw(RoundRect(kCx - 194, 190, 388, 56, 26), c.second, {.highlight = false});
    // Thirteen ribs, from kCx - 170 to kCx + 166, which stay inside the cuff's edges at 194 to
    // either side.
    for (double x = kCx - 170; x < kCx + 180; x += 28)
      p.Line({{x, 200}, {x, 236}}, OutlineOf(c.second), 3, false, 0.5);
    p.Draw(Circle({kCx, 84}, 36), c.accent);
  } else if (shape == "sunhat" || shape == "straw") {
    p.Draw(Ellipse({kCx, 206}, 262, 52), c.base, look);
    p.Draw(Dome({kCx, 206}, 150, 118), c.base, look);
    // At y = 172 the dome is about 144 wide to each side, so the ribbon's 146 covers its edge.
    p.Draw(Polygon{{kCx - 150, 206}, {kCx - 146, 172}, {kCx + 146, 172}, {kCx + 150, 206}}, c.accent,
           {.highlight = false});
    SmallFlower(p, {kCx + 118, 184}, 34, c.second, c.accent);
  } else if (shape == "cap") {
    // The peak goes first so that the dome hides its upper part; the shift of 40 turns it to the
    // right.
    p.Draw(Ellipse({kCx + 40, 214}, 170, 36), Darker(c.base, 0.08), {.highlight = false});
    p.Draw(Dome({kCx, 214}, 180, 112), c.base, look);
    p.Draw(Circle({kCx, 104}, 14), c.accent, {.shadow = false});
    p.Draw(Star({kCx, 168}, 30, 13, 5), c.accent, {.shadow = false});
  } else if (shape == "beret") {
    p.Draw(EllipseRotated({kCx - 24, 158}, 196, 66, -0.14), c.base, look);
    p.Draw(RoundRect(kCx - 36, 84, 14, 28, 6), c.accent, {.shadow = false, .highlight = false});
  } else if (shape == "tophat") {
    p.Draw(EllipseRotated({kCx + 60, 150}, 120, 24, 0.12), c.base, {.highlight = false});
    Polygon tube = RoundRect(kCx - 4, 30, 124, 120, 12);
    // Slants the tube by moving points sideways in proportion to their height above y = 150: the
    // top at y = 30 moves 14.4 to the right, the bottom stays. The band below must use the same
    // formula to stay aligned with the tube.
    for (auto& q : tube) q = {q.x + (150 - q.y) * 0.12, q.y};
    p.Draw(tube, c.base, look);
    Polygon band = RoundRect(kCx - 4, 112, 124, 26, 6);
    for (auto& q : band) q = {q.x + (150 - q.y) * 0.12, q.y};
    p.Draw(band, c.accent, {.highlight = false});
    wear::Bow(p, {kCx + 12, 126}, 16, c.second);
  } else if (shape == "crown") {
    Polygon crown{{kCx - 112, 190}, {kCx - 120, 96}, {kCx - 70, 140}, {kCx - 34, 70},  {kCx, 130},
                  {kCx + 34, 70},   {kCx + 70, 140}, {kCx + 120, 96}, {kCx + 112, 190}};
    p.Draw(crown, c.base, look);
    for (double x : {-60.0, 0.0, 60.0}) p.Draw(Circle({kCx + x, 166}, 12), c.accent, {.shadow = false});
    // These repeat the four peaks of the crown outline above; change both together.
    for (Pt tip : {Pt{kCx - 120, 96}, Pt{kCx - 34, 70}, Pt{kCx + 34, 70}, Pt{kCx + 120, 96}})
      p.Draw(Circle(tip, 10), c.second, {.shadow = false});
  } else if (shape == "flowercrown") {
    for (int i = 0; i <= 8; ++i) {
      const double a = M_PI * 1.1 + M_PI * 0.8 * i / 8;
      const Pt at{kCx + 176 * std::cos(a), 290 + 176 * std::sin(a)};
      p.Draw(EllipseRotated(at + Pt{14, 8}, 20, 9, a), Hex("#8FD07A"), {.shadow = false, .highlight = false});
      // Drawn after its leaf, which it partly covers. Colours alternate over nine flowers, so both
      // ends use c.second.
      SmallFlower(p, at, 30, i % 2 ? c.base : c.second, c.accent);
    }
  } else if (shape == "catears" || shape == "bunnyears") {
    for (Side s : kSides) {
      if (shape == "catears") {
        const Polygon ear{Mirror({kCx - 150, 190}, s), Mirror({kCx - 150, 66}, s),
                          Mirror({kCx - 62, 126}, s)};
        p.Draw(ear, c.base);
        p.Fill(Polygon{Mirror({kCx - 136, 170}, s), Mirror({kCx - 138, 100}, s), Mirror({kCx - 88, 134}, s)},
               c.accent, 0.8);
      } else {
        // Mirror moves only the centre point, so the tilt needs its sign switched by hand to make
        // the ears a mirrored pair.
        p.Draw(EllipseRotated(Mirror({kCx - 80, 40}, s), 34, 96, s == Side::Left ? -0.2 : 0.2), c.base);
        p.Fill(EllipseRotated(Mirror({kCx - 80, 46}, s), 16, 70, s == Side::Left ? -0.2 : 0.2), c.accent,
               0.7);
      }
    }
    // Drawn after both ears so that the band lies over them.
    HeadBand(p, c.base);
  } else if (shape == "bowband") {
    HeadBand(p, c.base);
    wear::Bow(p, {kCx - 110, 130}, 56, c.accent, -0.35);
  } else if (shape == "party") {
    Polygon cone{{kCx - 76, 150}, {kCx + 40, 0}, {kCx + 86, 150}};
    p.Draw(cone, c.base, look);
    p.Draw(Circle({kCx + 40, 4}, 22), c.accent);
    p.Draw(RoundRect(kCx - 84, 138, 176, 22, 10), c.second, {.highlight = false});
  } else if (shape == "bucket") {
    p.Draw(Polygon{{kCx - 232, 252}, {kCx - 176, 192}, {kCx + 176, 192}, {kCx + 232, 252}},
           Darker(c.base, 0.05), look);
    p.Draw(Dome({kCx, 200}, 168, 110), c.base, look);
    // Spans y = 176 to 202 and so hides the flat bottom of the dome at y = 200.
    p.Draw(RoundRect(kCx - 170, 176, 340, 26, 10), c.accent, {.highlight = false});
  } else if (shape == "witch") {
    p.Draw(Ellipse({kCx, 196}, 240, 40), c.base, {.highlight = false});
    Polygon cone{{kCx - 130, 196}, {kCx - 40, 60}, {kCx + 40, -0},
                 {kCx + 120, 10},  {kCx + 60, 70}, {kCx + 130, 196}};
    p.Draw(SmoothClosed(cone, 6), c.base, look);
    p.Draw(RoundRect(kCx - 126, 160, 252, 30, 10), c.accent, {.highlight = false});
    p.Draw(Star({kCx + 60, 110}, 22, 10, 5), c.second, {.shadow = false});
  } else if (shape == "bandana") {
    p.Draw(
        SmoothClosed(
            {{kCx - 180, 250}, {kCx - 150, 130}, {kCx, 104}, {kCx + 150, 130}, {kCx + 180, 250}, {kCx, 210}},
            6),
        c.base, look);
    wear::Bow(p, {kCx + 176, 250}, 26, c.base, 0.6);
  }
}

void PaintGlasses(const Painter& p, const ItemSpec& it) {
  const Colorway& c = it.colors;
  const std::string shape = it.shape;
  const bool sun = it.Flag("sun");
  const Rgb frame = c.accent;
  const Rgb lens = sun ? Darker(c.base, 0.55) : Lighter(c.base, 0.5);
  for (Side s : kSides) {
    const Pt e = Eye(s) + Pt{0, 2};
    Polygon rim;
    if (shape == "square")
      rim = RoundRect(e.x - 56, e.y - 44, 112, 88, 24);
    else if (shape == "heart")
      rim = Heart(e + Pt{0, 4}, 60);
    else if (shape == "star")
      rim = Star(e, 70, 40, 5);
    else if (shape == "oval")
      rim = Ellipse(e, 60, 44);
    else if (shape == "cateye") {
      // Sign(s) turns the x offsets round for each eye, so the raised corner at 62, -50 is the
      // outer one on both sides.
      rim = SmoothClosed({e + Pt{-Sign(s) * 54, 6}, e + Pt{0, 42}, e + Pt{Sign(s) * 58, -4},
                          e + Pt{Sign(s) * 62, -50}, e + Pt{Sign(s) * 10, -40}, e + Pt{-Sign(s) * 44, -34}},
                         8);
    } else
      rim = Circle(e, 54);
    p.Fill(rim, lens, sun ? 0.82 : 0.28);
    p.Line({e + Pt{-24, -14}, e + Pt{-8, -26}}, Rgb{1, 1, 1}, 7, false, 0.7);
    // The rim comes after the lens and glint to cover the lens edge. The 8-wide frame line on this
    // 14-wide one leaves a 3-unit border on each side.
    p.Line(rim, OutlineOf(frame), 14, true);
    p.Line(rim, frame, 8, true);
    // Temple arm towards the ear.
    const Pt outer = e + Pt{Sign(s) * 58, -6};
    p.OutlinedLine({outer, Mirror({168, 326}, s)}, frame, 7);
  }
  Polygon bridge;
  // Starts and ends 50 units inwards from the eye centres, just inside the round rim's radius of
  // 54, and is drawn last so that it joins both rims.
  AppendQuad(bridge, Eye(Side::Left) + Pt{50, -6}, {kCx, 318}, Eye(Side::Right) + Pt{-50, -6});
  p.OutlinedLine(bridge, frame, 8);
}

}  // namespace artgen
