// Pants, tights and shoes: tubes along the shared legs and shapes around the feet.
#include <cmath>
#include <map>

#include "tools/artgen/ItemPainters.hpp"
#include "tools/artgen/Wear.hpp"

namespace artgen {

using namespace body;
using namespace wear;

namespace {

// Gives the hem as a fraction of the way down the leg, 0 at the top and 1 at the foot. An unknown
// length counts as long.
double LegEnd(const std::string& length) {
  static const std::map<std::string, double> ends{
      {"shorts", 0.26}, {"bermuda", 0.46}, {"capri", 0.72}, {"long", 0.97}};
  auto it = ends.find(length);
  return it == ends.end() ? 0.97 : it->second;
}

// A band around a leg at parameter t (cuffs, sock tops, boot tops).
Shape LegBand(Side s, double t0, double t1, double room) {
  const LimbDef l = Leg(s);
  return LimbPart(l.pts, l.radii, t0, t1, room);
}

// The closed shoe around a foot: toe ball and heel, fitted to the bare foot.
Shape ShoeShape(Side s, double grow, double heelTop) {
  // The heel block reaches from heelTop down to kSoleY, so a smaller heelTop makes a taller shoe:
  // 1200 for boots against 1244 for flats. grow widens both sides, giving a heel 76 wide for 8.
  const Pt f = Foot(s);
  Shape sh(
      EllipseRotated(f + Pt{0, 4}, kFootRx + 8 + grow, kFootRy + 7 + grow, s == Side::Left ? 0.12 : -0.12));
  sh.Add(RoundRect(f.x - 30 - grow + Sign(s) * 4, heelTop, 60 + 2 * grow, kSoleY - heelTop, 20));
  return sh;
}

void Sole(const Painter& p, Side s, double thick, Rgb c, double grow = 0) {
  const Pt f = Foot(s);
  // The top edge lies 6 above kSoleY, tucked behind a shoe drawn later, so only thick - 6 reaches
  // below that line.
  p.Draw(RoundRect(f.x - 50 - grow, kSoleY - 6, 100 + 2 * grow, thick, thick / 2), c, {.highlight = false});
}

}  // namespace

void PaintPants(const Painter& p, const ItemSpec& it) {
  const Colorway& c = it.colors;
  const std::string shape = it.shape;
  // The item's own length wins; without one, the shorts shape ends at 0.26 and the others at 0.97.
  const double end = LegEnd(it.Str("length", shape == "shorts" ? "shorts" : "long"));
  const double flare = shape == "flare" ? 30 : shape == "wide" ? 22 : 0;
  const double room = shape == "wide" ? 14 : 8;
  const Look look = FabricLook(it);
  Shape s = LegTubes(kWaistY - 8, end, room, flare);
  // The bib joins the same Shape as the legs before drawing, so both are filled as one piece with
  // one pattern.
  if (shape == "overalls") s.Add(RoundRect(kCx - 70, 600, 140, 130, 20));
  p.Draw(s, c.base, look);
  const Rgb line = OutlineOf(c.base);
  // The gap between the legs keeps its outline even where the tubes touch.
  p.Line({{kCx, kCrotchY - 30}, {kCx, kCrotchY + 14}}, line, 4);
  // Starts 2 units above the tubes and is 2 units roomier, which hides their top edge.
  p.Draw(TorsoBand(kWaistY - 10, kWaistY + 16, room + 2),
         shape == "joggers" ? c.accent : Darker(c.base, 0.08), {.highlight = false});
  if (shape == "jeans" || shape == "overalls" || shape == "flare") {
    for (Side side : kSides) {
      Polygon pocket;
      AppendQuad(pocket, Mirror({kCx - 86, kWaistY + 22}, side), Mirror({kCx - 70, kWaistY + 70}, side),
                 Mirror({kCx - 34, kWaistY + 26}, side));
      pocket.insert(pocket.begin(), Mirror({kCx - 86, kWaistY + 22}, side));
      p.Line(pocket, c.accent, 4);
      const LimbDef l = Leg(side);
      // The side seam stops 0.04 short of the hem: for long pants it runs from 0.1 to 0.93.
      const Pt a = LimbPoint(l.pts, 0.1), b = LimbPoint(l.pts, end - 0.04);
      Stitches(p, {a + Pt{Sign(side) * 30, 0}, b + Pt{Sign(side) * 16, 0}}, c.accent);
    }
    Button(p, {kCx, kWaistY + 3}, 8, Hex("#E8B64C"));
  }
  if (shape == "overalls") {
    for (Side side : kSides) {
      const Polygon strap{Mirror({kCx - 54, 610}, side), Mirror({kCx - 70, 512}, side)};
      // The narrower line on top leaves 3.5 units of outline colour on each side. Both come after
      // the bib, so the strap ends lie over it.
      p.Line(strap, line, 26);
      p.Line(strap, c.base, 19);
      Button(p, Mirror({kCx - 54, 616}, side), 9, Hex("#E8B64C"));
    }
    p.Draw(RoundRect(kCx - 34, 630, 68, 46, 12), Darker(c.base, 0.06), {.shadow = false, .highlight = false});
  }
  if (shape == "joggers" || it.Flag("cuffs"))
    for (Side side : kSides)
      p.Draw(Band(Leg(side), end - 0.03, room + 3, 30), c.accent, {.highlight = false});
  if (shape == "shorts" && it.Flag("bow")) Bow(p, {kCx + 60, kWaistY + 4}, 22, c.accent);
  // Stays last so that it applies to everything painted above.
  EraseArms(p);
}

void PaintTights(const Painter& p, const ItemSpec& it) {
  const Colorway& c = it.colors;
  const std::string shape = it.shape;
  Look look = FabricLook(it);
  // Replaces the scale set by FabricLook, because the default here is 0.7 instead of 1.0.
  look.pattern.scale = it.Num("patternScale", 0.7);
  Shape s;
  // t0 and t1 are the covered stretch of the leg. t0 == 0 also means that the garment reaches the
  // waist, which adds the hip part and centre line; a larger t0 gives separate socks with a top
  // band. The exact comparison works because t0 only takes the literals set here.
  double t0 = 0, t1 = 1;
  bool feet = true;
  if (shape == "leggings") {
    t1 = 0.95;
    feet = false;
  } else if (shape == "kneesocks") {
    t0 = 0.55;
  } else if (shape == "socks") {
    t0 = 0.87;
  } else if (shape == "stockings") {
    t0 = 0.18;
  }
  if (t0 == 0) s.Add(TorsoBand(kWaistY - 4, kCrotchY + 16, 6));
  for (Side side : kSides) {
    s.Add(LegBand(side, t0, t1, t0 == 0 ? 5 : 2));
    if (feet) s.Add(EllipseRotated(Foot(side), kFootRx + 3, kFootRy + 3, side == Side::Left ? 0.12 : -0.12));
  }
  p.Draw(s, c.base, look);
  if (t0 == 0) p.Line({{kCx, kCrotchY - 24}, {kCx, kCrotchY + 14}}, OutlineOf(c.base), 4);
  if (t0 > 0)
    for (Side side : kSides) {
      p.Draw(Band(Leg(side), t0 + 0.02, 4, 26), shape == "stockings" ? c.accent : c.second,
             {.highlight = false});
      if (shape == "socks")
        for (int i = 0; i < 4; ++i) {
          const LimbDef l = Leg(side);
          // Four dots at -30, -10, 10 and 30 across the sock top; with radius 9 they leave gaps of
          // 2.
          const Pt at = LimbPoint(l.pts, t0) + Pt{-30 + i * 20.0, -2};
          p.Draw(Circle(at, 9), c.accent, {.shadow = false, .highlight = false});
        }
    }
  if (shape == "kneesocks" && it.Flag("bow"))
    for (Side side : kSides) Bow(p, LimbPoint(Leg(side).pts, t0) + Pt{Sign(side) * 20, 4}, 16, c.accent);
}

// Each foot is painted from the ground up: sole, upper, then trimmings. A shape name not tested
// for gets the plain flat shoe of the last branch.
void PaintShoes(const Painter& p, const ItemSpec& it) {
  const Colorway& c = it.colors;
  const std::string shape = it.shape;
  const Look look = FabricLook(it);
  for (Side s : kSides) {
    const Pt f = Foot(s);
    const LimbDef l = Leg(s);
    if (shape == "sneakers") {
      Sole(p, s, 22, Rgb{0.98, 0.98, 1}, 6);
      p.Draw(ShoeShape(s, 8, 1210), c.base, look);
      p.Draw(Ellipse(f + Pt{0, 18}, 30, 12), c.second, {.shadow = false, .highlight = false});
      for (int i = 0; i < 3; ++i)
        p.Line({f + Pt{-14, -16 + i * 11.0}, f + Pt{14, -16 + i * 11.0}}, c.accent, 5);
      // This second, thinner sole covers the lower edge of the upper. It has the same top as the
      // first but ends 6 units higher, so a strip of the first shows below.
      Sole(p, s, 16, Rgb{0.98, 0.98, 1}, 6);
    } else if (shape == "boots" || shape == "rainboots" || shape == "skates") {
      // The fraction grows down the leg, so a larger value means a shorter boot: skates at 0.74
      // are the lowest.
      const double top = shape == "rainboots" ? 0.55 : shape == "skates" ? 0.74 : 0.62;
      if (shape == "skates")
        for (int i = 0; i < 3; ++i) p.Draw(Circle({f.x - 34 + i * 34.0, kGroundY + 2}, 11), c.accent);
      Sole(p, s, 18, Darker(c.base, 0.3), 2);
      Shape boot = ShoeShape(s, 4, 1200);
      boot.Add(LegBand(s, top, 1, 8));
      p.Draw(boot, c.base, look);
      // Room 11 against the shaft's 8 makes the cuff stand out by 3 on each side.
      p.Draw(Band(l, top + 0.02, 11, 30), shape == "boots" ? c.second : c.accent, {.highlight = false});
      if (shape == "rainboots")
        p.Line({LimbPoint(l.pts, top + 0.1) + Pt{-14, 0}, LimbPoint(l.pts, 0.93) + Pt{-14, 0}}, Rgb{1, 1, 1},
               7, false, 0.6);
      if (shape == "skates") {
        for (int i = 0; i < 3; ++i)
          p.Line({f + Pt{-14, -40 - i * 22.0}, f + Pt{14, -40 - i * 22.0}}, c.second, 5);
      }
    } else if (shape == "sandals") {
      Sole(p, s, 16, c.accent);
      p.Draw(RoundRect(f.x - 36, f.y - 12, 72, 14, 7), c.base, {.highlight = false});
      p.Draw(RoundRect(f.x - 30, f.y + 6, 60, 12, 6), c.base, {.highlight = false});
      p.Draw(Band(l, 0.96, 4, 12), c.base, {.highlight = false});
      p.Draw(Circle(f + Pt{0, -8}, 9), c.second, {.shadow = false});
    } else if (shape == "slippers") {
      // The ears go before the slipper so that it covers their lower ends. The angle dx * 0.02 is
      // 0.32 either way, which mirrors their tilt.
      for (double dx : {-16.0, 16.0})
        p.Draw(EllipseRotated(f + Pt{dx, -52}, 11, 30, dx * 0.02), c.base, {.shadow = false});
      p.Draw(Ellipse(f + Pt{0, 4}, 56, 38), c.base, look);
      for (double dx : {-14.0, 14.0}) p.Fill(Circle(f + Pt{dx, -4}, 5), Hex("#4A2E3A"));
      p.Fill(Circle(f + Pt{0, 8}, 6), c.accent);
    } else {  // flats, maryjanes, ballet, platform
      const double sole = shape == "platform" ? 30 : 12;
      if (shape == "ballet")
        for (int i = 0; i < 3; ++i) {
          // Each pass makes one cross of two ribbons, the first between 0.98 and 0.93 and the next
          // 0.1 higher up the leg. Drawing each outline with its own fill lets the second ribbon
          // pass over the first.
          const Pt a = LimbPoint(l.pts, 0.98 - i * 0.1), b = LimbPoint(l.pts, 0.93 - i * 0.1);
          p.Line({a + Pt{-24, 0}, b + Pt{24, 0}}, OutlineOf(c.accent), 10);
          p.Line({a + Pt{-24, 0}, b + Pt{24, 0}}, c.accent, 6);
          p.Line({a + Pt{24, 0}, b + Pt{-24, 0}}, OutlineOf(c.accent), 10);
          p.Line({a + Pt{24, 0}, b + Pt{-24, 0}}, c.accent, 6);
        }
      // The extra 6 makes up for the part of the sole above kSoleY, so a platform shows 30 units
      // below that line and the others 12.
      Sole(p, s, sole + 6, shape == "platform" ? c.second : Darker(c.base, 0.25),
           shape == "platform" ? 4 : 0);
      p.Draw(ShoeShape(s, 0, 1244), c.base, look);
      p.Draw(Ellipse(f + Pt{0, -14}, 26, 9), Darker(c.base, 0.35), {.shadow = false, .highlight = false});
      if (shape == "maryjanes") {
        p.Line({f + Pt{-34, -14}, f + Pt{34, -20}}, OutlineOf(c.base), 15);
        p.Line({f + Pt{-34, -14}, f + Pt{34, -20}}, c.base, 9);
        Button(p, f + Pt{Sign(s) * 26, -18}, 7, c.accent);
      } else if (shape == "ballet" || it.Flag("bow")) {
        // Ballet shoes get the bow without the flag; maryjanes never get here, as their strap
        // branch comes first.
        Bow(p, f + Pt{0, -4}, 14, c.accent);
      }
    }
  }
}

}  // namespace artgen
