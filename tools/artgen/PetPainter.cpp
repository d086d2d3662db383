// Pets sitting beside the doll's right foot: one sitting body, heads by kind.
#include <cmath>

#include "tools/artgen/ItemPainters.hpp"
#include "tools/artgen/Wear.hpp"

namespace artgen {

using namespace body;

namespace {

const Rgb kInk = Hex("#4A2E3A");

// The eyes sit spread to either side of the given point. The white glint is not mirrored: it lies
// up and to the left in both eyes, as if lit from one side.
void Eyes(const Painter& p, Pt head, double spread, double r) {
  for (double s : {-1.0, 1.0}) {
    const Pt e = head + Pt{s * spread, 0};
    p.Fill(Ellipse(e, r, r * 1.15), kInk);
    p.Fill(Circle(e + Pt{-r * 0.35, -r * 0.4}, r * 0.38), Rgb{1, 1, 1});
  }
}

// Joins two sagging curves end to end, each w wide; y grows downwards, so the positive control
// offset of 0.7 w pulls them down.
void Smile(const Painter& p, Pt at, double w) {
  Polygon m{at + Pt{-w, 0}};
  AppendQuad(m, m.back(), at + Pt{-w / 2, w * 0.7}, at);
  AppendQuad(m, at, at + Pt{w / 2, w * 0.7}, at + Pt{w, 0});
  p.Line(m, kInk, 4);
}

void Blush(const Painter& p, Pt head, double spread, double y) {
  for (double s : {-1.0, 1.0}) p.Fill(Ellipse(head + Pt{s * spread, y}, 11, 7), Hex("#FF8FA8"), 0.55);
}

}  // namespace

// Paints back to front, so the order of the blocks decides what hides what: tails and ears, body
// and feet, head and face, then collar and bow. A kind that no test matches still gets the plain
// body, head, face and collar.
void PaintPet(const Painter& p, const ItemSpec& it) {
  const Colorway& c = it.colors;
  const std::string kind = it.shape;
  const Rgb fur = c.base, belly = c.second, collar = c.accent;
  const Pt seat{522, kGroundY - 62};  // body centre
  // The head centre is 108 above the seat. With radius 60 its lower edge is 110 above the ground,
  // while the body reaches up to 126, so the two overlap by 16.
  const Pt head{522, kGroundY - 170};
  const double hr = 60;

  // Tails and ears that sit behind the body and head.
  if (kind == "cat")
    p.OutlinedLine(SmoothOpen({seat + Pt{50, 40}, seat + Pt{90, 10}, seat + Pt{86, -50}, seat + Pt{70, -70}}),
                   fur, 20);
  // Tails start inside the body ellipse, whose later fill hides their root.
  if (kind == "dog") p.OutlinedLine({seat + Pt{52, 30}, seat + Pt{84, -20}}, fur, 22);
  if (kind == "fox")
    p.Draw(SmoothClosed({seat + Pt{40, 40}, seat + Pt{96, 20}, seat + Pt{98, -60}, seat + Pt{70, -40},
                         seat + Pt{50, 0}},
                        8),
           fur);
  if (kind == "bunny")
    for (double s : {-1.0, 1.0}) {
      // The ear's centre is 82 above the head centre and its half length 56, so its lower end
      // reaches into the head circle and is covered when the head is drawn. The sign s mirrors
      // both position and tilt.
      p.Draw(EllipseRotated(head + Pt{s * 26, -82}, 18, 56, s * 0.15), fur);
      p.Fill(EllipseRotated(head + Pt{s * 26, -78}, 8, 40, s * 0.15), belly, 0.9);
    }
  if (kind == "cat" || kind == "fox")
    for (double s : {-1.0, 1.0}) {
      // The two base corners lie about on the head's rim or inside it, and the head painted later
      // hides the join.
      p.Draw(Polygon{head + Pt{s * 58, -16}, head + Pt{s * 50, -84}, head + Pt{s * 8, -50}}, fur);
      p.Fill(Polygon{head + Pt{s * 48, -26}, head + Pt{s * 44, -66}, head + Pt{s * 20, -48}}, belly, 0.9);
    }
  if (kind == "panda" || kind == "hamster" || kind == "bear")
    for (double s : {-1.0, 1.0})
      p.Draw(Circle(head + Pt{s * 46, -44}, 22), kind == "panda" ? Hex("#5A5060") : fur);

  // Body and feet.
  if (kind == "chick") {
    // One ellipse serves as both head and body, from 202 to 2 above the ground. The head point
    // lies inside it, so the face can still be placed from there.
    p.Draw(Ellipse(seat + Pt{0, -40}, 74, 100), fur);
    for (double s : {-1.0, 1.0})
      p.Draw(EllipseRotated(seat + Pt{s * 62, -26}, 16, 34, -s * 0.5), Darker(fur, 0.06));
    p.Draw(Polygon{head + Pt{-14, 24}, head + Pt{14, 24}, head + Pt{0, 44}}, Hex("#F5A142"));
    p.Draw(SmoothClosed({head + Pt{-4, -70}, head + Pt{10, -100}, head + Pt{14, -64}}, 6), fur);
    Eyes(p, head + Pt{0, 8}, 26, 8);
    Blush(p, head, 40, 30);
    for (double s : {-1.0, 1.0}) p.Draw(Ellipse(seat + Pt{s * 26, 58}, 20, 8), Hex("#F5A142"));
    // Leaving here skips the shared body, head, collar and bow.
    return;
  }
  // A penguin takes a fixed colour for body and head in place of the item's base colour; its belly
  // still uses the second colour.
  const Rgb bodyFur = kind == "penguin" ? Hex("#5E6690") : fur;
  p.Draw(Ellipse(seat, 66, 64), bodyFur);
  p.Fill(Ellipse(seat + Pt{0, 10}, 40, 44), belly);
  for (double s : {-1.0, 1.0})
    p.Draw(Ellipse(seat + Pt{s * 32, 56}, 24, 14), kind == "penguin" ? Hex("#F5A142")
                                                   : kind == "panda" ? Hex("#5A5060")
                                                                     : fur);

  // Head.
  if (kind == "penguin") {
    p.Draw(Circle(head, hr), bodyFur);
    p.Fill(Ellipse(head + Pt{0, 12}, 44, 38), Rgb{1, 1, 1});
    p.Draw(Polygon{head + Pt{-12, 18}, head + Pt{12, 18}, head + Pt{0, 34}}, Hex("#F5A142"));
    Eyes(p, head + Pt{0, 2}, 20, 7);
    Blush(p, head, 34, 24);
  } else {
    p.Draw(Circle(head, hr), fur);
    if (kind == "dog")
      for (double s : {-1.0, 1.0})
        p.Draw(EllipseRotated(head + Pt{s * 58, 0}, 20, 40, s * -0.3), Darker(fur, 0.2));
    // These patches must come before Eyes, which puts its pupils at the same spread of 22 on top
    // of them.
    if (kind == "panda")
      for (double s : {-1.0, 1.0})
        p.Fill(EllipseRotated(head + Pt{s * 22, 0}, 16, 21, s * 0.4), Hex("#5A5060"));
    if (kind == "fox") p.Fill(Ellipse(head + Pt{0, 24}, 40, 30), belly);
    if (kind == "dog" || kind == "bear" || kind == "hamster")
      p.Fill(Ellipse(head + Pt{0, 22}, 30, 22), belly);
    Eyes(p, head, 22, 8);
    p.Fill(Ellipse(head + Pt{0, 16}, 9, 6), kind == "bunny" || kind == "cat" ? Hex("#F27A98") : kInk);
    Smile(p, head + Pt{-12, 24}, 12);
    Blush(p, head, 38, 22);
    // Whiskers fan out: at the muzzle they are 3.6 apart (14.8 and 18.4 below the head centre), at
    // the tips 12 apart (8 and 20).
    if (kind == "cat")
      for (double s : {-1.0, 1.0})
        for (double dy : {-4.0, 8.0})
          p.Line({head + Pt{s * 30, 16 + dy * 0.3}, head + Pt{s * 62, 12 + dy}}, kInk, 2.5, false, 0.7);
    if (kind == "dog" && it.Flag("tongue")) p.Fill(Ellipse(head + Pt{0, 38}, 8, 10), Hex("#F27A98"));
  }
  // Collar with a tag.
  if (kind != "penguin") {
    // The collar spans 48 to 64 below the head centre, over the head's lower edge at 60, so it is
    // drawn after both head and body.
    p.Draw(RoundRect(head.x - 40, head.y + 48, 80, 16, 8), collar, {.highlight = false});
    p.Draw(Circle({head.x, head.y + 70}, 9), Hex("#F6D37A"), {.shadow = false, .highlight = false});
  }
  // Outside the collar test, so a penguin can wear a bow too, in the accent colour.
  if (it.Flag("bow")) wear::Bow(p, head + Pt{34, -48}, 18, collar, 0.3);
}

}  // namespace artgen
