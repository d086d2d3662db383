/*
 * Holds the tables behind the find-the-difference pictures: the props with their zone, default
 * size and paint function, and the scenes with the props they may contain. The two tables are
 * linked only by the type strings, so a misspelt type in a scene shows up as an exception from Def
 * when that prop is first looked up. Both tables are built on first use and not changed
 * afterwards, so references to their entries stay valid. PaintBackdrop covers the whole picture
 * and therefore has to run before PaintProp. Coordinates have y pointing down.
 */
#include "tools/artgen/FindDiffScenes.hpp"

#include <functional>
#include <map>
#include <stdexcept>

#include "tools/artgen/Scenery.hpp"

namespace artgen::finddiff {

using namespace scenery;

namespace {
constexpr double W = kPictureW, H = kPictureH;

// A band over the full picture width from y0 down to y1.
void Rect(const Painter& p, double y0, double y1, Rgb c) {
  p.Fill(Polygon{{0, y0}, {W, y0}, {W, y1}, {0, y1}}, c);
}

// What the generator knows about a prop type. paint gets the centre and size of the prop and
// converts them to the anchor and measures that the scenery function expects.
struct PropDef {
  Zone zone;
  double size;
  std::function<void(const Painter&, Pt c, double s, Rgb col)> paint;
};

// A local static is initialised once even when several threads arrive together, so jobs can share
// the table.
const std::map<std::string, PropDef>& Props() {
  static const std::map<std::string, PropDef> props{
      {"cloud",
       {Zone::Sky, 70, [](auto& p, Pt c, double s, Rgb col) { Cloud(p, c, s * 2.2, Lighter(col, 0.8)); }}},
      {"bird", {Zone::Sky, 60, [](auto& p, Pt c, double s, Rgb col) { Bird(p, c, s, col); }}},
      {"kite",
       {Zone::Sky, 90,
        [](auto& p, Pt c, double s, Rgb col) {
          // Moved up by a fifth of the size, 18 pixels for a kite of 90; the balloon is shifted in
          // the same way.
          Kite(p, c + Pt{0, -s * 0.2}, s, col, Lighter(col, 0.5));
        }}},
      {"balloon",
       {Zone::Sky, 90,
        [](auto& p, Pt c, double s, Rgb col) {
          Balloon(p, c + Pt{0, -s * 0.2}, s * 0.32, col);
        }}},
      {"butterfly", {Zone::Sky, 60, [](auto& p, Pt c, double s, Rgb col) { Butterfly(p, c, s, col); }}},
      {"star", {Zone::Sky, 56, [](auto& p, Pt c, double s, Rgb col) { StarProp(p, c, s * 0.5, col); }}},
      {"heart", {Zone::Sky, 56, [](auto& p, Pt c, double s, Rgb col) { Heart(p, c, s * 0.55, col); }}},
      {"picture", {Zone::Wall, 90, [](auto& p, Pt c, double s, Rgb col) { Picture(p, c, s * 1.2, s, col); }}},
      {"clock", {Zone::Wall, 80, [](auto& p, Pt c, double s, Rgb col) { Clock(p, c, s * 0.45, col); }}},
      {"window",
       {Zone::Wall, 110, [](auto& p, Pt c, double s, Rgb col) { Window(p, c, s, s, col, Hex("#BFE6FA")); }}},
      {"tree",
       {Zone::Ground, 170,
        [](auto& p, Pt c, double s, Rgb col) {
          // The scenery function gets the bottom point instead of the centre: a tree of 170
          // centred at 450 is passed 535. Paint sorts ground props by this same height, so the two
          // must stay in step. Many ground props below use the same offset.
          Tree(p, c + Pt{0, s / 2}, s, col, true);
        }}},
      {"pine",
       {Zone::Ground, 150,
        [](auto& p, Pt c, double s, Rgb col) {
          PineTree(p, c + Pt{0, s / 2}, s, col);
        }}},
      {"bush",
       {Zone::Ground, 70,
        [](auto& p, Pt c, double s, Rgb col) {
          // Passes more than the nominal size, 112 for a bush of 70, while the spacing test still
          // counts with 70. The bench does the same with 1.8.
          Bush(p, c + Pt{0, s / 2}, s * 1.6, col);
        }}},
      {"flower",
       {Zone::Ground, 70,
        [](auto& p, Pt c, double s, Rgb col) {
          Flower(p, c + Pt{0, s / 2}, s, col);
        }}},
      {"duck", {Zone::Ground, 60, [](auto& p, Pt c, double s, Rgb col) { Duck(p, c, s, col); }}},
      {"bench",
       {Zone::Ground, 60,
        [](auto& p, Pt c, double s, Rgb col) {
          Bench(p, c + Pt{0, s / 2}, s * 1.8, col);
        }}},
      {"teddy",
       {Zone::Ground, 90,
        [](auto& p, Pt c, double s, Rgb col) {
          Teddy(p, c + Pt{0, s * 0.1}, s, col);
        }}},
      {"ball",
       {Zone::Ground, 60,
        [](auto& p, Pt c, double s, Rgb col) {
          Ball(p, c, s * 0.45, col, Rgb{1, 1, 1});
        }}},
      {"book",
       {Zone::Ground, 70,
        [](auto& p, Pt c, double s, Rgb col) {
          Book(p, c + Pt{0, s / 2}, s * 0.6, s, col);
        }}},
      {"block",
       {Zone::Ground, 60,
        [](auto& p, Pt c, double s, Rgb col) {
          Block(p, c + Pt{0, s / 2}, s, col, "A");
        }}},
      {"pot",
       {Zone::Ground, 80,
        [](auto& p, Pt c, double s, Rgb col) {
          // Only col belongs to the prop; the green is fixed, so recolouring a pot leaves that
          // part as it is.
          Pot(p, c + Pt{0, s / 2}, s, col, Hex("#7CCB6A"));
        }}},
      {"cup",
       {Zone::Ground, 56,
        [](auto& p, Pt c, double s, Rgb col) {
          Cup(p, c + Pt{0, s / 2}, s, col);
        }}},
      {"cake",
       {Zone::Ground, 70,
        [](auto& p, Pt c, double s, Rgb col) {
          // White comes first here and the prop's colour second, the other way round from the
          // cupcake. The order decides which part a recolouring changes.
          Cake(p, c + Pt{0, s / 2}, s * 1.2, Rgb{1, 1, 1}, col);
        }}},
      {"cupcake",
       {Zone::Ground, 70,
        [](auto& p, Pt c, double s, Rgb col) {
          Cupcake(p, c + Pt{0, s / 2}, s * 0.75, col, Rgb{1, 1, 1});
        }}},
      {"bread", {Zone::Ground, 50, [](auto& p, Pt c, double s, Rgb col) { Bread(p, c, s * 1.6, col); }}},
      {"apple",
       {Zone::Ground, 56,
        [](auto& p, Pt c, double s, Rgb col) {
          Apple(p, c + Pt{0, s * 0.1}, s * 0.4, col);
        }}},
      {"shell", {Zone::Ground, 56, [](auto& p, Pt c, double s, Rgb col) { Shell(p, c, s, col); }}},
      {"fish", {Zone::Sky, 60, [](auto& p, Pt c, double s, Rgb col) { Fish(p, c, s, col); }}},
      {"umbrella",
       {Zone::Ground, 150,
        [](auto& p, Pt c, double s, Rgb col) {
          Umbrella(p, c + Pt{0, s / 2}, s, col, Rgb{1, 1, 1});
        }}},
      {"lollipop",
       {Zone::Ground, 100,
        [](auto& p, Pt c, double s, Rgb col) {
          Lollipop(p, c + Pt{0, s / 2}, s, col);
        }}},
  };
  return props;
}

// Throws for an unknown type, so callers can use the reference without a check.
const PropDef& Def(const std::string& type) {
  auto it = Props().find(type);
  if (it == Props().end()) throw std::runtime_error("unknown prop " + type);
  return it->second;
}
}  // namespace

// A new scene also has to be made known to ZoneRange and PaintBackdrop. Without that, ZoneRange
// treats the name as outdoors while PaintBackdrop draws a room. A scene also needs changeable
// props that share a zone, or no swap can be made in it.
const SceneKind& Scene(const std::string& name) {
  static const std::vector<SceneKind> scenes{
      {"bedroom",
       {"picture", "clock", "window", "teddy", "ball", "block", "book", "pot", "cup", "star", "heart"}},
      {"park", {"cloud", "bird", "kite", "tree", "bush", "flower", "bench", "duck", "ball", "balloon"}},
      {"beach", {"cloud", "bird", "balloon", "shell", "ball", "umbrella", "star", "fish", "duck"}},
      {"bakery", {"clock", "picture", "cake", "cupcake", "bread", "cup", "apple", "heart"}},
      {"garden", {"butterfly", "bird", "cloud", "flower", "bush", "pot", "pine", "duck", "apple"}},
      {"toyshop", {"balloon", "star", "kite", "teddy", "ball", "block", "book", "lollipop", "heart"}},
      {"kitchen", {"clock", "window", "pot", "cup", "apple", "bread", "cake", "cupcake"}},
      {"classroom", {"clock", "picture", "star", "book", "block", "apple", "pot", "ball"}},
  };
  for (const auto& s : scenes)
    if (s.name == name) return s;
  throw std::runtime_error("unknown find-the-difference scene " + name);
}

Zone ZoneOf(const std::string& type) {
  return Def(type).zone;
}
double DefaultSize(const std::string& type) {
  return Def(type).size;
}

// Gives the range for the centre of a prop, not for its edges. Only Ground is told apart: Sky and
// Wall get the same range, so a star in the bedroom hangs at the height of the clock, although the
// two are not swapped for each other.
std::pair<double, double> ZoneRange(const std::string& scene, Zone z) {
  const bool indoor = scene == "bedroom" || scene == "bakery" || scene == "toyshop" || scene == "kitchen" ||
                      scene == "classroom";
  if (z == Zone::Ground) return indoor ? std::pair{470.0, 630.0} : std::pair{420.0, 640.0};
  if (scene == "beach") return {90.0, 300.0};  // sky and sea share the upper half
  return indoor ? std::pair{80.0, 330.0} : std::pair{70.0, 300.0};
}

void PaintBackdrop(const Painter& p, const std::string& scene) {
  if (scene == "park" || scene == "garden") {
    // The sky fills the full height first, so whatever the grass leaves uncovered shows sky and
    // not bare canvas.
    Rect(p, 0, H, Hex("#CDEBFA"));
    Grass(p, 360, W, Hex(scene == "park" ? "#A8DC8A" : "#B5E3A0"));
    if (scene == "garden") Fence(p, 380, 0, W, 70, Rgb{1, 1, 1});
  } else if (scene == "beach") {
    // Sky, sea and sand meet at 190 and 380. Ground props are centred from 420 down, which is on
    // the sand.
    Rect(p, 0, 190, Hex("#CDEBFA"));
    Rect(p, 190, 380, Hex("#7FCDEB"));
    Rect(p, 380, H, Hex("#FBE3A8"));
  } else {
    // Any name not handled above is drawn as a room, and the last colour is the one for all
    // remaining names, the classroom among them.
    const Rgb wall = Hex(scene == "bedroom"   ? "#FFE3EE"
                         : scene == "bakery"  ? "#FFF1D8"
                         : scene == "toyshop" ? "#E6F0FF"
                         : scene == "kitchen" ? "#E8F7EE"
                                              : "#FFF6E0");
    Rect(p, 0, 400, wall);
    // Wall stripes 34 wide, one every 90 pixels: they start at 20, 110 and so on up to 920.
    for (double x = 20; x < W; x += 90) p.Fill(RoundRect(x, 0, 34, 400, 0), Lighter(wall, 0.5), 0.7);
    Rect(p, 400, H, Hex(scene == "kitchen" ? "#E0D4C8" : "#E8C69C"));
    // Covers the seam between wall and floor at 400, so it has to come after both fills.
    p.Fill(Polygon{{0, 396}, {W, 396}, {W, 412}, {0, 412}}, Hex("#C9A27A"));
    if (scene == "classroom")
      p.Draw(RoundRect(340, 60, 320, 190, 14), Hex("#6FA088"),
             {.highlight = false, .outline = Hex("#C98F5E")});
    // This band ends at 470, where the centres of indoor ground props begin, so their lower halves
    // lie below it.
    if (scene == "bakery" || scene == "kitchen")
      p.Draw(RoundRect(0, 430, W, 40, 8), Hex("#F6E3D2"), {.shadow = false, .highlight = false});
  }
}

// Does not look for size 0; Paint drops removed props before it calls this.
void PaintProp(const Painter& p, const Prop& prop) {
  Def(prop.type).paint(p, prop.centre, prop.size, prop.color);
}

}  // namespace artgen::finddiff
