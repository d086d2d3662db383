// Hair: a back part (drawn, then cut away wherever the body and face are, so it seems
// to fall behind them), a front cap with its fringe and side locks, and extras such as
// ponytails, pigtails, buns and braids.
#include <cmath>

#include "tools/artgen/ItemPainters.hpp"
#include "tools/artgen/Wear.hpp"

namespace artgen {

using namespace body;

namespace {

constexpr Pt kCapCentre{320, 292};
constexpr double kCapRx = 176, kCapRy = 178;

Pt Cap(double angle) {
  return {kCapCentre.x + kCapRx * std::cos(angle), kCapCentre.y + kCapRy * std::sin(angle)};
}

double FaceHalf(double y) {
  const double d = (y - kHeadCentre.y) / kHeadRy;
  return d >= 1 ? 0 : kHeadRx * std::sqrt(1 - d * d);
}

double SideLength(const std::string& back) {
  if (back == "none") return 330;
  if (back == "bob") return 445;
  if (back == "curly" || back == "afro") return 400;
  return 462;
}

// The fringe edge from the right temple to the left temple.
void AppendFringe(Polygon& poly, const std::string& fringe) {
  const Pt right{kCx + 148, 262}, left{kCx - 148, 262};
  if (fringe == "side") {
    AppendBezier(poly, right, {kCx + 130, 200}, {kCx + 40, 190}, {kCx - 30, 218});
    AppendBezier(poly, poly.back(), {kCx - 90, 240}, {kCx - 130, 262}, {kCx - 150, 300});
  } else if (fringe == "middle") {
    AppendBezier(poly, {kCx + 150, 300}, {kCx + 120, 220}, {kCx + 40, 200}, {kCx + 6, 168});
    poly.push_back({kCx - 6, 168});
    AppendBezier(poly, poly.back(), {kCx - 40, 200}, {kCx - 120, 220}, {kCx - 150, 300});
  } else if (fringe == "none") {
    AppendBezier(poly, {kCx + 152, 290}, {kCx + 140, 200}, {kCx + 60, 170}, {kCx, 170});
    AppendBezier(poly, poly.back(), {kCx - 60, 170}, {kCx - 140, 200}, {kCx - 152, 290});
  } else {  // straight or wispy: bumps across the forehead
    const int n = fringe == "wispy" ? 9 : 5;
    const double y = 236;
    poly.push_back(right);
    AppendQuad(poly, right, {kCx + 140, y - 4}, {kCx + 120, y}, 6);
    for (int i = 0; i < n; ++i) {
      const double x0 = kCx + 120 - 240.0 * i / n, x1 = kCx + 120 - 240.0 * (i + 1) / n;
      if (fringe == "wispy") {
        poly.push_back({(x0 + x1) / 2, y + 22});
        poly.push_back({x1, y - 2});
      } else {
        AppendQuad(poly, {x0, y}, {(x0 + x1) / 2, y + 26}, {x1, y}, 8);
      }
    }
    AppendQuad(poly, poly.back(), {kCx - 140, y - 4}, left, 6);
  }
}

Polygon FrontHair(const std::string& fringe, const std::string& back) {
  const double side = SideLength(back);
  Polygon p;
  // Left lock, outside edge, then over the top of the head.
  p.push_back({kCx - 128, side});
  AppendQuad(p, p.back(), {kCx - 160, side + 16}, {kCx - 180, side - 6}, 6);
  for (int i = 0; i <= 40; ++i) p.push_back(Cap(M_PI - 0.02 + (M_PI + 0.04) * i / 40.0));
  p.push_back({kCx + 180, side - 6});
  AppendQuad(p, p.back(), {kCx + 160, side + 16}, {kCx + 128, side}, 6);
  // Right lock inside edge up along the face to the temple.
  for (double y = side - 10; y > 300; y -= 10) p.push_back({kCx + std::max(118.0, FaceHalf(y) - 16), y});
  AppendFringe(p, fringe);
  for (double y = 300; y < side - 10; y += 10) p.push_back({kCx - std::max(118.0, FaceHalf(y) - 16), y});
  return p;
}

Shape BackHair(const std::string& back) {
  Shape s;
  auto hang = [&](double bottom, double width) {
    Polygon left{{kCx, 118},
                 Cap(M_PI * 1.25),
                 {kCx - 186, 300},
                 {kCx - width, 420},
                 {kCx - width + 4, bottom - 40},
                 {kCx - width + 30, bottom},
                 {kCx - 60, bottom + 10},
                 {kCx, bottom}};
    return SmoothClosed(Symmetric(left), 6);
  };
  if (back == "bob")
    s.Add(hang(478, 192));
  else if (back == "shoulder")
    s.Add(hang(575, 198));
  else if (back == "long")
    s.Add(hang(760, 196));
  else if (back == "waist")
    s.Add(hang(870, 194));
  else if (back == "curly" || back == "afro") {
    const double rx = back == "afro" ? 214 : 190, ry = back == "afro" ? 196 : 205;
    const Pt c{kCx, back == "afro" ? 262.0 : 330.0};
    for (int i = 0; i < 16; ++i) {
      const double a = 2 * M_PI * i / 16;
      s.Add(Circle({c.x + rx * std::cos(a), c.y + ry * std::sin(a)}, back == "afro" ? 66 : 58));
    }
    s.Add(Ellipse(c, rx, ry));
  }
  return s;
}

void Tie(const Painter& p, Pt c, Rgb color, double angle = 0) {
  p.Draw(EllipseRotated(c, 20, 13, angle), color, {.shadow = false, .highlight = false});
}

}  // namespace

void PaintHair(const Painter& p, const ItemSpec& it) {
  const Rgb hair = it.colors.base;
  const Rgb back = Darker(hair, 0.12);
  const Rgb tie = it.colors.accent;
  const std::string backStyle = it.Str("back", "shoulder");
  const std::string fringe = it.Str("fringe", "straight");
  const std::string extra = it.Str("extra", "none");
  const Look look{.shadow = true, .highlight = false};

  // Behind the head and body.
  Shape behind = BackHair(backStyle);
  if (extra == "ponytail")
    behind.Add(SmoothClosed({{kCx + 120, 170},
                             {kCx + 210, 170},
                             {kCx + 250, 300},
                             {kCx + 236, 470},
                             {kCx + 200, 520},
                             {kCx + 196, 380},
                             {kCx + 150, 250}},
                            8));
  if (extra == "pigtails")
    for (Side s : kSides)
      behind.Add(
          SmoothClosed({Mirror({kCx - 150, 262}, s), Mirror({kCx - 212, 290}, s), Mirror({kCx - 250, 420}, s),
                        Mirror({kCx - 236, 560}, s), Mirror({kCx - 200, 600}, s), Mirror({kCx - 196, 470}, s),
                        Mirror({kCx - 166, 350}, s)},
                       8));
  if (extra == "braids")
    for (Side s : kSides)
      for (int i = 0; i < 6; ++i)
        behind.Add(Ellipse(Mirror({kCx - 184 - i * 3.0, 420 + i * 52.0}, s), 30 - i, 32));
  if (extra == "topbun") behind.Add(Circle({kCx, 112}, 70));
  if (!behind.Empty()) {
    p.Draw(behind, back, look);
    if (extra == "braids")
      for (Side s : kSides)
        for (int i = 0; i < 6; ++i) {
          const Pt c = Mirror({kCx - 184 - i * 3.0, 420 + i * 52.0}, s);
          p.Line({c + Pt{-18, -10}, c + Pt{0, 6}, c + Pt{18, -10}}, OutlineOf(back), 4, false, 0.7);
        }
    Shape body = BodyShape();
    body.Add(HeadShape());
    p.Erase(body, p.OutlineWidth() / 2 + 0.5);
    if (extra == "braids")
      for (Side s : kSides) Tie(p, Mirror({kCx - 200, 730}, s), tie);
  }

  // Front: the cap with fringe and side locks.
  const Polygon front = FrontHair(fringe, backStyle);
  if (extra == "buns")
    for (Side s : kSides) p.Draw(Circle(Mirror({kCx - 128, 140}, s), 62), hair, look);
  p.Draw(front, hair, look);
  // A few strands and one shine.
  const Rgb strand = OutlineOf(hair);
  const Pt part = fringe == "middle" ? Pt{kCx, 172} : fringe == "side" ? Pt{kCx + 70, 150} : Pt{kCx, 140};
  for (double dx : {-120.0, -60.0, 60.0, 120.0}) {
    Polygon l;
    AppendQuad(l, part + Pt{dx * 0.15, 6}, part + Pt{dx * 0.8, 30}, {kCx + dx * 1.05, 226}, 10);
    p.Line(l, strand, 3.5, false, 0.45);
  }
  Polygon shine;
  for (int i = 0; i <= 12; ++i)
    shine.push_back(kCapCentre +
                    Pt{-150 * std::cos(1.1 + 0.45 * i / 12.0), -150 * std::sin(1.1 + 0.45 * i / 12.0)} +
                    Pt{0, -8});
  p.Line(shine, Rgb{1, 1, 1}, 12, false, 0.35);

  // Tied low on the tail, below the brim of every hat.
  if (extra == "ponytail") Tie(p, {kCx + 226, 300}, tie, 1.2);
  if (extra == "pigtails")
    for (Side s : kSides) Tie(p, Mirror({kCx - 176, 276}, s), tie, s == Side::Left ? 0.6 : -0.6);
  if (extra == "buns")
    for (Side s : kSides) p.Fill(Circle(Mirror({kCx - 140, 128}, s), 16), Rgb{1, 1, 1}, 0.3);
  if (extra == "topbun") Tie(p, {kCx, 150}, tie);
  // A heart clip low on the right side lock, beside the temple: below every hat's brim and
  // headband (so nothing pokes out from under a hat), and no second bow beside a bow band.
  if (extra == "clip") {
    const Pt at{kCx + 178, 400};
    p.Draw(Heart(at, 26), tie, {.shadow = false});
    p.Fill(Circle(at + Pt{-6, -6}, 4), Rgb{1, 1, 1}, 0.6);
  }
}

}  // namespace artgen
