/*
 * Paints a small pictogram picked by a string key. PaintUiIcon finds the key in a constant table
 * and runs the stored lambda with the caller's Painter and ink. The lambdas work back to front, so
 * where shapes overlap, the order of the calls decides what stays visible. The padlock, coin and
 * gift have painters of their own that take a centre and a size, and table entries reuse them at a
 * fixed size. Coordinates grow to the right and downwards, so a negative y is in the upper half.
 */
#include "tools/artgen/UiIcons.hpp"

#include <cmath>
#include <functional>
#include <map>

namespace artgen {

namespace {

// Leaves every other Look field at its default, so an icon that needs its own outline colour has
// to spell out a whole Look instead.
const Look kFlat{.shadow = false, .highlight = false};

// Multiplying x by -1 mirrors the arrow, so the tip moves from (44, 0) to (-44, 0). It also
// reverses the direction in which the points run round the outline.
Polygon Arrow(double dir) {  // points right for dir = 1
  Polygon a{{-40, -12}, {6, -12}, {6, -34}, {44, 0}, {6, 34}, {6, 12}, {-40, 12}};
  for (auto& q : a) q.x *= dir;
  return a;
}

// Ends at x = 4, which keeps the right half free for what the two sound icons add there: waves or
// a cross.
void Speaker(const Painter& p, Rgb ink) {
  p.Draw(Polygon{{-46, -16}, {-24, -16}, {4, -40}, {4, 40}, {-24, 16}, {-46, 16}}, ink, kFlat);
}

using Icon = std::function<void(const Painter&, Rgb)>;

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Keys must be unique: a map built from a list ignores a repeated key without any
// error.
const std::map<std::string, Icon>& Icons() {
  static const std::map<std::string, Icon> icons{
      {"play",
       [](const Painter& p, Rgb ink) {
         p.Draw(Polygon{{-24, -40}, {44, 0}, {-24, 40}}, ink, kFlat);
       }},
      {"settings",
       [](const Painter& p, Rgb ink) {
         // The hub and its eight teeth go into one Shape and are painted by a single Draw. A tooth
         // of radius 12 centred 46 out spans 34 to 58, so it starts at the hub's edge and stays
         // within the icon's 60 px.
         Shape g(Circle({0, 0}, 34));
         for (int i = 0; i < 8; ++i) {
           const double a = i * M_PI / 4;
           g.Add(Circle({46 * std::cos(a), 46 * std::sin(a)}, 12));
         }
         p.Draw(g, ink, kFlat);
         // A darker disc stands for the hole; the gear is not cut through.
         p.Draw(Circle({0, 0}, 14), Darker(ink, 0.25), kFlat);
       }},
      {"sound_on",
       [](const Painter& p, Rgb ink) {
         Speaker(p, ink);
         // Both waves are arcs about (10, 0) from -0.8 to 0.8 radians. At i = 6 the angle is 0, so
         // they reach furthest right at x = 32 and x = 50.
         for (double r : {22.0, 40.0}) {
           Polygon arc;
           for (int i = 0; i <= 12; ++i)
             arc.push_back({10 + r * std::cos(-0.8 + 1.6 * i / 12), r * std::sin(-0.8 + 1.6 * i / 12)});
           p.OutlinedLine(arc, ink, 8);
         }
       }},
      {"sound_off",
       [](const Painter& p, Rgb ink) {
         Speaker(p, ink);
         p.OutlinedLine({{18, -18}, {48, 18}}, ink, 9);
         p.OutlinedLine({{48, -18}, {18, 18}}, ink, 9);
       }},
      {"gallery",
       [](const Painter& p, Rgb ink) {
         // The rear card sits 12 px right of and 14 px above the front one and must be drawn
         // first, so that only its top and right edges show.
         p.Draw(RoundRect(-34, -44, 80, 64, 10), Darker(ink, 0.15), kFlat);
         p.Draw(RoundRect(-46, -30, 80, 64, 10), ink, kFlat);
         p.Draw(Polygon{{-38, 26}, {-16, -2}, {0, 14}, {12, 4}, {26, 26}}, Hex("#7CCB7A"), kFlat);
         p.Draw(Circle({14, -14}, 8), Hex("#FFD35C"), kFlat);
       }},
      {"back", [](const Painter& p, Rgb ink) { p.Draw(Arrow(-1), ink, kFlat); }},
      {"arrow_left",
       [](const Painter& p, Rgb ink) {
         p.OutlinedLine({{14, -36}, {-20, 0}, {14, 36}}, ink, 18);
       }},
      {"arrow_right",
       [](const Painter& p, Rgb ink) {
         p.OutlinedLine({{-14, -36}, {20, 0}, {-14, 36}}, ink, 18);
       }},
      {"undo",
       [](const Painter& p, Rgb ink) {
         // The arc starts at -162 degrees, near (-20, -1), and sweeps 270 degrees over the top and
         // right side to end near (-1, 37). The arrowhead sits on its start, so changing the start
         // angle means moving the triangle too.
         Polygon arc;
         for (int i = 0; i <= 20; ++i)
           arc.push_back({8 + 30 * std::cos(-M_PI * 0.9 + M_PI * 1.5 * i / 20),
                          8 + 30 * std::sin(-M_PI * 0.9 + M_PI * 1.5 * i / 20)});
         p.OutlinedLine(arc, ink, 12);
         p.Draw(Polygon{{-44, -22}, {-8, -34}, {-26, 2}}, ink, kFlat);
       }},
      {"redo",
       [](const Painter& p, Rgb ink) {
         // The undo icon with every x negated, arrowhead included; a change to one has to be
         // repeated in the other.
         Polygon arc;
         for (int i = 0; i <= 20; ++i)
           arc.push_back({-8 - 30 * std::cos(-M_PI * 0.9 + M_PI * 1.5 * i / 20),
                          8 + 30 * std::sin(-M_PI * 0.9 + M_PI * 1.5 * i / 20)});
         p.OutlinedLine(arc, ink, 12);
         p.Draw(Polygon{{44, -22}, {8, -34}, {26, 2}}, ink, kFlat);
       }},
      {"dress_me_up",
       [](const Painter& p, Rgb ink) {
         p.OutlinedLine({{-36, 40}, {12, -8}}, ink, 12);
         p.Draw(Star({22, -18}, 30, 13, 5), Hex("#FFE27A"),
                {.shadow = false, .highlight = false, .outline = Hex("#E0A93A")});
         for (Pt c : {Pt{-30, -30}, Pt{-8, -44}, Pt{40, 24}}) p.Draw(Star(c, 10, 4, 4), ink, kFlat);
       }},
      {"padlock_closed",
       [](const Painter& p, Rgb ink) {
         PaintPadlock(p, {0, -6}, 110, ink);
       }},
      {"padlock_open",
       [](const Painter& p, Rgb ink) {
         // Repeats the size 110 and the -6 offset of the closed padlock, so the body stays in
         // place when the two icons are swapped. The shackle's arc is centred 0.3 s above the
         // middle instead of 0.1 s, which lifts it by 22 px, and its right end gets no leg.
         const double s = 110;
         Polygon shackle;
         for (int i = 0; i <= 20; ++i)
           shackle.push_back(Pt{s * 0.28 * std::cos(M_PI + M_PI * i / 20),
                                -6 - s * 0.3 + s * 0.32 * std::sin(M_PI + M_PI * i / 20)});
         shackle.insert(shackle.begin(), Pt{-s * 0.28, -6 - s * 0.14});
         p.OutlinedLine(shackle, Hex("#B8BCCB"), s * 0.1);
         p.Draw(RoundRect(-s * 0.4, -6 - s * 0.05, s * 0.8, s * 0.55, s * 0.12), ink);
         p.Draw(Circle(Pt{0, -6 + s * 0.16}, s * 0.08), Darker(ink, 0.45), kFlat);
       }},
      {"find_diff",  // two little pictures told apart through a magnifying glass
       [](const Painter& p, Rgb ink) {
         for (double x : {-48.0, 4.0}) p.Draw(RoundRect(x, -44, 44, 54, 8), ink, kFlat);
         p.Draw(Heart({-26, -18}, 13), Hex("#FF7FAE"), kFlat);
         p.Draw(Star({26, -17}, 14, 6, 5), Hex("#FFC23F"), kFlat);
         // The handle starts about 18 px from the lens centre, inside the radius of 21, so the
         // lens drawn next hides that end.
         p.OutlinedLine({{20, 26}, {42, 46}}, Darker(ink, 0.35), 11);
         p.Draw(Circle({6, 14}, 21), Hex("#BFE6FA"), kFlat);
         p.Line(Circle({6, 14}, 21), Darker(ink, 0.35), 7, true);
       }},
      {"dressing",  // a dress on its hanger: back to the wardrobe
       [](const Painter& p, Rgb ink) {
         p.Draw(Polygon{{-12, -20}, {12, -20}, {18, -2}, {40, 42}, {-40, 42}, {-18, -2}}, Hex("#FF9DC4"),
                kFlat);
         p.Line({{-18, -2}, {18, -2}}, Hex("#F0566A"), 6);
         // The hook runs from (-9, -36) over the top through 234 degrees. The point put in front
         // of it, (0, -26), is the peak of the hanger bar below, which joins the two.
         Polygon hook;
         for (int i = 0; i <= 12; ++i)
           hook.push_back(
               {9 * std::cos(M_PI + M_PI * 1.3 * i / 12), -36 + 9 * std::sin(M_PI + M_PI * 1.3 * i / 12)});
         hook.insert(hook.begin(), Pt{0, -26});
         p.OutlinedLine(hook, ink, 6);
         p.OutlinedLine({{-44, -6}, {0, -26}, {44, -6}}, ink, 7);
       }},
      {"keep_look",  // a dress with a heart on it and a plus: keep what she wears
       [](const Painter& p, Rgb ink) {
         p.Draw(Polygon{{-14, -40}, {10, -40}, {16, -20}, {36, 34}, {-40, 34}, {-20, -20}}, ink, kFlat);
         p.Draw(Heart({-2, 2}, 16), Hex("#FF7FAE"), kFlat);
         // The badge comes after the dress because it covers the lower right corner of it; the
         // plus then goes on top in a fixed colour, whatever the ink.
         p.Draw(Circle({30, 30}, 20), Hex("#7FD3B4"), kFlat);
         p.Line({{30, 18}, {30, 42}}, Rgb{1, 1, 1}, 7);
         p.Line({{18, 30}, {42, 30}}, Rgb{1, 1, 1}, 7);
       }},
      {"my_looks",  // kept looks as a little pile of cards, a heart on the top one
       [](const Painter& p, Rgb ink) {
         p.Draw(RoundRect(-30, -46, 64, 80, 10), Darker(ink, 0.2), kFlat);
         p.Draw(RoundRect(-40, -34, 64, 80, 10), ink, kFlat);
         p.Draw(Polygon{{-14, -20}, {0, -20}, {4, -8}, {14, 30}, {-30, 30}, {-18, -8}}, Hex("#FF9DC4"),
                kFlat);
         p.Draw(Heart({22, -30}, 14), Hex("#FF7FAE"), kFlat);
       }},
      {"take_off_all",
       [](const Painter& p, Rgb ink) {
         p.OutlinedLine({{0, -40}, {0, -26}}, ink, 7);
         // The first point is repeated at the end to close the triangle.
         p.OutlinedLine({{-46, 10}, {0, -26}, {46, 10}, {-46, 10}}, ink, 9);
         p.Draw(Circle({30, 30}, 20), Hex("#F0566A"), kFlat);
         p.Line({{22, 22}, {38, 38}}, Rgb{1, 1, 1}, 6);
         p.Line({{38, 22}, {22, 38}}, Rgb{1, 1, 1}, 6);
       }},
      {"camera",
       [](const Painter& p, Rgb ink) {
         p.Draw(RoundRect(-48, -28, 96, 66, 14), ink, kFlat);
         p.Draw(RoundRect(-20, -40, 40, 16, 6), ink, kFlat);
         p.Draw(Circle({0, 6}, 22), Darker(ink, 0.3), kFlat);
         p.Draw(Circle({0, 6}, 12), Hex("#BFE6FA"), kFlat);
       }},
      {"to_map",
       [](const Painter& p, Rgb ink) {
         p.Draw(
             Polygon{{-46, -30}, {-16, -40}, {16, -30}, {46, -40}, {46, 30}, {16, 40}, {-16, 30}, {-46, 40}},
             ink, kFlat);
         // The folds join the corners of the zigzag outline at x = -16 and x = 16, so they must
         // move together with those points.
         p.Line({{-16, -40}, {-16, 30}}, Darker(ink, 0.2), 4);
         p.Line({{16, -30}, {16, 40}}, Darker(ink, 0.2), 4);
         p.Draw(Heart({0, -4}, 18), Hex("#F0566A"), kFlat);
       }},
      {"share",
       [](const Painter& p, Rgb ink) {
         // The links run between the circle centres and are drawn first, so the circles cover
         // their ends.
         p.OutlinedLine({{-26, 0}, {24, -28}}, ink, 7);
         p.OutlinedLine({{-26, 0}, {24, 28}}, ink, 7);
         for (Pt c : {Pt{-26, 0}, Pt{24, -28}, Pt{24, 28}}) p.Draw(Circle(c, 15), ink, kFlat);
       }},
      {"save",
       [](const Painter& p, Rgb ink) {
         p.Draw(Polygon{{-12, -44}, {12, -44}, {12, -6}, {30, -6}, {0, 24}, {-30, -6}, {-12, -6}}, ink,
                kFlat);
         // The tray's sides rise to y = 18 while the arrow's tip is at y = 24, so the arrow
         // reaches into it.
         p.OutlinedLine({{-44, 18}, {-44, 40}, {44, 40}, {44, 18}}, ink, 9);
       }},
      {"exit",
       [](const Painter& p, Rgb ink) {
         p.Draw(Polygon{{-44, -2}, {0, -42}, {44, -2}}, ink, kFlat);
         p.Draw(RoundRect(-32, -8, 64, 48, 6), ink, kFlat);
         p.Draw(RoundRect(-10, 10, 20, 30, 6), Darker(ink, 0.3), kFlat);
       }},
      {"hint",
       [](const Painter& p, Rgb ink) {
         p.Draw(Circle({0, -12}, 30), Hex("#FFE27A"),
                {.shadow = false, .highlight = false, .outline = Darker(ink, 0.2)});
         p.Draw(RoundRect(-14, 16, 28, 24, 6), ink, kFlat);
         // Five rays, 36 degrees apart, fan from -162 to -18 degrees about the bulb's centre. The
         // third points straight up, from y = -50 to y = -62, and each starts 8 px outside the
         // bulb's radius of 30.
         for (int i = 0; i < 5; ++i) {
           const double a = -M_PI * 0.9 + i * M_PI * 0.2;
           p.Line(
               {Pt{38 * std::cos(a), -12 + 38 * std::sin(a)}, Pt{50 * std::cos(a), -12 + 50 * std::sin(a)}},
               ink, 6);
         }
       }},
      {"close",
       [](const Painter& p, Rgb ink) {
         p.OutlinedLine({{-30, -30}, {30, 30}}, ink, 16);
         p.OutlinedLine({{30, -30}, {-30, 30}}, ink, 16);
       }},
      {"present",
       [](const Painter& p, Rgb) {
         // The ink is ignored here, as in the rate and buy icons, which also have fixed colours.
         PaintGift(p, {0, 4}, 90, Hex("#FF7FAE"), Hex("#FFD35C"));
       }},
      {"rate",
       [](const Painter& p, Rgb) {
         p.Draw(Star({0, 2}, 46, 20, 5), Hex("#FFE27A"),
                {.shadow = false, .highlight = false, .outline = Hex("#E0A93A")});
       }},
      {"delete",
       [](const Painter& p, Rgb ink) {
         p.Draw(RoundRect(-30, -22, 60, 64, 8), ink, kFlat);
         p.Draw(RoundRect(-40, -36, 80, 12, 5), ink, kFlat);
         p.Draw(RoundRect(-12, -46, 24, 12, 4), ink, kFlat);
         for (double x : {-14.0, 0.0, 14.0}) p.Line({{x, -12}, {x, 32}}, Darker(ink, 0.25), 5);
       }},
      {"privacy",
       [](const Painter& p, Rgb ink) {
         p.Draw(Polygon{{0, -46}, {38, -32}, {34, 10}, {0, 46}, {-34, 10}, {-38, -32}}, ink, kFlat);
         p.OutlinedLine({{-16, 0}, {-4, 14}, {20, -14}}, Hex("#7FD3B4"), 8);
       }},
      {"more_games",
       [](const Painter& p, Rgb ink) {
         // Three tiles fill a two by two grid with 10 px gaps; the heart takes the fourth cell.
         for (Pt c : {Pt{-22, -22}, Pt{22, -22}, Pt{-22, 22}})
           p.Draw(RoundRect(c.x - 17, c.y - 17, 34, 34, 8), ink, kFlat);
         p.Draw(Heart({22, 22}, 20), Hex("#FF7FAE"), kFlat);
       }},
      {"watch_video",
       [](const Painter& p, Rgb ink) {
         p.Draw(RoundRect(-46, -34, 92, 68, 14), ink, kFlat);
         p.Draw(Polygon{{-12, -18}, {20, 0}, {-12, 18}}, Hex("#FF7FAE"), kFlat);
       }},
      {"buy",
       [](const Painter& p, Rgb) {
         PaintCoin(p, {0, 0}, 40);
       }},
      {"later",
       [](const Painter& p, Rgb ink) {
         p.Draw(Circle({0, 0}, 40), ink, kFlat);
         p.Line({{0, 0}, {0, -26}}, Darker(ink, 0.4), 7);
         p.Line({{0, 0}, {20, 8}}, Darker(ink, 0.4), 7);
       }},
  };
  return icons;
}

}  // namespace

// The name must match a key exactly, including case. An unknown name paints nothing, so the caller
// can act on the false result.
bool PaintUiIcon(const Painter& p, const std::string& name, Rgb ink) {
  auto it = Icons().find(name);
  if (it == Icons().end()) return false;
  it->second(p, ink);
  return true;
}

// All measures are fractions of s around c. With s = 110 and c.y = -6, as in the closed padlock
// icon, the body spans y from -11.5 to 49.
void PaintPadlock(const Painter& p, Pt c, double s, Rgb body) {
  Polygon shackle;
  for (int i = 0; i <= 20; ++i)
    shackle.push_back(c + Pt{s * 0.28 * std::cos(M_PI + M_PI * i / 20),
                             -s * 0.1 + s * 0.32 * std::sin(M_PI + M_PI * i / 20)});
  // The arc runs from left to right, so the left leg goes in front of it and the right leg behind
  // it to keep the line in order. Both legs end 0.1 s below the body's top edge, and the body
  // drawn afterwards hides their ends.
  shackle.insert(shackle.begin(), c + Pt{-s * 0.28, s * 0.05});
  shackle.push_back(c + Pt{s * 0.28, s * 0.05});
  p.OutlinedLine(shackle, Hex("#B8BCCB"), s * 0.1);
  p.Draw(RoundRect(c.x - s * 0.4, c.y - s * 0.05, s * 0.8, s * 0.55, s * 0.12), body);
  p.Draw(Circle(c + Pt{0, s * 0.16}, s * 0.08), Darker(body, 0.45), kFlat);
  p.Draw(RoundRect(c.x - s * 0.03, c.y + s * 0.18, s * 0.06, s * 0.16, s * 0.03), Darker(body, 0.45), kFlat);
}

// The rim line and the star scale with r, so the coin keeps its proportions: for r = 40 the inner
// ring has a radius of 28.8 and is 4 wide.
void PaintCoin(const Painter& p, Pt c, double r) {
  p.Draw(Circle(c, r), Hex("#FFC93C"), {.outline = Hex("#C98A1E")});
  p.Line(Circle(c, r * 0.72), Hex("#E8A92A"), r * 0.1, true);
  p.Draw(Star(c, r * 0.42, r * 0.2, 5), Hex("#FFE59A"), kFlat);
}

// The lid is wider than the box by 0.07 s on each side and overlaps its top by 0.02 s, so no gap
// shows between them. The ribbon comes next because it crosses both, from the lid's top to the
// bottom of the box.
void PaintGift(const Painter& p, Pt c, double s, Rgb box, Rgb ribbon) {
  p.Draw(RoundRect(c.x - s * 0.45, c.y - s * 0.1, s * 0.9, s * 0.55, s * 0.06), box);
  p.Draw(RoundRect(c.x - s * 0.52, c.y - s * 0.3, s * 1.04, s * 0.22, s * 0.06), Lighter(box, 0.15));
  p.Draw(RoundRect(c.x - s * 0.08, c.y - s * 0.3, s * 0.16, s * 0.75, 2), ribbon, kFlat);
  // The sign d mirrors one bow loop to the other side; both start at the same knot in the middle
  // of the lid's top edge.
  for (double d : {-1.0, 1.0})
    p.Draw(SmoothClosed({c + Pt{0, -s * 0.3}, c + Pt{d * s * 0.34, -s * 0.6}, c + Pt{d * s * 0.4, -s * 0.32}},
                        8),
           ribbon);
}

}  // namespace artgen
