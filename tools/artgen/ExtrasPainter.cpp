// Bags (hanging at the right hand), accessories and jewelry.
#include <cmath>

#include "tools/artgen/ItemPainters.hpp"
#include "tools/artgen/Wear.hpp"

namespace artgen {

using namespace body;
using namespace wear;

namespace {

// A strap from a to b as a curve whose two control points stand straight above the ends at top.y;
// top.x is not used. With level ends the curve climbs three quarters of the way to top.y: ends at
// 100 and top.y at 20 peak at 40.
void Handle(const Painter& p, Pt a, Pt top, Pt b, Rgb c, double width = 10) {
  Polygon h{a};
  AppendBezier(h, a, {a.x, top.y}, {b.x, top.y}, b, 16);
  p.OutlinedLine(h, c, width);
}

void Sparkle(const Painter& p, Pt c, double r, Rgb color) {
  p.Draw(Star(c, r, r * 0.35, 4), color, {.shadow = false, .highlight = false});
}

// A chain from left to right, half to either side of the centre line. dropY places the control
// point that pulls the curve down, so the lowest point lies midway between the ends and that
// control, not at dropY itself.
Polygon NeckCurve(double dropY, double half) {
  Polygon pts;
  AppendQuad(pts, {kCx - half, kNeckY + 4}, {kCx, dropY + 10}, {kCx + half, kNeckY + 4}, 24);
  pts.insert(pts.begin(), Pt{kCx - half, kNeckY + 4});
  return pts;
}

}  // namespace

// Parts are painted back to front, so handles come first and the body hides their ends. Most
// shapes are offsets from bag, a point 96 below the right hand; the crossbody uses fixed heights
// and the clutch sits at the hand itself. A shape not named here is drawn as the handbag.
void PaintBag(const Painter& p, const ItemSpec& it) {
  const Colorway& c = it.colors;
  const std::string shape = it.shape;
  const Look look = FabricLook(it);
  const Pt hand = Hand(Side::Right);
  const Pt bag = hand + Pt{6, 96};
  // Returns early because its strap crosses the chest and nothing goes up to the hand. The flap
  // shares the body's top and width but is 44 of its 84 high, and the button at 902 sits on the
  // flap's lower edge at 904.
  if (shape == "crossbody") {
    p.OutlinedLine({{kCx - 84, 520}, {kCx + 40, 700}, {bag.x - 20, 866}}, c.accent, 10);
    p.Draw(RoundRect(bag.x - 64, 860, 116, 84, 18), c.base, look);
    p.Draw(RoundRect(bag.x - 64, 860, 116, 44, 18), Darker(c.base, 0.08), {.highlight = false});
    Button(p, {bag.x - 6, 902}, 9, c.accent);
    return;
  }
  if (shape == "tote") {
    // The strap passes through the hand: relative to bag its ends are at -50 and its controls at
    // -110, so it peaks at -95, and the hand is at -96. Moving bag or the ends means adjusting the
    // top as well.
    Handle(p, bag + Pt{-44, -50}, hand + Pt{0, -14}, bag + Pt{44, -50}, c.accent, 9);
    p.Draw(Polygon{bag + Pt{-76, -50}, bag + Pt{76, -50}, bag + Pt{68, 90}, bag + Pt{-68, 90}}, c.base, look);
    p.Draw(RoundRect(bag.x - 40, bag.y + 10, 80, 54, 12), c.second, {.shadow = false});
  } else if (shape == "purse") {
    p.OutlinedLine({bag + Pt{-40, -30}, hand + Pt{0, -10}, bag + Pt{40, -30}}, Hex("#E8B64C"), 5);
    p.Draw(Circle(bag + Pt{0, 10}, 58), c.base, look);
    // Spans -44 to -22, which covers the chain's ends at -30.
    p.Draw(RoundRect(bag.x - 40, bag.y - 44, 80, 22, 10), Hex("#E8B64C"), {.highlight = false});
  } else if (shape == "heart") {
    Handle(p, bag + Pt{-34, -34}, hand + Pt{0, -12}, bag + Pt{34, -34}, c.accent, 8);
    p.Draw(Heart(bag + Pt{0, 14}, 74), c.base, look);
    Sparkle(p, bag + Pt{-24, -4}, 16, Rgb{1, 1, 1});
  } else if (shape == "basket") {
    Handle(p, bag + Pt{-64, -30}, hand + Pt{0, -14}, bag + Pt{64, -30}, Darker(c.base, 0.15), 11);
    // Drawn before the basket so they seem to lie in it: they reach from -56 to -12 and the body
    // hides everything below its rim at -30.
    for (int i = 0; i < 3; ++i)
      p.Draw(Circle(bag + Pt{-40 + i * 40.0, -34}, 22), i == 1 ? c.accent : c.second, {.highlight = false});
    p.Draw(Polygon{bag + Pt{-78, -30}, bag + Pt{78, -30}, bag + Pt{62, 66}, bag + Pt{-62, 66}}, c.base, look);
    // Weave lines at -6, 18 and 42, shortened by 3 a side each time to follow the tapering body.
    // The first reaches 71 from the middle where the body is 74 wide to a side.
    for (int i = 1; i < 4; ++i)
      p.Line({bag + Pt{-74 + i * 3.0, -30 + i * 24.0}, bag + Pt{74 - i * 3.0, -30 + i * 24.0}},
             OutlineOf(c.base), 4, false, 0.6);
  } else if (shape == "clutch") {
    // The body runs from 76 left to 64 right of the hand, so its middle is at -6, where the flap's
    // tip and the clasp are placed.
    p.Draw(RoundRect(hand.x - 76, hand.y - 12, 140, 74, 16), c.base, look);
    p.Draw(Polygon{{hand.x - 76, hand.y - 8}, {hand.x - 6, hand.y + 34}, {hand.x + 64, hand.y - 8}},
           Darker(c.base, 0.08), {.shadow = false});
    p.Draw(Circle({hand.x - 6, hand.y + 30}, 9), c.accent, {.shadow = false});
  } else if (shape == "bunny") {
    Handle(p, bag + Pt{-40, -40}, hand + Pt{0, -12}, bag + Pt{40, -40}, c.accent, 8);
    // The ears reach down to about -22 and the body starts at -40, so drawing them first hides
    // their lower ends. Multiplying dx by 0.008 tilts them by 0.224 radians in opposite
    // directions.
    for (double dx : {-28.0, 28.0}) p.Draw(EllipseRotated(bag + Pt{dx, -58}, 14, 36, dx * 0.008), c.base);
    p.Draw(RoundRect(bag.x - 66, bag.y - 40, 132, 112, 46), c.base, look);
    for (double dx : {-22.0, 22.0}) p.Fill(Circle(bag + Pt{dx, 8}, 7), Hex("#4A2E3A"));
    p.Fill(Ellipse(bag + Pt{0, 22}, 7, 5), c.accent);
  } else {  // handbag
    Handle(p, bag + Pt{-46, -42}, hand + Pt{0, -16}, bag + Pt{46, -42}, c.accent, 10);
    p.Draw(Polygon{bag + Pt{-62, -44}, bag + Pt{62, -44}, bag + Pt{76, 56}, bag + Pt{-76, 56}}, c.base, look);
    p.Draw(RoundRect(bag.x - 62, bag.y - 46, 124, 30, 10), Darker(c.base, 0.08), {.highlight = false});
    Bow(p, bag + Pt{0, -18}, 18, c.accent);
  }
}

// Things that are held hang from the left hand, while worn ones are placed from the body's centre
// and waist or at fixed doll box points. There is no fallback: an unknown shape paints nothing.
void PaintAccessory(const Painter& p, const ItemSpec& it) {
  const Colorway& c = it.colors;
  const std::string shape = it.shape;
  const Look look = FabricLook(it);
  const Pt hand = Hand(Side::Left);
  if (shape == "scarf") {
    // The hanging tail goes first so that the wrap, which reaches down to 540, covers its top edge
    // at 520 to 528.
    p.Draw(Polygon{{kCx + 20, 520}, {kCx + 70, 528}, {kCx + 86, 700}, {kCx + 36, 706}}, Darker(c.base, 0.05),
           look);
    p.Draw(RoundRect(kCx - 86, 480, 172, 60, 28), c.base, look);
    for (int i = 0; i < 4; ++i) p.Line({{kCx + 40 + i * 13.0, 704}, {kCx + 40 + i * 13.0, 726}}, c.accent, 5);
  } else if (shape == "belt") {
    p.Draw(TorsoBand(kWaistY - 16, kWaistY + 14, 16), c.base, look);
    p.Draw(RoundRect(kCx - 26, kWaistY - 22, 52, 42, 10), c.accent, {.highlight = false});
    // Filling the middle with the belt's own colour turns the solid buckle into a frame.
    p.Draw(RoundRect(kCx - 12, kWaistY - 10, 24, 18, 5), c.base, {.shadow = false, .highlight = false});
  } else if (shape == "neckbow") {
    Bow(p, {kCx, 522}, 46, c.base);
  } else if (shape == "tie") {
    p.Draw(Polygon{{kCx - 18, 512}, {kCx + 18, 512}, {kCx + 12, 540}, {kCx - 12, 540}}, c.base);
    // Starts at 538, two units above the knot's lower edge, so no gap opens between them.
    p.Draw(Polygon{{kCx - 12, 538}, {kCx + 12, 538}, {kCx + 26, 680}, {kCx, 712}, {kCx - 26, 680}}, c.base,
           look);
  } else if (shape == "balloon") {
    // The balloon has a fixed place in the doll box; only the string depends on the hand, so a
    // changed arm pose bends the string and leaves the balloon where it is.
    const Pt b{84, 470};
    Polygon string{hand + Pt{0, -6}};
    AppendBezier(string, string.back(), hand + Pt{-40, -120}, b + Pt{30, 160}, b + Pt{0, 84}, 20);
    p.Line(string, Darker(c.base, 0.4), 3);
    if (it.Flag("heart"))
      p.Draw(Heart(b, 78), c.base);
    else
      p.Draw(Ellipse(b, 62, 76), c.base);
    // The knot spans 74 to 88 below the balloon's centre and is drawn after the string, hiding its
    // end at 84.
    p.Draw(Polygon{b + Pt{-10, 88}, b + Pt{10, 88}, b + Pt{0, 74}}, c.base,
           {.shadow = false, .highlight = false});
    p.Fill(EllipseRotated(b + Pt{-24, -30}, 10, 20, 0.5), Rgb{1, 1, 1}, 0.6);
  } else if (shape == "wand") {
    p.OutlinedLine({hand + Pt{4, 8}, hand + Pt{-34, -150}}, c.second, 10);
    p.Draw(Star(hand + Pt{-38, -176}, 46, 20, 5, -0.2), c.base);
    Sparkle(p, hand + Pt{-90, -220}, 16, c.accent);
    Sparkle(p, hand + Pt{8, -240}, 12, c.accent);
  } else if (shape == "lollipop") {
    p.OutlinedLine({hand + Pt{2, 6}, hand + Pt{-24, -150}}, Rgb{1, 1, 1}, 9);
    const Pt l = hand + Pt{-28, -196};
    p.Draw(Circle(l, 52), c.base);
    Polygon swirl;
    for (int i = 0; i <= 60; ++i) {
      // The angle runs to 18 radians, nearly three turns, while the radius grows from 4 to 47.2.
      // With half the line width of 8 added, the swirl reaches 51.2 and stays within the disc of
      // 52.
      const double a = i * 0.3, r = 4 + i * 0.72;
      swirl.push_back(l + Pt{r * std::cos(a), r * std::sin(a)});
    }
    p.Line(swirl, c.second, 8);
  } else if (shape == "teddy") {
    const Pt t = hand + Pt{-14, 110};
    // Ears and body come before the head, which overlaps both; the bow is added last over the join
    // at the neck.
    for (double dx : {-34.0, 34.0}) p.Draw(Circle(t + Pt{dx, -76}, 18), c.base);
    p.Draw(Ellipse(t + Pt{0, 30}, 50, 52), c.base);
    p.Draw(Circle(t + Pt{0, -46}, 44), c.base);
    p.Fill(Ellipse(t + Pt{0, -34}, 18, 13), c.second);
    for (double dx : {-16.0, 16.0}) p.Fill(Circle(t + Pt{dx, -54}, 5), Hex("#4A2E3A"));
    p.Fill(Ellipse(t + Pt{0, -38}, 6, 4), Hex("#4A2E3A"));
    Bow(p, t + Pt{0, -6}, 16, c.accent);
  } else if (shape == "apron") {
    p.Draw(RoundRect(kCx - 62, 590, 124, 140, 16), c.base, look);
    p.Draw(
        SmoothClosed({{kCx - 110, 712}, {kCx + 110, 712}, {kCx + 120, 900}, {kCx, 930}, {kCx - 120, 900}}, 6),
        c.base, look);
    p.Draw(RoundRect(kCx - 44, 790, 88, 60, 16), c.second, {.shadow = false});
    // Painted after bib and skirt, which overlap between 712 and 730, so the band lies on top of
    // both.
    p.Draw(TorsoBand(kWaistY - 10, kWaistY + 12, 12), c.accent, {.highlight = false});
    for (Side s : kSides)
      p.OutlinedLine({Mirror({kCx - 56, 596}, s), Mirror({kCx - 30, 506}, s)}, c.accent, 8);
  } else if (shape == "suspenders") {
    for (Side s : kSides) {
      p.OutlinedLine({Mirror({kCx - 56, kWaistY + 10}, s), Mirror({kCx - 70, 520}, s)}, c.base, 16);
      Button(p, Mirror({kCx - 56, kWaistY}, s), 9, c.accent);
    }
  } else if (shape == "headphones") {
    Polygon arc;
    for (int i = 0; i <= 30; ++i) {
      // Angles from pi to 2 pi have a negative sine, and y grows downwards, so this is the upper
      // half: from 320 at the left, over the head at 106, to 320 at the right.
      const double a = M_PI + M_PI * i / 30;
      arc.push_back({kCx + 186 * std::cos(a), 320 + 214 * std::sin(a)});
    }
    p.OutlinedLine(arc, c.base, 22);
    for (Side s : kSides) {
      // The cup's centre is mirrored and half its width taken off afterwards. Mirroring the left
      // edge instead would put the other cup 64 too far over.
      p.Draw(RoundRect(Mirror({kCx - 206, 270}, s).x - 32, 270, 64, 110, 30), c.base, look);
      p.Draw(Circle(Mirror({kCx - 206, 325}, s), 16), c.accent, {.shadow = false});
    }
  } else if (shape == "hairflower") {
    const Pt f{kCx - 126, 200};
    for (int k = 0; k < 5; ++k) {
      const double a = k * 2 * M_PI / 5;
      // Five petals of radius 26 on a ring of 30, 72 degrees apart. Their inner edges stop 4 short
      // of the middle, which the centre disc drawn afterwards covers.
      p.Draw(Circle(f + Pt{30 * std::cos(a), 30 * std::sin(a)}, 26), c.base, {.highlight = false});
    }
    p.Draw(Circle(f, 18), c.accent, {.shadow = false});
  }
}

// Like the accessories, an unknown shape paints nothing. Where a shape takes both flags, star is
// tested before heart and wins if both are set.
void PaintJewelry(const Painter& p, const ItemSpec& it) {
  const Colorway& c = it.colors;
  const std::string shape = it.shape;
  if (shape == "pearls" || shape == "beads") {
    const Polygon curve = NeckCurve(560, 64);
    // Takes every second curve point, so i / 2 is the bead's number: i = 0, 2, 4, 6 gives base,
    // accent, second and base again. Pearls stay in the base colour.
    for (size_t i = 0; i < curve.size(); i += 2) {
      const Rgb bead = shape == "beads" ? (i / 2 % 3 == 0   ? c.base
                                           : i / 2 % 3 == 1 ? c.accent
                                                            : c.second)
                                        : c.base;
      p.Draw(Circle(curve[i], 9.5), bead, {.shadow = false, .outlineScale = 0.7});
    }
  } else if (shape == "pendant") {
    p.Line(NeckCurve(566, 56), c.second, 5);
    // A thinner, half-transparent darker line over the same curve gives the chain a core; it must
    // follow the wider line or be hidden by it.
    p.Line(NeckCurve(566, 56), OutlineOf(c.second), 2, false, 0.5);
    if (it.Flag("star"))
      p.Draw(Star({kCx, 592}, 30, 14, 5), c.base);
    else
      p.Draw(Heart({kCx, 592}, 30), c.base);
  } else if (shape == "choker") {
    p.Draw(RoundRect(kCx - kNeckHalf - 4, 470, 2 * kNeckHalf + 8, 20, 9), c.base, {.highlight = false});
    p.Draw(Polygon{{kCx, 480}, {kCx + 14, 496}, {kCx, 516}, {kCx - 14, 496}}, c.accent, {.shadow = false});
  } else if (shape == "earrings") {
    for (Side s : kSides) {
      // The wire runs 18 down from here, and the plain drop, centred at 32 with radius 14, begins
      // exactly where it ends. Resizing the drop means moving its centre too.
      const Pt e = Ear(s) + Pt{0, 30};
      p.Line({e, e + Pt{0, 18}}, c.second, 4);
      if (it.Flag("star"))
        p.Draw(Star(e + Pt{0, 34}, 20, 9, 5), c.base, {.shadow = false});
      else if (it.Flag("heart"))
        p.Draw(Heart(e + Pt{0, 32}, 20), c.base, {.shadow = false});
      else
        p.Draw(Circle(e + Pt{0, 32}, 14), c.base, {.shadow = false});
    }
  } else if (shape == "bracelets") {
    for (Side s : kSides) {
      const LimbDef a = Arm(s);
      p.Draw(Band(a, 0.9, 5, 16), c.base, {.highlight = false});
      // Uses the same 0.9 position along the arm as the band, so the charm keeps hanging 18 below
      // it if the arm changes.
      if (it.Flag("charm")) p.Draw(Heart(LimbPoint(a.pts, 0.9) + Pt{0, 18}, 14), c.accent, {.shadow = false});
    }
  } else if (shape == "watch") {
    const LimbDef a = Arm(Side::Left);
    p.Draw(Band(a, 0.9, 5, 18), c.base, {.highlight = false});
    p.Draw(Circle(LimbPoint(a.pts, 0.9), 17), c.second, {.shadow = false, .outline = c.accent});
    p.Line({LimbPoint(a.pts, 0.9), LimbPoint(a.pts, 0.9) + Pt{0, -9}, LimbPoint(a.pts, 0.9) + Pt{6, -3}},
           c.accent, 3);
  } else if (shape == "tiara") {
    // Seven points go left to right over the spikes, then three return along the lower edge, which
    // rises to 170 in the middle. The gem, from 130 to 164, fits between that edge and the tip at
    // 116.
    Polygon t{{kCx - 96, 190}, {kCx - 60, 150}, {kCx - 30, 166}, {kCx, 116}, {kCx + 30, 166},
              {kCx + 60, 150}, {kCx + 96, 190}, {kCx + 60, 178}, {kCx, 170}, {kCx - 60, 178}};
    p.Draw(t, c.base);
    p.Draw(Polygon{{kCx, 130}, {kCx + 12, 146}, {kCx, 164}, {kCx - 12, 146}}, c.accent, {.shadow = false});
  } else if (shape == "hairclips") {
    for (int i = 0; i < 3; ++i) {
      // Each clip moves 26 right and 26 up from the last, a diagonal from (kCx - 150, 230) to (kCx
      // - 98, 178); the middle one takes the accent colour.
      const Pt at{kCx - 150 + i * 26.0, 230 - i * 26.0};
      if (it.Flag("heart"))
        p.Draw(Heart(at, 20), i == 1 ? c.accent : c.base, {.shadow = false});
      else
        p.Draw(Star(at, 22, 10, 5, i * 0.3), i == 1 ? c.accent : c.base, {.shadow = false});
    }
  } else if (shape == "brooch") {
    const Pt b{kCx - 58, 612};
    for (int k = 0; k < 6; ++k) {
      const double a = k * M_PI / 3;
      // Neighbouring petals are 16 apart with a radius of 11, so they overlap into a closed ring,
      // and the disc drawn last fills its middle.
      p.Draw(Circle(b + Pt{16 * std::cos(a), 16 * std::sin(a)}, 11), c.base, {.shadow = false});
    }
    p.Draw(Circle(b, 10), c.accent, {.shadow = false});
  }
}

}  // namespace artgen
