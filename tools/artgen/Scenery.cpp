/*
 * Draws the props of the scenes, from clouds and trees to furniture and toys, each from an anchor
 * point, a size and colours. Parts are mostly placed as fractions of the size, so a prop scales as
 * a whole; y grows downwards, so a negative offset goes up. A point called base is where the prop
 * stands, c lies at or near its middle. Within a prop, later parts cover earlier ones, which makes
 * the call order part of the drawing. No state is kept between calls beyond the constants.
 */
#include "tools/artgen/Scenery.hpp"

#include <cmath>

namespace artgen::scenery {

namespace {
const Rgb kInk = Hex("#4A2E3A");
const Rgb kWood = Hex("#C98F5E");
// Turns off both bands but keeps the outline; meant for details where shading would crowd the
// form.
const Look kFlat{.shadow = false, .highlight = false};
const Look kNoShine{.highlight = false};
}  // namespace

// The puffs are gathered in one Shape so that they get a common outline and shadow. For w = 220
// the cloud reaches about 86 above c and 35 below, so c is nearer its flat underside.
void Cloud(const Painter& p, Pt c, double w, Rgb color) {
  Shape s;
  s.Add(Ellipse(c, w * 0.5, w * 0.16));
  s.Add(Circle(c + Pt{-w * 0.2, -w * 0.1}, w * 0.17));
  s.Add(Circle(c + Pt{w * 0.06, -w * 0.17}, w * 0.22));
  s.Add(Circle(c + Pt{w * 0.28, -w * 0.06}, w * 0.14));
  p.Draw(s, color, {.highlight = false, .outline = Mix(color, Hex("#9FB8D8"), 0.6)});
}

// Twelve rays stand 30 degrees apart. For r = 100 they run from 125 to 155 from the centre,
// leaving a gap around the disc.
void Sun(const Painter& p, Pt c, double r) {
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    p.Line({c + Pt{std::cos(a), std::sin(a)} * (r * 1.25), c + Pt{std::cos(a), std::sin(a)} * (r * 1.55)},
           Hex("#FFC23F"), r * 0.14);
  }
  p.Draw(Circle(c, r), Hex("#FFD65C"), kNoShine);
}

void Moon(const Painter& p, Pt c, double r) {
  cairo_t* cr = p.Cr();
  // Erase clears to transparent, so the moon is built in its own group. Cut directly on the
  // canvas, the second circle would also remove the sky behind it.
  cairo_push_group(cr);
  p.Draw(Circle(c, r), Hex("#FFF0B0"), kNoShine);
  // The cut is shifted right and up, so the crescent remains on the left and lower side. The cut
  // edge itself has no outline.
  p.Erase(Shape(Circle(c + Pt{r * 0.45, -r * 0.25}, r * 0.85)));
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// The crown covers the top of the trunk and ends at about 0.94 h, so a tree of 200 is some 188
// tall before its outline.
void Tree(const Painter& p, Pt base, double h, Rgb leaves, bool fruit) {
  const double w = h * 0.62;
  p.Draw(RoundRect(base.x - h * 0.07, base.y - h * 0.5, h * 0.14, h * 0.5, h * 0.04), kWood);
  Shape crown;
  crown.Add(Circle(base + Pt{0, -h * 0.68}, w * 0.42));
  crown.Add(Circle(base + Pt{-w * 0.3, -h * 0.52}, w * 0.3));
  crown.Add(Circle(base + Pt{w * 0.3, -h * 0.54}, w * 0.32));
  p.Draw(crown, leaves);
  if (fruit)
    for (Pt d : {Pt{-0.2, -0.62}, Pt{0.18, -0.76}, Pt{0.28, -0.5}, Pt{-0.05, -0.48}})
      p.Draw(Circle(base + Pt{d.x * h, d.y * h}, h * 0.045), Hex("#F0566A"), kFlat);
}

void PineTree(const Painter& p, Pt base, double h, Rgb leaves, bool snow) {
  p.Draw(RoundRect(base.x - h * 0.06, base.y - h * 0.2, h * 0.12, h * 0.2, 4), kWood);
  for (int i = 0; i < 3; ++i) {
    // Tiers start at 0.15, 0.40 and 0.65 of h and are 0.4 h tall, so each covers the upper 0.15 h
    // of the one below. The tip ends at 1.05 h: 189 for h = 180. Snow colours the top tier alone.
    const double y = base.y - h * (0.15 + i * 0.25), w = h * (0.36 - i * 0.08);
    const Polygon tri{{base.x - w, y}, {base.x, y - h * 0.4}, {base.x + w, y}};
    p.Draw(tri, snow && i == 2 ? Rgb{0.97, 0.98, 1} : leaves);
  }
}

// The lower ellipse dips 0.04 w below base, which seats the bush slightly in the ground.
void Bush(const Painter& p, Pt base, double w, Rgb leaves) {
  Shape s;
  s.Add(Ellipse(base + Pt{0, -w * 0.2}, w * 0.5, w * 0.24));
  s.Add(Circle(base + Pt{-w * 0.22, -w * 0.3}, w * 0.22));
  s.Add(Circle(base + Pt{w * 0.15, -w * 0.36}, w * 0.26));
  p.Draw(s, leaves);
}

void Flower(const Painter& p, Pt base, double h, Rgb petal) {
  const Pt head = base + Pt{0, -h};
  p.Line({base, head}, Hex("#5FAE5A"), h * 0.08);
  p.Draw(EllipseRotated(base + Pt{h * 0.14, -h * 0.4}, h * 0.14, h * 0.06, -0.5), Hex("#7CCB6A"), kFlat);
  Shape petals;
  for (int k = 0; k < 5; ++k) {
    const double a = k * 2 * M_PI / 5;
    // Neighbouring petals overlap, since their centres are about 0.19 h apart and the radius is
    // 0.13 h. The disc drawn last closes the small gap in the middle.
    petals.Add(Circle(head + Pt{std::cos(a), std::sin(a)} * (h * 0.16), h * 0.13, 20));
  }
  p.Draw(petals, petal, kNoShine);
  p.Draw(Circle(head, h * 0.1), Hex("#FFD65C"), kFlat);
}

// Builds a row of humps 40 wide that begins 20 left of zero and runs past w, which keeps the side
// outlines off a canvas w wide.
void Grass(const Painter& p, double y, double w, Rgb color) {
  Polygon g{{-20, y + 20}};
  for (double x = -20; x <= w + 20; x += 40) AppendQuad(g, g.back(), {x + 20, y - 18}, {x + 40, y + 4}, 6);
  // The lower edge is a fixed y of 4000, so it stays out of sight as long as the canvas is
  // shorter.
  g.push_back({w + 20, 4000});
  g.push_back({-20, 4000});
  p.Draw(g, color, kNoShine);
}

void Fence(const Painter& p, double y, double x0, double x1, double h, Rgb color) {
  p.Draw(RoundRect(x0, y - h * 0.72, x1 - x0, h * 0.14, 4), color, kFlat);
  p.Draw(RoundRect(x0, y - h * 0.38, x1 - x0, h * 0.14, 4), color, kFlat);
  // Pickets are 0.24 h wide every 0.5 h: for h = 100, 24 wide with gaps of 26. The loop checks the
  // left edge, so the last one may stand out past x1. They follow the rails to lie in front; h
  // must be above zero for the loop to advance.
  for (double x = x0 + 6; x < x1; x += h * 0.5)
    p.Draw(Polygon{{x, y},
                   {x, y - h * 0.86},
                   {x + h * 0.12, y - h},
                   {x + h * 0.24, y - h * 0.86},
                   {x + h * 0.24, y}},
           color, kNoShine);
}

void Window(const Painter& p, Pt c, double w, double h, Rgb frame, Rgb glass) {
  p.Draw(RoundRect(c.x - w / 2, c.y - h / 2, w, h, w * 0.12), frame, kFlat);
  // The border is 0.1 w on all four sides, so h has to be more than 0.2 w. A window of 100 by 150
  // gets a pane of 80 by 130.
  p.Draw(RoundRect(c.x - w / 2 + w * 0.1, c.y - h / 2 + w * 0.1, w * 0.8, h - w * 0.2, w * 0.08), glass,
         kFlat);
  p.Line({{c.x, c.y - h / 2 + 4}, {c.x, c.y + h / 2 - 4}}, frame, w * 0.08);
  p.Line({{c.x - w / 2 + 4, c.y}, {c.x + w / 2 - 4, c.y}}, frame, w * 0.08);
}

// The roof overhangs each wall by 0.1 w and rises 0.5 w above it, so the whole house is about h +
// 0.5 w tall. Its lower edge sits 4 below the wall's top to hide the seam.
void House(const Painter& p, Pt base, double w, double h, Rgb wall, Rgb roof) {
  p.Draw(RoundRect(base.x - w / 2, base.y - h, w, h, w * 0.04), wall);
  p.Draw(Polygon{{base.x - w * 0.6, base.y - h + 4},
                 {base.x, base.y - h - w * 0.5},
                 {base.x + w * 0.6, base.y - h + 4}},
         roof);
  p.Draw(RoundRect(base.x - w * 0.12, base.y - h * 0.42, w * 0.24, h * 0.42, w * 0.1), Hex("#B8744E"), kFlat);
  Window(p, base + Pt{-w * 0.3, -h * 0.62}, w * 0.22, w * 0.22, Hex("#FFFFFF"), Hex("#BFE6FA"));
  Window(p, base + Pt{w * 0.3, -h * 0.62}, w * 0.22, w * 0.22, Hex("#FFFFFF"), Hex("#BFE6FA"));
}

void Rainbow(const Painter& p, Pt c, double r, double band) {
  const char* colors[] = {"#FF8A8A", "#FFC46B", "#FFF08A", "#9EE39A", "#8FC8F5", "#C3A6EC"};
  for (int i = 0; i < 6; ++i) {
    Polygon arc;
    // The outermost arc comes first and each next one is a band further in. With r = 200 and band
    // = 20 the radii run from 200 to 100; r must exceed five bands for the last arc to keep its
    // form.
    const double rr = r - i * band;
    for (int k = 0; k <= 40; ++k)
      arc.push_back(c + Pt{-rr * std::cos(M_PI * k / 40), -rr * std::sin(M_PI * k / 40)});
    // One unit of extra width makes neighbours overlap, so no background shows between the
    // colours.
    p.Line(arc, Hex(colors[i]), band + 1);
  }
}

void Heart(const Painter& p, Pt c, double size, Rgb color) {
  // The qualifier names the polygon builder, as this function has the same name.
  p.Draw(artgen::Heart(c, size), color, kNoShine);
}
void StarProp(const Painter& p, Pt c, double r, Rgb color) {
  p.Draw(Star(c, r, r * 0.45, 5), color, kNoShine);
}

// The string starts at the lower edge of the balloon and is drawn first, so the balloon covers its
// end. A slanted white ellipse replaces the usual highlight band.
void Balloon(const Painter& p, Pt c, double r, Rgb color) {
  p.Line({c + Pt{0, r * 1.2}, c + Pt{r * 0.2, r * 2.0}, c + Pt{-r * 0.1, r * 2.8}}, Darker(color, 0.4),
         r * 0.06);
  p.Draw(Ellipse(c, r, r * 1.2), color, kNoShine);
  p.Fill(EllipseRotated(c + Pt{-r * 0.4, -r * 0.45}, r * 0.16, r * 0.3, 0.5), Rgb{1, 1, 1}, 0.6);
}

void Fish(const Painter& p, Pt c, double s, Rgb color, bool left) {
  // The sign mirrors the tail and the eye around c; with d = 1 the tail is at the left and the
  // fish looks right.
  const double d = left ? -1 : 1;
  p.Draw(Polygon{c + Pt{-d * s * 0.45, 0}, c + Pt{-d * s * 0.8, -s * 0.3}, c + Pt{-d * s * 0.8, s * 0.3}},
         color, kFlat);
  p.Draw(Ellipse(c, s * 0.55, s * 0.34), color, kNoShine);
  p.Fill(Circle(c + Pt{d * s * 0.28, -s * 0.06}, s * 0.07), kInk);
}

void Shell(const Painter& p, Pt c, double s, Rgb color) {
  Polygon sh{c + Pt{-s * 0.12, s * 0.4}, c + Pt{s * 0.12, s * 0.4}};
  // The two curves mirror each other: up the right side to the top at -0.5 s, then down the left
  // side to the starting corner.
  AppendBezier(sh, sh.back(), c + Pt{s * 0.7, 0}, c + Pt{s * 0.4, -s * 0.6}, c + Pt{0, -s * 0.5}, 12);
  AppendBezier(sh, sh.back(), c + Pt{-s * 0.4, -s * 0.6}, c + Pt{-s * 0.7, 0}, c + Pt{-s * 0.12, s * 0.4},
               12);
  p.Draw(sh, color, kNoShine);
  for (double dx : {-0.25, 0.0, 0.25})
    p.Line({c + Pt{0, s * 0.35}, c + Pt{dx * s, -s * 0.35}}, OutlineOf(color), s * 0.04);
}

// The head's lower edge is at 0.5 h and the stick ends at 0.6 h, so the disc hides the stick's
// end. The top of the sweet is at h.
void Lollipop(const Painter& p, Pt base, double h, Rgb color) {
  p.OutlinedLine({base, base + Pt{0, -h * 0.6}}, Rgb{1, 1, 1}, h * 0.05);
  const Pt c = base + Pt{0, -h * 0.75};
  p.Draw(Circle(c, h * 0.25), color, kNoShine);
  // The spiral's radius grows evenly from 0 to 0.2 h, inside the head's 0.25 h, while the angle
  // runs to 16 radians, about two and a half turns.
  Polygon swirl;
  for (int i = 0; i <= 50; ++i)
    swirl.push_back(c + Pt{std::cos(i * 0.32), std::sin(i * 0.32)} * (h * 0.2 * i / 50));
  p.Line(swirl, Rgb{1, 1, 1}, h * 0.04);
}

// The lower ball tops out at 0.5 h and the upper one starts at 0.45 h, so they overlap slightly
// and the upper one lies in front.
void Snowman(const Painter& p, Pt base, double h) {
  const Rgb snow{0.97, 0.98, 1};
  p.Draw(Circle(base + Pt{0, -h * 0.25}, h * 0.25), snow);
  p.Draw(Circle(base + Pt{0, -h * 0.63}, h * 0.18), snow);
  p.Draw(RoundRect(base.x - h * 0.16, base.y - h * 0.9, h * 0.32, h * 0.12, 4), Hex("#E4527F"), kFlat);
  p.Draw(Polygon{base + Pt{0, -h * 0.63}, base + Pt{h * 0.18, -h * 0.6}, base + Pt{0, -h * 0.58}},
         Hex("#F5A142"), kFlat);
  for (double dx : {-0.06, 0.06}) p.Fill(Circle(base + Pt{dx * h, -h * 0.68}, h * 0.018), kInk);
}

// The legs reach 0.3 w up and the seat board spans 0.24 w to 0.32 w, so the board covers their
// upper ends.
void Bench(const Painter& p, Pt base, double w, Rgb color) {
  for (double dx : {-0.38, 0.38})
    p.Draw(RoundRect(base.x + dx * w - 6, base.y - w * 0.3, 12, w * 0.3, 4), Darker(color, 0.3), kFlat);
  p.Draw(RoundRect(base.x - w / 2, base.y - w * 0.32, w, w * 0.08, 6), color, kFlat);
  p.Draw(RoundRect(base.x - w / 2, base.y - w * 0.52, w, w * 0.08, 6), color, kFlat);
}

// The globe is centred on the top of the post, which makes the lamp 1.09 h tall before its
// outline. It borrows the post's colour for that outline.
void Lamp(const Painter& p, Pt base, double h, Rgb color) {
  p.Draw(RoundRect(base.x - h * 0.03, base.y - h, h * 0.06, h, 4), color, kFlat);
  p.Draw(Circle(base + Pt{0, -h}, h * 0.09), Hex("#FFF0A0"), {.highlight = false, .outline = color});
}

void Umbrella(const Painter& p, Pt base, double h, Rgb a, Rgb b) {
  p.OutlinedLine({base, base + Pt{0, -h * 0.85}}, Rgb{1, 1, 1}, h * 0.03);
  const Pt top = base + Pt{0, -h * 0.85};
  const double r = h * 0.45;
  for (int i = 0; i < 4; ++i) {
    // Angles from pi to two pi give the upper half of the circle, because y grows downwards. Four
    // equal slices share their edges, and the factor 0.7 below flattens the canopy.
    const double a0 = M_PI + M_PI * i / 4, a1 = M_PI + M_PI * (i + 1) / 4;
    Polygon seg{top + Pt{0, -h * 0.02}};
    for (int k = 0; k <= 8; ++k) {
      const double t = a0 + (a1 - a0) * k / 8;
      seg.push_back(top + Pt{r * std::cos(t), r * 0.7 * std::sin(t)} + Pt{0, h * 0.05});
    }
    // Colours alternate from the left, beginning with b.
    p.Draw(seg, i % 2 ? a : b, kNoShine);
  }
}

void Cake(const Painter& p, Pt base, double w, Rgb cream, Rgb berry) {
  p.Draw(RoundRect(base.x - w / 2, base.y - w * 0.5, w, w * 0.5, w * 0.06), Hex("#F3C89A"));
  // The cream is 4 wider than the cake on both sides and reaches below its top edge, hiding the
  // join.
  p.Draw(RoundRect(base.x - w / 2 - 4, base.y - w * 0.56, w + 8, w * 0.16, w * 0.08), cream, kNoShine);
  // With its centre at 0.66 w and radius 0.09 w, the berry ends at 0.57 w, just above the cream's
  // top at 0.56 w.
  p.Draw(Circle(base + Pt{0, -w * 0.66}, w * 0.09), berry, kFlat);
}

void Cupcake(const Painter& p, Pt base, double w, Rgb cup, Rgb cream) {
  p.Draw(Polygon{base + Pt{-w * 0.4, -w * 0.5}, base + Pt{w * 0.4, -w * 0.5}, base + Pt{w * 0.3, 0},
                 base + Pt{-w * 0.3, 0}},
         cup);
  // Ellipse and ball form one Shape, so the cream gets a single outline. Its lower edge, at 0.35
  // w, hangs over the cup's rim at 0.5 w.
  Shape top;
  top.Add(Ellipse(base + Pt{0, -w * 0.55}, w * 0.46, w * 0.2));
  top.Add(Circle(base + Pt{0, -w * 0.75}, w * 0.26));
  p.Draw(top, cream, kNoShine);
  p.Draw(Circle(base + Pt{0, -w * 1.02}, w * 0.08), Hex("#F0566A"), kFlat);
}

void Bread(const Painter& p, Pt c, double w, Rgb crust) {
  p.Draw(Ellipse(c, w * 0.5, w * 0.26), crust);
  for (double dx : {-0.2, 0.0, 0.2})
    p.Line({c + Pt{dx * w - w * 0.05, -w * 0.12}, c + Pt{dx * w + w * 0.05, w * 0.06}}, Darker(crust, 0.25),
           w * 0.03);
}

void Book(const Painter& p, Pt base, double w, double h, Rgb cover) {
  p.Draw(RoundRect(base.x - w / 2, base.y - h, w, h, w * 0.12), cover, kFlat);
  // The line lies 0.2 w in from the left edge to suggest a spine, and stops 4 short of both ends
  // of the cover.
  p.Line({base + Pt{-w / 2 + w * 0.2, -h + 4}, base + Pt{-w / 2 + w * 0.2, -4}}, Lighter(cover, 0.5),
         w * 0.08);
}

void Ball(const Painter& p, Pt c, double r, Rgb a, Rgb b) {
  p.Draw(Circle(c, r), a, kNoShine);
  cairo_t* cr = p.Cr();
  cairo_save(cr);
  // AddPath appends to the current path, which Draw has just left empty, so the clip is exactly
  // the circle. It trims the stripe, whose half height of 1.1 r would stick out.
  p.AddPath(Shape(Circle(c, r)));
  cairo_clip(cr);
  p.Fill(Ellipse(c, r * 0.42, r * 1.1), b);
  p.Fill(Circle(c + Pt{-r * 0.45, -r * 0.45}, r * 0.16), Rgb{1, 1, 1}, 0.7);
  cairo_restore(cr);
  // Drawn after the clip is lifted, so the line shows at full width and covers the stripe's cut
  // ends.
  p.Line(Circle(c, r), OutlineOf(a), 4, true);
}

// Ears and body come before the head, which hides the lower part of the ears and the top of the
// body.
void Teddy(const Painter& p, Pt c, double s, Rgb fur) {
  for (double dx : {-0.3, 0.3}) p.Draw(Circle(c + Pt{dx * s, -s * 0.62}, s * 0.14), fur);
  p.Draw(Ellipse(c + Pt{0, s * 0.1}, s * 0.36, s * 0.38), fur);
  p.Draw(Circle(c + Pt{0, -s * 0.4}, s * 0.3), fur);
  p.Fill(Ellipse(c + Pt{0, -s * 0.32}, s * 0.12, s * 0.09), Lighter(fur, 0.4));
  for (double dx : {-0.11, 0.11}) p.Fill(Circle(c + Pt{dx * s, -s * 0.46}, s * 0.035), kInk);
}

void Pot(const Painter& p, Pt base, double w, Rgb pot, Rgb plant) {
  // Five leaves fan out from the middle, 0.35 radians more tilt for each step. The pot comes later
  // and covers the lower ends that reach below its rim.
  for (int i = -2; i <= 2; ++i)
    p.Draw(EllipseRotated(base + Pt{i * w * 0.12, -w * 0.85}, w * 0.1, w * 0.32, i * 0.35), plant, kFlat);
  p.Draw(Polygon{base + Pt{-w * 0.4, -w * 0.55}, base + Pt{w * 0.4, -w * 0.55}, base + Pt{w * 0.3, 0},
                 base + Pt{-w * 0.3, 0}},
         pot);
}

void Cup(const Painter& p, Pt base, double w, Rgb color) {
  // The handle is a closed ring, which OutlinedLine cannot draw, so the dark and light passes are
  // made by hand. The cup painted afterwards hides the ring's left part.
  p.Line(Circle(base + Pt{w * 0.42, -w * 0.35}, w * 0.16), OutlineOf(color), w * 0.12, true);
  p.Line(Circle(base + Pt{w * 0.42, -w * 0.35}, w * 0.16), color, w * 0.07, true);
  p.Draw(RoundRect(base.x - w * 0.4, base.y - w * 0.7, w * 0.8, w * 0.7, w * 0.16), color);
}

void Butterfly(const Painter& p, Pt c, double s, Rgb color) {
  // The sign mirrors the wings, with the lower pair tilted against the upper; the body goes on
  // last to cover where they meet.
  for (double d : {-1.0, 1.0}) {
    p.Draw(EllipseRotated(c + Pt{d * s * 0.28, -s * 0.14}, s * 0.26, s * 0.18, d * 0.6), color, kFlat);
    p.Draw(EllipseRotated(c + Pt{d * s * 0.22, s * 0.16}, s * 0.17, s * 0.13, -d * 0.6), Lighter(color, 0.3),
           kFlat);
  }
  p.Draw(Ellipse(c, s * 0.06, s * 0.26), kInk, kFlat);
}

// Faces right, with beak and eye on the positive x side; there is no parameter to turn it.
void Bird(const Painter& p, Pt c, double s, Rgb color) {
  p.Draw(Ellipse(c, s * 0.45, s * 0.36), color, kNoShine);
  p.Draw(EllipseRotated(c + Pt{-s * 0.1, s * 0.02}, s * 0.22, s * 0.13, -0.4), Darker(color, 0.08), kFlat);
  p.Draw(Polygon{c + Pt{s * 0.42, -s * 0.05}, c + Pt{s * 0.62, s * 0.02}, c + Pt{s * 0.42, s * 0.1}},
         Hex("#F5A142"), kFlat);
  p.Fill(Circle(c + Pt{s * 0.22, -s * 0.12}, s * 0.06), kInk);
}

void Kite(const Painter& p, Pt c, double s, Rgb a, Rgb b) {
  p.Line({c + Pt{0, s * 0.5}, c + Pt{s * 0.2, s * 0.9}, c + Pt{-s * 0.1, s * 1.3}}, kInk, 3, false, 0.6);
  p.Draw(Polygon{c + Pt{0, -s * 0.5}, c + Pt{s * 0.35, 0}, c + Pt{0, s * 0.5}, c + Pt{-s * 0.35, 0}}, a,
         kNoShine);
  // A second colour laid over the upper right quarter of the diamond; its corners match those of
  // the shape beneath.
  p.Draw(Polygon{c + Pt{0, -s * 0.5}, c + Pt{s * 0.35, 0}, c}, b, kFlat);
}

void Duck(const Painter& p, Pt c, double s, Rgb color) {
  // The body is drawn before the head so that the head overlaps it. Its centre is 0.15 s below c,
  // with the head up and to the right.
  p.Draw(Ellipse(c + Pt{0, s * 0.15}, s * 0.5, s * 0.3), color, kNoShine);
  p.Draw(Circle(c + Pt{s * 0.3, -s * 0.22}, s * 0.22), color, kNoShine);
  p.Draw(Ellipse(c + Pt{s * 0.56, -s * 0.18}, s * 0.14, s * 0.07), Hex("#F5A142"), kFlat);
  p.Fill(Circle(c + Pt{s * 0.36, -s * 0.28}, s * 0.04), kInk);
}

void Apple(const Painter& p, Pt c, double r, Rgb color) {
  p.Draw(Circle(c, r), color, kNoShine);
  p.Line({c + Pt{0, -r * 0.8}, c + Pt{r * 0.1, -r * 1.3}}, Hex("#8A5A3E"), r * 0.14);
  p.Draw(EllipseRotated(c + Pt{r * 0.35, -r * 1.1}, r * 0.3, r * 0.14, -0.4), Hex("#7CCB6A"), kFlat);
}

void Clock(const Painter& p, Pt c, double r, Rgb rim) {
  // The rim is the outline itself: at unit 1 it is 7 * 1.8 = 12.6 wide, of which 6.3 shows outside
  // the face.
  p.Draw(Circle(c, r), Rgb{1, 1, 1},
         {.shadow = false, .highlight = false, .outline = rim, .outlineScale = 1.8});
  p.Line({c, c + Pt{0, -r * 0.6}}, kInk, r * 0.1);
  // The longer hand points up and the shorter one right, so the clock reads three.
  p.Line({c, c + Pt{r * 0.45, 0}}, kInk, r * 0.1);
}

void Picture(const Painter& p, Pt c, double w, double h, Rgb frame) {
  p.Draw(RoundRect(c.x - w / 2, c.y - h / 2, w, h, 8), frame, kFlat);
  p.Draw(RoundRect(c.x - w / 2 + w * 0.1, c.y - h / 2 + w * 0.1, w * 0.8, h - w * 0.2, 4), Hex("#BFE6FA"),
         kFlat);
  // The hill's lower corners match those of the inner picture, 0.1 w in from the frame's edges, so
  // it stands on the picture's bottom edge.
  p.Draw(Polygon{c + Pt{-w * 0.4, h / 2 - w * 0.1}, c + Pt{-w * 0.1, -h * 0.05}, c + Pt{w * 0.1, h * 0.15},
                 c + Pt{w * 0.4, h / 2 - w * 0.1}},
         Hex("#7CCB7A"), kFlat);
}

void Rug(const Painter& p, Pt c, double rx, double ry, Rgb a, Rgb b) {
  p.Draw(Ellipse(c, rx, ry), a, kFlat);
  // The ring has the same thickness all round, 0.12 of ry, even though the rug is an ellipse.
  p.Line(Ellipse(c, rx * 0.75, ry * 0.7), b, ry * 0.12, true);
}

void Block(const Painter& p, Pt base, double s, Rgb color, const char* letter) {
  p.Draw(RoundRect(base.x - s / 2, base.y - s, s, s, s * 0.14), color, kNoShine);
  // Text centres the inked box, so the letter sits in the middle of the face whatever its shape.
  // The pointer becomes a std::string and must not be null.
  p.Text(letter, base + Pt{0, -s / 2}, s * 0.6, Rgb{1, 1, 1});
}

}  // namespace artgen::scenery
