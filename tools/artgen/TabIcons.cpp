/*
 * Keeps a table from icon name to a small drawing function and paints the chosen one in full or
 * muted colours. The table is built on first use and shared by the lookup, the name list and the
 * painting, so a new entry reaches all three at once. Icons know nothing of muting: they pass each
 * hex colour through the function they are given, and the painting call decides there what comes
 * out. Within an icon the order of the calls matters, since later shapes cover earlier ones.
 */
#include "tools/artgen/TabIcons.hpp"

#include <cmath>
#include <functional>
#include <map>

namespace artgen {

namespace {

using Icon = std::function<void(const Painter&, const std::function<Rgb(const char*)>&)>;

// A function-local static, so it is initialised once, on the first call, and is ready even if
// another static initialiser asks for it. y grows downwards, so negative values are the upper half
// of an icon.
const std::map<std::string, Icon>& Icons() {
  static const std::map<std::string, Icon> icons{
      {"bg",
       [](const Painter& p, auto col) {
         p.Draw(RoundRect(-58, -46, 116, 92, 10), col("#E0A96D"));
         p.Draw(RoundRect(-46, -34, 92, 68, 6), col("#BFE6FA"), {.shadow = false});
         // The lower corners of the hills match the lower corners of the inner panel, x -46 and 46
         // at y 34, so a change to one needs the other.
         p.Draw(Polygon{{-46, 34}, {-14, -8}, {10, 20}, {26, 4}, {46, 34}}, col("#7CCB7A"),
                {.highlight = false});
         p.Draw(Circle({24, -16}, 10), col("#FFD35C"), {.shadow = false});
       }},
      {"hair",
       [](const Painter& p, auto col) {
         p.Draw(RoundRect(-58, -34, 116, 32, 14), col("#F28CB0"));
         // Nine teeth 8 wide at a step of 12.5 leave gaps of 4.5. The last one spans 48 to 56,
         // just inside the comb's back, which ends at 58. They start at y -6, above the back's
         // lower edge at -2, so they join it.
         for (int i = 0; i < 9; ++i)
           p.Draw(RoundRect(-52 + i * 12.5, -6, 8, 44, 4), col("#F28CB0"), {.shadow = false});
       }},
      {"dress",
       [](const Painter& p, auto col) {
         p.Line({{0, -52}, {0, -40}}, col("#8A93A8"), 6);
         p.Line({{-48, -18}, {0, -40}, {48, -18}}, col("#8A93A8"), 7);
         Polygon d{{-16, -30}, {16, -30}, {20, -6}, {44, 52}, {-44, 52}, {-20, -6}};
         p.Draw(d, col("#FF8FB8"));
         // The belt is exactly as wide as the waist points of the dress, -20 to 20 at y -6.
         p.Draw(RoundRect(-20, -8, 40, 10, 4), col("#FFD35C"), {.shadow = false});
       }},
      {"blouses",
       [](const Painter& p, auto col) {
         Polygon t{{-22, -44}, {-8, -36}, {8, -36},  {22, -44}, {56, -20}, {44, 2},
                   {30, -6},   {30, 46},  {-30, 46}, {-30, -6}, {-44, 2},  {-56, -20}};
         p.Draw(t, col("#7FC3F0"));
         p.Draw(Circle({0, 8}, 9), col("#FFFFFF"), {.shadow = false});
       }},
      {"skirts",
       [](const Painter& p, auto col) {
         p.Draw(Polygon{{-30, -40}, {30, -40}, {54, 44}, {-54, 44}}, col("#B69BEA"));
         // The band is 2 wider on each side than the skirt's top and covers that edge; the bands
         // of the trousers and tights work the same way.
         p.Draw(RoundRect(-32, -46, 64, 14, 5), col("#8A5CD6"), {.shadow = false});
       }},
      {"pants",
       [](const Painter& p, auto col) {
         p.Draw(Polygon{{-32, -48}, {32, -48}, {38, 52}, {10, 52}, {0, -6}, {-10, 52}, {-38, 52}},
                col("#6F96D8"));
         p.Draw(RoundRect(-33, -50, 66, 12, 4), col("#3E64A8"), {.shadow = false});
       }},
      {"tights",
       [](const Painter& p, auto col) {
         Polygon s{{-14, -52}, {16, -52}, {16, 20}, {34, 30}, {38, 46}, {26, 54}, {-6, 50}, {-14, 36}};
         p.Draw(s, col("#FF9E97"));
         p.Draw(RoundRect(-16, -52, 34, 14, 4), col("#FFFFFF"), {.shadow = false});
       }},
      {"shoes",
       [](const Painter& p, auto col) {
         Polygon s{{-56, 8}, {-50, -22}, {-30, -22}, {-20, -8}, {30, 0}, {56, 14}, {56, 30}, {-56, 30}};
         p.Draw(s, col("#FF6F8E"));
         // The sole starts at y 28 and the upper ends at 30, so the two overlap without a gap.
         p.Draw(RoundRect(-58, 28, 116, 12, 5), col("#FFFFFF"), {.shadow = false});
       }},
      {"hats",
       [](const Painter& p, auto col) {
         p.Draw(Ellipse({0, 22}, 60, 18), col("#F2C46B"));
         // The crown stands on the middle line of the brim, y 22, and hides the brim's back half
         // behind it.
         p.Draw(Polygon{{-34, 22}, {-30, -30}, {0, -40}, {30, -30}, {34, 22}}, col("#F2C46B"));
         p.Draw(RoundRect(-34, 0, 68, 14, 4), col("#FF7FAE"), {.shadow = false});
       }},
      {"bags",
       [](const Painter& p, auto col) {
         Polygon handle;
         AppendQuad(handle, {-24, -14}, {0, -70}, {24, -14});
         p.Line(handle, col("#B0603E"), 10);
         // Drawn after the handle, whose ends at y -14 lie below the bag's top edge at -18 and are
         // thus hidden.
         p.Draw(RoundRect(-50, -18, 100, 70, 16), col("#FF9B6A"));
         p.Draw(Circle({0, 8}, 8), col("#FFD35C"), {.shadow = false});
       }},
      {"glasses",
       [](const Painter& p, auto col) {
         for (double x : {-28.0, 28.0}) {
           p.Fill(Circle({x, 0}, 22), col("#BFE6FA"), 0.8);
           p.Line(Circle({x, 0}, 22), col("#5A6FA8"), 8, true);
         }
         // The lenses leave a gap from -6 to 6; the bridge runs from -8 to 8 to reach into both
         // frames.
         p.Line({{-8, -4}, {0, -8}, {8, -4}}, col("#5A6FA8"), 7);
       }},
      {"accessories",
       [](const Painter& p, auto col) {
         p.Draw(SmoothClosed({{0, 0}, {-50, -34}, {-54, 30}}, 8), col("#FF7FAE"));
         p.Draw(SmoothClosed({{0, 0}, {50, -34}, {54, 30}}, 8), col("#FF7FAE"));
         // The knot comes last to cover the point where the two mirrored loops meet.
         p.Draw(Circle({0, 0}, 14), col("#E4527F"), {.shadow = false});
       }},
      {"jewelry",
       [](const Painter& p, auto col) {
         p.Line(Circle({0, 14}, 32), col("#E8B64C"), 12, true);
         // The stone's lower tip at y -12 reaches past the top of the band, at 14 - 32 = -18, so
         // it looks set into the ring.
         p.Draw(Polygon{{0, -54}, {22, -34}, {0, -12}, {-22, -34}}, col("#8FD3F5"));
       }},
      {"pets",
       [](const Painter& p, auto col) {
         p.Draw(Ellipse({0, 22}, 30, 26), col("#C69C7F"));
         for (Pt t : {Pt{-36, -8}, Pt{-14, -34}, Pt{14, -34}, Pt{36, -8}})
           p.Draw(Ellipse(t, 13, 16), col("#C69C7F"));
       }},
  };
  return icons;
}

}  // namespace

bool HasTabIcon(const std::string& icon) {
  return Icons().count(icon) > 0;
}

// The names come out in alphabetical order, because std::map keeps its keys sorted.
std::vector<std::string> TabIconNames() {
  std::vector<std::string> names;
  for (const auto& [name, _] : Icons()) names.push_back(name);
  return names;
}

void PaintTabIcon(const Painter& p, const std::string& icon, bool muted) {
  // Muting blends each colour with the same light greyish violet, so different icons move towards
  // one quiet tone but keep a trace of their own hue.
  auto col = [muted](const char* hex) {
    const Rgb c = Hex(hex);
    return muted ? Mix(c, Rgb{0.78, 0.75, 0.82}, 0.62) : c;
  };
  auto it = Icons().find(icon);
  if (it != Icons().end()) it->second(p, col);
}

}  // namespace artgen
