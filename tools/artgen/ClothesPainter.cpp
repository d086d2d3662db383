// Blouses, dresses and skirts: bodice + sleeves + skirt pieces from the shared body.
#include <cmath>
#include <map>

#include "tools/artgen/ItemPainters.hpp"
#include "tools/artgen/Wear.hpp"

namespace artgen {

using namespace body;
using namespace wear;

namespace {

// A length missing from the table gives def, so callers choose the hem that suits their garment.
double HemHeight(const std::string& length, double def) {
  static const std::map<std::string, double> heights{
      {"micro", 930}, {"mini", 960}, {"knee", 1050}, {"midi", 1130}, {"long", 1236}};
  auto it = heights.find(length);
  return it == heights.end() ? def : it->second;
}

// Pleat or tier lines inside a skirt.
void PleatLines(const Painter& p, const SkirtOpts& o, int n, Rgb c) {
  for (int i = 1; i < n; ++i) {
    const double u = double(i) / n * 2 - 1;
    const double xTop = kCx + u * (TorsoHalfWidth(o.top) + o.room) * 0.9;
    const double xHem = kCx + u * o.hemHalf * 0.92;
    p.Line({{xTop, o.top + 22}, {xHem, o.hem + 4}}, c, 4, false, 0.55);
  }
}

void TierLines(const Painter& p, const SkirtOpts& o, int tiers, Rgb c) {
  for (int k = 1; k < tiers; ++k) {
    const double t = double(k) / tiers;
    const double y = o.top + (o.hem - o.top) * t;
    // The width grows between a straight line and a square-root curve, mixed by bulge. With three
    // tiers and a bulge of 0.45 the first line, at t = 0.333, has 0.55 * 0.333 + 0.45 * 0.577 =
    // 0.44 of the widening.
    const double shape = (1 - o.bulge) * t + o.bulge * std::sqrt(t);
    const double half = TorsoHalfWidth(o.top) + o.room + (o.hemHalf - TorsoHalfWidth(o.top) - o.room) * shape;
    Polygon line;
    const int bumps = 6;
    for (int i = 0; i < bumps; ++i) {
      const double x0 = kCx - half + 2 * half * i / bumps, x1 = kCx - half + 2 * half * (i + 1) / bumps;
      if (i == 0) line.push_back({x0, y});
      AppendQuad(line, {x0, y}, {(x0 + x1) / 2, y + 18}, {x1, y}, 6);
    }
    p.Line(line, c, 5, false, 0.8);
  }
}

void ButtonsDown(const Painter& p, double y0, double y1, int n, Rgb c) {
  // Both ends get a button: four from 600 to 780 land at 600, 660, 720 and 780. The max keeps a
  // single button from dividing by zero.
  for (int i = 0; i < n; ++i) Button(p, {kCx, y0 + (y1 - y0) * i / std::max(1, n - 1)}, 8, c);
}

void Sash(const Painter& p, Rgb c, double room, bool bow) {
  // Two more than the bodice's room, so the sash wraps round the cloth instead of ending level
  // with it.
  p.Draw(TorsoBand(kWaistY - 16, kWaistY + 14, room + 2), c, {.highlight = false});
  if (bow) Bow(p, {kCx + 58, kWaistY}, 30, c, 0.15);
}

SkirtOpts SkirtFor(const ItemSpec& it, double defaultHem) {
  SkirtOpts o;
  const std::string shape = it.shape;
  o.hem = HemHeight(it.Str("length"), defaultHem);
  o.hemStyle = it.Str("hem", "straight");
  const double len = o.hem - o.top;
  if (shape == "pencil") {
    o.hemHalf = 112;
    o.bulge = 0.6;
  } else if (shape == "tutu" || shape == "circle") {
    o.hemHalf = 150 + len * 0.45;
    o.bulge = 0.85;
  } else if (shape == "maxi") {
    o.hemHalf = 190;
    o.bulge = 0.3;
  } else {  // aline, pleated, tiered, ruffle, denim, princess
    // A hem 200 below the top gives a half-width of 120 + 56 = 176 here and 240 for a tutu, while
    // pencil and maxi stay fixed. The item's own hemHalf overrides the result.
    o.hemHalf = 120 + len * 0.28;
    o.bulge = 0.45;
  }
  o.hemHalf = it.Num("hemHalf", o.hemHalf);
  return o;
}

// Draws a skirt, its decorations, and erases the arms over it.
void DrawSkirtPiece(const Painter& p, const ItemSpec& it, const SkirtOpts& o, const Look& look) {
  const Colorway& c = it.colors;
  if (it.shape == "tutu") {
    // The underskirt is 14 longer and 10 wider at both sides and is drawn first, so its ruffle
    // peeks out below the main skirt.
    SkirtOpts under = o;
    under.hemStyle = "ruffle";
    under.hem += 14;
    under.hemHalf += 10;
    p.Draw(Skirt(under), Lighter(c.base, 0.35), {.highlight = false});
  }
  p.Draw(Skirt(o), c.base, look);
  const Rgb line = OutlineOf(c.base);
  if (it.shape == "pleated") PleatLines(p, o, 8, line);
  if (it.shape == "tiered") TierLines(p, o, 3, line);
  if (it.shape == "denim") {
    Stitches(p, {{kCx - 90, o.hem - 16}, {kCx + 90, o.hem - 16}}, c.accent);
    Stitches(p, {{kCx, o.top + 24}, {kCx, o.hem - 30}}, c.accent);
  }
  if (it.Flag("lace")) {
    for (double x = kCx - o.hemHalf + 14; x < kCx + o.hemHalf - 8; x += 26)
      p.Fill(Circle({x, o.hem + 4}, 6), c.second, 0.9);
  }
}

}  // namespace

// The shape first settles the options, then the layers are drawn from back to front: hood, bodice,
// sleeves, trims. Tank and halter force the sleeve to none whatever the item says, while crop just
// changes the default bottom, which the item can still set.
void PaintBlouse(const Painter& p, const ItemSpec& it) {
  const Colorway& c = it.colors;
  const std::string shape = it.shape;
  BodiceOpts b;
  b.neckline = it.Str("neck", "round");
  b.bottom = it.Num("bottom", 812);
  std::string sleeve = it.Str("sleeve", "short");
  if (shape == "tank") {
    b.top = "straps";
    sleeve = "none";
  } else if (shape == "halter") {
    b.top = "halter";
    sleeve = "none";
  } else if (shape == "crop") {
    b.bottom = it.Num("bottom", 680);
  } else if (shape == "tunic") {
    b.bottom = 880;
    b.flare = 34;
  } else if (shape == "sweater" || shape == "hoodie") {
    b.room = 12;
    b.neckline = shape == "hoodie" ? "round" : it.Str("neck", "high");
    sleeve = it.Str("sleeve", "long");
  }
  const Look look = FabricLook(it);
  if (shape == "hoodie") {  // hood lying behind the neck
    p.Draw(
        SmoothClosed({{kCx - 100, 530}, {kCx - 80, 478}, {kCx, 466}, {kCx + 80, 478}, {kCx + 100, 530}}, 8),
        Darker(c.base, 0.1), {.highlight = false});
  }
  Shape s(Bodice(b));
  p.Draw(s, c.base, look);
  // Must come after the bodice and before the sleeves: the cut frees the arms from the cloth drawn
  // so far, and later it would cut into the sleeves as well.
  EraseArms(p);
  p.Draw(Sleeves(sleeve, shape == "sweater" || shape == "hoodie" ? 10 : 7), c.base, look);
  // Cuffs for long sleeves, ribbing for knits.
  if (sleeve == "long" || sleeve == "elbow") {
    for (Side side : kSides) {
      const LimbDef a = Arm(side);
      const double e = SleeveEnd(sleeve);
      p.Draw(Band(a, e - 0.03, 10, 30), c.accent, {.highlight = false});
    }
  }
  if (shape == "sweater" || shape == "hoodie")
    p.Draw(TorsoBand(b.bottom - 26, b.bottom + 6, b.room + 2), Darker(c.base, 0.08), {.highlight = false});
  if (shape == "hoodie") {
    p.Draw(RoundRect(kCx - 70, 720, 140, 64, 24), Darker(c.base, 0.06),
           {.shadow = false, .highlight = false});
    for (Side side : kSides)
      p.OutlinedLine({Mirror({kCx - 24, 520}, side), Mirror({kCx - 28, 600}, side)}, c.second, 5);
  }
  if (shape == "blouse" || shape == "polo") Collar(p, c.second, it.Str("collar", "peter"));
  if (shape == "blouse" || shape == "cardigan" || shape == "polo")
    ButtonsDown(p, 600, shape == "polo" ? 640 : 780, shape == "polo" ? 2 : 4, c.accent);
  if (shape == "cardigan") p.Line({{kCx, 612}, {kCx, b.bottom + 4}}, OutlineOf(c.base), 4);
  if (shape == "sailor") {
    // The points are given for the left flap and mirrored. The flaps stop 2 short of the centre
    // line, and the bow goes over the join.
    for (Side side : kSides) {
      p.Draw(Polygon{Mirror({kCx - 2, 600}, side), Mirror({kCx - 46, 500}, side),
                     Mirror({kCx - 106, 556}, side), Mirror({kCx - 96, 590}, side)},
             c.second, {.highlight = false});
    }
    Bow(p, {kCx, 604}, 26, c.accent);
  }
  if (shape == "tee" && it.Flag("heart")) p.Draw(Heart({kCx, 660}, 40), c.accent);
  if (shape == "tee" && it.Flag("star")) p.Draw(Star({kCx, 660}, 44, 20, 5), c.accent);
  if (shape == "tank" || shape == "halter") Bow(p, {kCx, 610}, 18, c.accent);
}

void PaintDress(const Painter& p, const ItemSpec& it) {
  const Colorway& c = it.colors;
  const std::string shape = it.shape;
  const Look look = FabricLook(it);
  BodiceOpts b;
  b.neckline = it.Str("neck", "round");
  b.top = it.Str("top", "shoulders");
  b.bottom = kWaistY + 10;
  b.room = 7;
  // Without a shoulder top the default is no sleeves, though an item can still name some.
  std::string sleeve = it.Str("sleeve", b.top == "shoulders" ? "short" : "none");
  if (shape == "shift") {
    // A shift is one long bodice with no separate skirt. It returns early, so the sash, collar,
    // bow and other extras further down do not apply to it.
    b.bottom = HemHeight(it.Str("length"), 1000);
    b.flare = 70;
    Shape s(Bodice(b));
    p.Draw(s, c.base, look);
    EraseArms(p);
    p.Draw(Sleeves(sleeve), c.base, look);
    if (it.Flag("pockets"))
      for (Side side : kSides)
        p.Draw(RoundRect(Mirror({kCx - 72, 860}, side).x - 28, 860, 56, 52, 14), c.second);
    ButtonsDown(p, 580, 660, 3, c.accent);
    return;
  }
  SkirtOpts sk = SkirtFor(it, 1050);
  Shape s(Bodice(b));
  // Bodice and skirt become one shape, so they are painted together without an edge across the
  // waist.
  s.Add(Skirt(sk));
  if (shape == "tutu") {
    SkirtOpts under = sk;
    under.hemStyle = "ruffle";
    under.hem += 14;
    under.hemHalf += 12;
    p.Draw(Skirt(under), Lighter(c.base, 0.4), {.highlight = false});
  }
  p.Draw(s, c.base, look);
  if (shape == "tiered") TierLines(p, sk, 3, OutlineOf(c.base));
  if (shape == "pleated") PleatLines(p, sk, 8, OutlineOf(c.base));
  // The tier and pleat lines are on the skirt by now, so the cut goes through them too where the
  // hands hang in front.
  EraseArms(p);
  p.Draw(Sleeves(sleeve), c.base, look);
  if (it.Flag("sash") || shape == "princess") Sash(p, c.accent, b.room, true);
  if (it.Str("collar") != "") Collar(p, c.second, it.Str("collar"));
  if (shape == "pinafore") {
    p.Draw(RoundRect(kCx - 60, 590, 120, 120, 18), c.second, {.highlight = false});
    ButtonsDown(p, 610, 690, 2, c.accent);
  }
  if (shape == "sailor") {
    for (Side side : kSides)
      p.Draw(Polygon{Mirror({kCx - 2, 600}, side), Mirror({kCx - 46, 500}, side),
                     Mirror({kCx - 106, 556}, side), Mirror({kCx - 96, 590}, side)},
             c.second, {.highlight = false});
    Bow(p, {kCx, 604}, 26, c.accent);
  }
  if (shape == "gown") {
    for (int i = 0; i < 7; ++i) {
      const double a = i * 0.9;
      p.Draw(Star({kCx - 120 + i * 40.0, 960 + 90 * std::sin(a)}, 12, 5, 4), c.second, {.shadow = false});
    }
  }
  if (b.top == "straps") {
    for (Side side : kSides) {
      const Polygon strap{Mirror({kCx - 56, 596}, side), Mirror({kCx - 64, 512}, side)};
      // The wider stroke beneath leaves a rim of 3.5 on both sides of the strap, which serves as
      // its outline.
      p.Line(strap, OutlineOf(c.base), 19);
      p.Line(strap, c.base, 12);
    }
  }
  if (it.Flag("bow")) Bow(p, {kCx, 612}, 24, c.accent);
}

void PaintSkirt(const Painter& p, const ItemSpec& it) {
  // A maxi skirt ends at 1200 and the others at 990 unless the item names a known length.
  const SkirtOpts o = SkirtFor(it, it.shape == "maxi" ? 1200 : 990);
  DrawSkirtPiece(p, it, o, FabricLook(it));
  const Colorway& c = it.colors;
  // Waistband.
  p.Draw(TorsoBand(o.top - 2, o.top + 26, o.room + 2), it.shape == "denim" ? c.base : c.accent,
         {.highlight = false});
  if (it.Flag("bow")) Bow(p, {kCx + 50, o.top + 12}, 26, c.accent, 0.1);
  if (it.shape == "denim") Button(p, {kCx, o.top + 12}, 8, c.accent);
  // Comes last, so that the waistband, bow and button are cut around the arms along with the
  // skirt.
  EraseArms(p);
}

}  // namespace artgen
