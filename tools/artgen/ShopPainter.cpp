/*
 * Paints two kinds of map sprite by stacking shapes from back to front, so the order of the draw
 * calls decides what hides what. A shop picks its row of colours and its decorations by the same
 * index, and its building colours pass through one tone function that either keeps or greys them.
 * When locked, shutters and a padlock go on last, over the finished front. The walking figure
 * takes a skin colour and a flag that switches hair, dress and bow together.
 */
#include "tools/artgen/ShopPainter.hpp"

#include <cmath>
#include <functional>

#include "tools/artgen/Scenery.hpp"
#include "tools/artgen/UiIcons.hpp"
#include "tools/artgen/Wear.hpp"

namespace artgen {

namespace {

using Tone = std::function<Rgb(Rgb)>;
// For parts that lie on a bigger shape or touch their neighbours, where a shadow or highlight of
// their own would show up as a seam.
const Look kFlat{.shadow = false, .highlight = false};

struct ShopStyle {
  const char* wall;
  const char* roof;
  const char* awning;
  const char* sign;
};
// The row number is the shop index, so the order must agree with the cases in Decor and with the
// index == 2 text size in PaintShop. The index must be 0 to 3.
const ShopStyle kStyles[4] = {{"#FFD6E4", "#F06A9E", "#FF9DC4", "Boutique"},
                              {"#E6DAFB", "#8A6CE0", "#C3A6EC", "Salon"},
                              {"#D4F3E3", "#2FA57E", "#8FDDBD", "Accessories"},
                              {"#D8ECFB", "#3C8FD9", "#9CCBF2", "Photo"}};

// Six stripes hang from y. For w = 96 each is 16 wide, and the right edge of one is computed like
// the left edge of the next, so no gap opens. The curve's control point is at y + 52, but the
// curve itself reaches down only to y + 41. Even stripes take b, so the row starts with b and ends
// with a.
void Awning(const Painter& p, double x, double y, double w, Rgb a, Rgb b) {
  const int n = 6;
  for (int i = 0; i < n; ++i) {
    const double x0 = x + w * i / n, x1 = x + w * (i + 1) / n;
    Polygon seg{{x0, y}, {x1, y}, {x1, y + 30}};
    AppendQuad(seg, {x1, y + 30}, {(x0 + x1) / 2, y + 52}, {x0, y + 30}, 8);
    p.Draw(seg, i % 2 ? a : b, kFlat);
  }
}

// What each shop shows in its windows and on its roof.
void Decor(const Painter& p, int index, const Tone& t) {
  // Heights here are 34 less than where they land, because PaintShop shifts the drawing first: a
  // dress hem at 262 ends at 296, inside the window that spans 232 to 312. Pass new colours
  // through t, or they stay bright in a locked shop.
  switch (index) {
    case 0:  // dresses in the windows, a hanger on the sign
      for (double x : {100.0, 300.0}) {
        p.Draw(Polygon{{x - 14, 214}, {x + 14, 214}, {x + 30, 262}, {x - 30, 262}},
               t(Hex(x < 200 ? "#FF8FB8" : "#8FC8F5")), kFlat);
        p.Line({{x, 204}, {x, 214}}, t(Hex("#8A93A8")), 4);
      }
      break;
    case 1: {  // a big hat on the roof and a comb in the window
      p.Draw(Ellipse({200, 56}, 110, 22), t(Hex("#F6D37A")));
      Polygon crown;
      // Angles from pi to 2 pi give a negative sine, which is upwards here, so the 21 points form
      // the top half of an ellipse from (138, 56) over (200, 0) to (262, 56).
      for (int i = 0; i <= 20; ++i)
        crown.push_back(
            {200 + 62 * std::cos(M_PI + M_PI * i / 20), 56 + 56 * std::sin(M_PI + M_PI * i / 20)});
      p.Draw(crown, t(Hex("#F6D37A")));
      p.Draw(RoundRect(138, 38, 124, 16, 6), t(Hex("#FF7FAE")), kFlat);
      p.Draw(RoundRect(70, 212, 60, 16, 6), t(Hex("#F28CB0")), kFlat);
      // The teeth start at 226, two units above the lower edge of the comb's back at 228, so they
      // join it.
      for (int i = 0; i < 6; ++i) p.Draw(RoundRect(72 + i * 10.0, 226, 5, 26, 2), t(Hex("#F28CB0")), kFlat);
      scenery::Flower(p, {300, 262}, 46, t(Hex("#FF9DC4")));
      break;
    }
    case 2:  // a bow on the roof, a bag and glasses in the windows
      wear::Bow(p, {200, 56}, 44, t(Hex("#FF7FAE")));
      p.Draw(RoundRect(74, 222, 52, 40, 10), t(Hex("#FF9B6A")), kFlat);
      // The rims are 28 apart with radius 12, which leaves 4 between the circles; the stroke of 6
      // closes that gap, so no bridge is drawn.
      for (double x : {286.0, 314.0}) p.Line(Circle({x, 238}, 12), t(Hex("#5A6FA8")), 6, true);
      break;
    case 3: {  // camera sign and the pet corner: a dog house with a paw
      p.Draw(RoundRect(150, 6, 100, 70, 14), t(Hex("#6C6478")));
      p.Draw(Circle({200, 42}, 24), t(Hex("#BFE6FA")),
             {.shadow = false, .highlight = false, .outline = t(Hex("#4A4458"))});
      p.Draw(RoundRect(170, -4, 30, 14, 4), t(Hex("#6C6478")), kFlat);
      p.Draw(Polygon{{318, 266}, {360, 228}, {398, 266}}, t(Hex("#E4527F")));
      p.Draw(RoundRect(324, 264, 68, 70, 6), t(Hex("#F3C89A")));
      p.Draw(RoundRect(344, 288, 28, 46, 14), t(Hex("#8A5A3E")), kFlat);
      for (Pt d : {Pt{-8, -6}, Pt{8, -6}, Pt{-12, 4}, Pt{12, 4}})
        p.Fill(Circle(Pt{92, 236} + d, 5), t(Hex("#8A5A3E")));
      p.Fill(Ellipse({92, 250}, 10, 8), t(Hex("#8A5A3E")));
      break;
    }
  }
}

}  // namespace

void PaintShop(const Painter& p, int index, bool locked) {
  // Both branches are wrapped in Tone because two different lambdas have no common type for the
  // conditional. The locked tone drops the hue, lifts blue by 4 percent and blends in a pale grey.
  const Tone tone = locked ? Tone([](Rgb c) {
    return Mix(Rgb{Luma(c), Luma(c), Luma(c) * 1.04}, Hex("#B8B8C8"), 0.35);
  })
                           : Tone([](Rgb c) { return c; });
  const ShopStyle& s = kStyles[index];
  p.Fill(Ellipse({200, 380}, 180, 16), Hex("#6E9A5A"), 0.35);
  // Roof and wall.
  p.Draw(Polygon{{30, 160}, {200, 96}, {370, 160}}, tone(Hex(s.roof)));
  p.Draw(RoundRect(50, 150, 300, 228, 14), tone(Hex(s.wall)));
  // The eaves run from 140 to 164 and hide the joint where the roof's base at 160 overlaps the
  // wall's top at 150.
  p.Draw(RoundRect(30, 140, 340, 24, 10), tone(Hex(s.roof)), kFlat);
  // Sign board with the shop's name.
  p.Draw(RoundRect(110, 150, 180, 42, 14), tone(Rgb{1, 1, 1}), kFlat);
  // "Accessories" is the longest name, so it gets the smaller size to fit the 180-wide board.
  p.Text(s.sign, {200, 172}, index == 2 ? 24 : 30, tone(Darker(Hex(s.roof), 0.2)));
  // Windows, awnings, door.
  for (double x : {100.0, 300.0})
    scenery::Window(p, {x, 272}, 90, 80, tone(Rgb{1, 1, 1}), tone(Hex("#BFE6FA")));
  // The save and restore keep the shift of 34 to Decor alone; without the restore, the awnings,
  // door and pots would sink too.
  cairo_save(p.Cr());
  cairo_translate(p.Cr(), 0, 34);
  Decor(p, index, tone);
  cairo_restore(p.Cr());
  Awning(p, 52, 194, 96, tone(Rgb{1, 1, 1}), tone(Hex(s.awning)));
  Awning(p, 252, 194, 96, tone(Rgb{1, 1, 1}), tone(Hex(s.awning)));
  p.Draw(RoundRect(164, 272, 72, 106, 34), tone(Hex("#B8744E")), kFlat);
  p.Fill(Circle({222, 330}, 5), tone(Hex("#F6D37A")));
  for (double x : {76.0, 324.0}) scenery::Pot(p, {x, 378}, 44, tone(Hex("#F2A93B")), tone(Hex("#7CCB6A")));
  // Drawn last to cover the displays and the door. These colours skip tone, so the padlock stays
  // bright yellow on the greyed shop. Window slats run from 240 to 310 and door slats from 286 to
  // 370, which keeps them inside their shutters.
  if (locked) {
    const Rgb shutter = Hex("#9D9BAD");
    for (double x : {100.0, 300.0}) {
      p.Draw(RoundRect(x - 48, 228, 96, 88, 8), shutter, kFlat);
      for (double y = 240; y < 314; y += 14) p.Line({{x - 44, y}, {x + 44, y}}, Darker(shutter, 0.25), 3);
    }
    p.Draw(RoundRect(160, 268, 80, 110, 30), shutter, kFlat);
    for (double y = 286; y < 376; y += 14) p.Line({{164, y}, {236, y}}, Darker(shutter, 0.25), 3);
    PaintPadlock(p, {200, 300}, 110, Hex("#FFC23F"));
  }
}

void PaintMapFigure(const Painter& p, Rgb skin, bool dark) {
  const Rgb hair = dark ? Hex("#4E3A40") : Hex("#E3AE5E");
  const Rgb dress = dark ? Hex("#FFC23F") : Hex("#FF8FB8");
  p.Fill(Ellipse({80, 232}, 44, 8), Hex("#4A6A3A"), 0.3);
  for (double x : {64.0, 96.0}) {
    p.Draw(RoundRect(x - 9, 170, 18, 56, 8), skin);
    p.Draw(Ellipse({x, 228}, 14, 8), Hex("#E4527F"), kFlat);
  }
  for (double s : {-1.0, 1.0}) p.Draw(Capsule({80 + s * 26, 118}, 9, {80 + s * 44, 166}, 8), skin);
  // Comes after the legs and arms so that it hides their upper ends: the legs start at 170 and the
  // hem is at 186.
  p.Draw(Polygon{{60, 108}, {100, 108}, {126, 186}, {34, 186}}, dress);
  p.Draw(Ellipse({80, 40}, 58, 52), hair);  // hair behind the face
  p.Draw(Circle({80, 70}, 46), skin);
  // The first two curves trace the top of the hair and the last two come back across the forehead
  // to (34, 60), so the outline closes where it began.
  Polygon fringe{{34, 60}};
  AppendQuad(fringe, {34, 60}, {44, 14}, {80, 16}, 8);
  AppendQuad(fringe, fringe.back(), {118, 14}, {126, 60}, 8);
  AppendQuad(fringe, fringe.back(), {100, 40}, {80, 46}, 8);
  AppendQuad(fringe, fringe.back(), {56, 40}, {34, 60}, 8);
  p.Draw(fringe, hair, kFlat);
  for (double x : {64.0, 96.0}) {
    p.Fill(Ellipse({x, 74}, 7, 9), Hex("#4A2E3A"));
    p.Fill(Circle({x - 2, 71}, 2.5), Rgb{1, 1, 1});
  }
  p.Line({{72, 92}, {80, 97}, {88, 92}}, Hex("#B8485E"), 3);
  wear::Bow(p, {118, 30}, 14, dark ? Hex("#7FC3F0") : Hex("#FFD35C"));
}

}  // namespace artgen
