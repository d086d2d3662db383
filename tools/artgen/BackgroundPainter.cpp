// The wardrobe backgrounds: full-screen scenes of 1080 x 1920 with a calm middle where
// the doll stands. The wardrobe's bottom panel covers the screen from y = 1320 down and the
// doll's feet are at about y = 1300, so each scene is drawn lifted by kLift: its floor line
// (y = 1440 in scene units) lands at y = 1210 on screen, just above her feet, and the floor
// she stands on shows above the panel. Bands that reach the top or the bottom of the scene
// are drawn on past it so that the lift leaves no gap.
#include <cmath>
#include <functional>
#include <map>
#include <random>

#include "tools/artgen/ItemPainters.hpp"
#include "tools/artgen/Scenery.hpp"

namespace artgen {

using namespace scenery;

namespace {

// The drawing is moved up by kLift, so a screen 1920 high shows scene rows 230 to 2150. Art that
// has to fill the bottom must therefore run to H + kLift, and art that has to keep its screen
// position must add kLift back.
constexpr double W = 1080, H = 1920, kFloor = 1440, kLift = 230;
const Look kFlat{.shadow = false, .highlight = false};

// The sun, the moon and high clouds keep their place on screen: lifted with the rest, they
// would hide behind the top bar's buttons.
Pt Sky(Pt at) {
  // PaintBackground shifts the drawing up by kLift, so adding it here cancels out: the garden's
  // sun at y = 260 is drawn at 490 and shows at 260.
  return {at.x, at.y + kLift};
}

// Edges inside the scene stay exact, so neighbouring bands can share one: the beach's sea ends at
// 1400 where the sand begins. The sand's lower edge H becomes 2150, which the lift brings to 1920.
void Band(const Painter& p, double y0, double y1, Rgb c) {
  if (y0 <= 0) y0 = -kLift;
  if (y1 >= H) y1 = H + kLift;
  p.Fill(Polygon{{0, y0}, {W, y0}, {W, y1}, {0, y1}}, c);
}

void Wallpaper(const Painter& p, Rgb wall, Rgb stripe) {
  Band(p, 0, kFloor, wall);
  for (double x = 30; x < W; x += 120) p.Fill(RoundRect(x, 0, 44, kFloor, 0), stripe, 0.5);
}

void WoodFloor(const Painter& p, Rgb wood) {
  Band(p, kFloor, H, wood);
  Band(p, kFloor - 16, kFloor + 8, Darker(wood, 0.2));
  // The board lines run to H + kLift because Band extends the floor that far; stopping at H would
  // leave the lowest 230 rows of the screen plain.
  for (double y = kFloor + 90; y < H + kLift; y += 110) p.Line({{0, y}, {W, y}}, Darker(wood, 0.15), 4);
}

void Stars(const Painter& p, int n, double y1, unsigned seed, Rgb c) {
  // The generator is local and seeded by the caller, so repeated runs with one standard library
  // scatter the stars alike. A change in the number or order of draws moves the stars that follow.
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> x(20, W - 20), y(20, y1), r(8, 20);
  for (int i = 0; i < n; ++i) StarProp(p, {x(rng), y(rng)}, r(rng), c);
}

void Bedroom(const Painter& p, const Colorway& c) {
  Wallpaper(p, Lighter(c.base, 0.45), c.second);
  WoodFloor(p, Hex("#E3B98A"));
  Window(p, {270, 620}, 300, 340, Rgb{1, 1, 1}, Hex("#BFE6FA"));
  Cloud(p, {250, 600}, 150);
  for (double x : {110.0, 430.0})
    p.Draw(RoundRect(x - 50, 420, 100, 440, 40), c.accent, {.highlight = false});
  Picture(p, {820, 520}, 200, 160, Hex("#F6D37A"));
  Clock(p, {820, 800}, 70, c.accent);
  // The shelf's top edge is y = 1080, the same y that the books and the pot are given, so moving
  // the shelf means changing those too.
  p.Draw(RoundRect(700, 1080, 340, 40, 12), Hex("#C98F5E"), kFlat);  // shelf
  Teddy(p, {760, 1020}, 110, Hex("#C69C7F"));
  Book(p, {880, 1080}, 40, 110, Hex("#8FC8F5"));
  Book(p, {925, 1080}, 40, 90, Hex("#FF9E97"));
  Pot(p, {1000, 1080}, 70, Hex("#F2A93B"), Hex("#7CCB6A"));
  Rug(p, {540, 1545}, 430, 110, Lighter(c.accent, 0.5), c.accent);  // under her feet
  Ball(p, {170, 1510}, 60, Hex("#FF8A8A"), Hex("#FFF08A"));
  Block(p, {930, 1600}, 90, Hex("#8FC8F5"), "A");
  Block(p, {1000, 1600}, 70, Hex("#FFC46B"), "B");
}

void Garden(const Painter& p, const Colorway& c) {
  // The sky fills the scene first and the layers follow from far to near. The second grass comes
  // after the fence and bushes to cover whatever of them reaches below its top.
  Band(p, 0, H, Hex("#BFE6FA"));
  Sun(p, Sky({880, 260}), 100);
  Cloud(p, Sky({260, 300}), 300);
  Cloud(p, Sky({700, 520}), 220);
  Grass(p, 1280, W, Hex("#A8DC8A"));
  Fence(p, 1330, 0, W, 150, Rgb{1, 1, 1});
  for (double x : {120.0, 380.0, 700.0, 960.0}) Bush(p, {x, 1400}, 240, Hex("#7CCB6A"));
  Grass(p, 1420, W, Hex("#9ED67F"));
  for (int i = 0; i < 9; ++i)
    Flower(p, {60 + i * 120.0, 1800 - (i % 2) * 80.0}, 120, i % 3 ? c.base : c.accent);
  Butterfly(p, {180, 900}, 80, c.accent);
  Butterfly(p, {920, 1000}, 60, c.base);
}

void Beach(const Painter& p, const Colorway& c) {
  Band(p, 0, 1100, Hex("#BFE6FA"));
  Sun(p, Sky({840, 300}), 110);
  Cloud(p, Sky({260, 380}), 280);
  Band(p, 1100, 1400, Hex("#6FC3E8"));
  for (double y : {1160.0, 1250.0, 1340.0})
    for (double x = 40; x < W; x += 220)
      p.Line({{x, y}, {x + 40, y - 16}, {x + 80, y}}, Rgb{1, 1, 1}, 8, false, 0.8);
  Band(p, 1400, H, Hex("#FBE3A8"));
  Umbrella(p, {180, 1560}, 420, c.base, Rgb{1, 1, 1});
  Shell(p, {880, 1700}, 80, Hex("#FFB3C1"));
  Shell(p, {300, 1780}, 60, Hex("#FFD6A8"));
  Ball(p, {920, 1540}, 70, c.accent, Rgb{1, 1, 1});
  StarProp(p, {620, 1800}, 40, Hex("#FF9E6A"));
}

void Park(const Painter& p, const Colorway& c) {
  Band(p, 0, H, Hex("#CDEBFA"));
  Cloud(p, Sky({780, 260}), 300);
  Cloud(p, Sky({200, 460}), 200);
  Grass(p, 1200, W, Hex("#A8DC8A"));
  Tree(p, {150, 1320}, 600, Hex("#7CCB6A"), true);
  Tree(p, {960, 1300}, 520, Hex("#8FD07A"));
  p.Fill(Polygon{{380, H}, {480, 1300}, {600, 1300}, {760, H}}, Hex("#F3E0B8"));
  Bench(p, {840, 1520}, 260, c.accent);
  Lamp(p, {330, 1440}, 420, Hex("#6C6478"));
  Kite(p, {640, 520}, 140, c.base, c.accent);
  for (int i = 0; i < 5; ++i) Flower(p, {80 + i * 90.0, 1820}, 90, c.base);
  Duck(p, {900, 1780}, 90, Hex("#FFE98F"));
}

void City(const Painter& p, const Colorway& c) {
  Band(p, 0, H, Hex("#D6ECFA"));
  Cloud(p, Sky({300, 240}), 260);
  House(p, {160, 1380}, 260, 420, Hex("#FFD6E0"), Hex("#E4527F"));
  House(p, {540, 1380}, 280, 560, Lighter(c.base, 0.3), c.accent);
  House(p, {920, 1380}, 260, 460, Hex("#D4F0E0"), Hex("#3FB58A"));
  // The pavement starts at the houses' y of 1380 and is drawn after them, so it cuts off anything
  // of theirs that hangs below that line.
  Band(p, 1380, 1460, Hex("#E8E3F0"));
  Band(p, 1460, H, Hex("#C9C3D6"));
  for (double x = 60; x < W; x += 240) p.Fill(RoundRect(x, 1680, 120, 20, 10), Rgb{1, 1, 1}, 0.8);
  Lamp(p, {60, 1440}, 460, Hex("#6C6478"));
  Lamp(p, {1020, 1440}, 460, Hex("#6C6478"));
  Pot(p, {350, 1450}, 80, Hex("#F2A93B"), Hex("#7CCB6A"));
}

void Stage(const Painter& p, const Colorway& c) {
  Band(p, 0, H, Hex("#5D4E8C"));
  // The beams widen from 80 at the top to 520 at the floor line. The wood floor is drawn after
  // them, so its skirting covers their lower edge.
  for (double x : {300.0, 780.0})
    p.Fill(Polygon{{x - 40, 0}, {x + 40, 0}, {x + 260, kFloor}, {x - 260, kFloor}}, Hex("#FFF3B0"), 0.18);
  WoodFloor(p, Hex("#D9A066"));
  for (double s : {-1.0, 1.0}) {
    // One formula makes both curtains: s = -1 gives x = 0 and a top edge reaching in to 280, s = 1
    // gives x = 1080 and reaches in to 800. The curve gathers the cloth towards the side and ends
    // 120 from it at the floor.
    const double x = s < 0 ? 0 : W;
    Polygon cur{{x, 0}, {x - s * 280, 0}};
    AppendBezier(cur, cur.back(), {x - s * 200, 600}, {x - s * 60, 900}, {x - s * 120, kFloor}, 20);
    cur.push_back({x, kFloor});
    p.Draw(cur, c.accent);
  }
  Polygon val{{0, 0}, {W, 0}, {W, 140}};
  for (int i = 0; i < 6; ++i)
    AppendQuad(val, {W - i * 180.0, 140}, {W - i * 180.0 - 90, 220}, {W - (i + 1) * 180.0, 140}, 8);
  p.Draw(val, Darker(c.accent, 0.1));
  for (double x : {220.0, 540.0, 860.0}) StarProp(p, {x, 320}, 36, Hex("#FFD65C"));
}

void Night(const Painter& p, const Colorway& c) {
  Band(p, 0, H, Hex("#3E4A86"));
  Stars(p, 40, 1100, 7, Hex("#FFF0A0"));
  Moon(p, Sky({820, 320}), 120);
  // The hills' tops are at 1240 and 1300, centre minus radius. The second hill and the band share
  // one colour, so they join into a single ground, and the band hides the first hill's lower part.
  p.Draw(Ellipse({250, 1500}, 600, 260), Hex("#5E8C7A"));
  p.Draw(Ellipse({900, 1560}, 600, 260), Hex("#6FA088"));
  Band(p, 1600, H, Hex("#6FA088"));
  for (int i = 0; i < 6; ++i) Flower(p, {90 + i * 180.0, 1800}, 90, i % 2 ? c.base : Hex("#FFF0A0"));
}

void Snow(const Painter& p, const Colorway& c) {
  Band(p, 0, H, Hex("#DCEEFF"));
  Cloud(p, Sky({300, 300}), 280);
  for (double x : {120.0, 960.0, 820.0}) PineTree(p, {x, 1400}, x == 820 ? 360 : 520, Hex("#5FA77A"), true);
  // The snow hill comes after the trees to bury their lower ends: at x = 120 its edge is at 1700 -
  // 400 * sqrt(1 - 0.525 * 0.525), about 1360, which is 40 above the y the trees are given.
  p.Draw(Ellipse({540, 1700}, 800, 400), Rgb{0.97, 0.98, 1}, {.highlight = false});
  Band(p, 1800, H, Rgb{0.97, 0.98, 1});
  Snowman(p, {200, 1680}, 320);
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> x(10, W - 10), y(10, 1300);
  for (int i = 0; i < 50; ++i)
    p.Draw(Circle({x(rng), y(rng)}, 8), Rgb{1, 1, 1}, {.shadow = false, .highlight = false});
  Ball(p, {900, 1720}, 50, c.base, Rgb{1, 1, 1});
}

void Candy(const Painter& p, const Colorway& c) {
  Band(p, 0, H, Hex("#FFE3F0"));
  Cloud(p, Sky({260, 280}), 260, Hex("#FFFFFF"));
  Cloud(p, Sky({820, 460}), 220, Hex("#FFF3FA"));
  p.Draw(Ellipse({200, 1450}, 500, 240), Hex("#FFC1DA"));
  p.Draw(Ellipse({920, 1480}, 480, 240), Hex("#D8C6F5"));
  Band(p, 1560, H, Hex("#FFD6E7"));
  Lollipop(p, {120, 1560}, 480, c.accent);
  Lollipop(p, {960, 1580}, 400, Hex("#8FC8F5"));
  Cupcake(p, {300, 1800}, 150, Hex("#8FC8F5"), Rgb{1, 1, 1});
  Cupcake(p, {820, 1820}, 130, Hex("#FFD35C"), Hex("#FF9DD6"));
  for (double x : {420.0, 640.0}) Heart(p, {x, 300 + x * 0.2}, 50, Hex("#FF8FB8"));
}

void Underwater(const Painter& p, const Colorway& c) {
  Band(p, 0, 700, Hex("#7FD0EE"));
  Band(p, 700, 1400, Hex("#5FBCE0"));
  Band(p, 1400, H, Hex("#F6E0A8"));
  for (double x : {80.0, 200.0, 900.0, 1010.0}) {
    Polygon weed;
    // Eleven points climb from y = 1600, inside the sand, to 1000 in steps of 60, and the sine
    // sways them by up to 22 to either side.
    for (int i = 0; i <= 10; ++i) weed.push_back({x + 22 * std::sin(i * 0.9), 1600.0 - i * 60});
    p.OutlinedLine(weed, Hex("#5FAE5A"), 26);
  }
  Fish(p, {300, 500}, 140, c.accent);
  Fish(p, {800, 800}, 110, Hex("#FFD35C"), true);
  Fish(p, {200, 1100}, 90, Hex("#FF9DD6"));
  // Multiplying by a stride and wrapping scatters the bubbles without a random generator. Bubble 6
  // gets x = 140 + 1038 % 900 = 278, y = 200 + 1866 % 1100 = 966 and, as % binds before the sum,
  // radius 10 + 2 * 5 = 20.
  for (int i = 0; i < 14; ++i)
    p.Line(Circle({140.0 + (i * 173) % 900, 200.0 + (i * 311) % 1100}, 10.0 + i % 4 * 5), Rgb{1, 1, 1}, 5,
           true, 0.8);
  Shell(p, {700, 1700}, 90, Hex("#FFB3C1"));
  StarProp(p, {420, 1760}, 50, Hex("#FF9E6A"));
}

void Boutique(const Painter& p, const Colorway& c) {
  Wallpaper(p, Lighter(c.base, 0.5), Rgb{1, 1, 1});
  WoodFloor(p, Hex("#EBC9A0"));
  p.Draw(RoundRect(60, 420, 360, 20, 10), Hex("#B0A8C0"), kFlat);
  const char* dresses[] = {"#FF9DD6", "#8FC8F5", "#FFE98F", "#B5EBCF"};
  // At the hem a dress is 80 wide and the next one hangs 85 further on, which leaves a gap of 5.
  for (int i = 0; i < 4; ++i) {
    const double x = 110 + i * 85;
    p.Line({{x, 430}, {x, 470}}, Hex("#8A93A8"), 5);
    p.Draw(Polygon{{x - 20, 470}, {x + 20, 470}, {x + 40, 640}, {x - 40, 640}}, Hex(dresses[i]));
  }
  p.Draw(Ellipse({860, 760}, 150, 260), Hex("#F6D37A"), kFlat);  // mirror
  p.Draw(Ellipse({860, 760}, 120, 230), Hex("#E6F4FB"), kFlat);
  p.Line({{800, 640}, {760, 720}}, Rgb{1, 1, 1}, 14, false, 0.8);
  Pot(p, {120, 1440}, 160, c.accent, Hex("#7CCB6A"));
  Rug(p, {540, 1545}, 420, 110, Lighter(c.accent, 0.5), c.accent);  // under her feet
  for (int i = 0; i < 3; ++i)
    p.Draw(RoundRect(640 + i * 120.0, 1180, 100, 80, 14), Hex(dresses[i]), kFlat);  // boxes
}

void Meadow(const Painter& p, const Colorway& c) {
  Band(p, 0, H, Hex("#D3F0FF"));
  // The clouds go over the rainbow and the grass over both, so the order matters. These clouds
  // skip Sky because they must keep their place against the rainbow, which is lifted too.
  Rainbow(p, {540, 1300}, 620, 42);
  Cloud(p, {120, 1220}, 280);
  Cloud(p, {980, 1240}, 280);
  Grass(p, 1300, W, Hex("#A8DC8A"));
  for (int i = 0; i < 10; ++i)
    Flower(p, {50 + i * 110.0, 1620 + (i % 3) * 90.0}, 110, i % 2 ? c.base : c.accent);
  Butterfly(p, {230, 700}, 70, c.accent);
  Bird(p, {860, 500}, 80, Hex("#8FC8F5"));
}

void Castle(const Painter& p, const Colorway& c) {
  Band(p, 0, H, Hex("#E3DAFB"));
  Cloud(p, Sky({220, 260}), 280);
  const Rgb wall = Lighter(c.base, 0.35);
  p.Draw(RoundRect(240, 700, 600, 700, 12), wall);
  // The towers are drawn after the middle wall and overlap it by 50 at both sides. Their roofs
  // start 10 below the wall tops, so that no strip of wall shows above the eaves.
  for (double x : {200.0, 880.0}) {
    p.Draw(RoundRect(x - 90, 520, 180, 880, 10), wall);
    p.Draw(Polygon{{x - 110, 530}, {x, 330}, {x + 110, 530}}, c.accent);
    p.Line({{x, 330}, {x, 260}}, Hex("#8A93A8"), 6);
    p.Draw(Polygon{{x, 260}, {x + 70, 285}, {x, 310}}, Hex("#FFD65C"), kFlat);
  }
  p.Draw(Polygon{{300, 710}, {540, 440}, {780, 710}}, c.accent);
  p.Draw(RoundRect(470, 1130, 140, 270, 70), Hex("#B8744E"), kFlat);
  for (double x : {380.0, 700.0}) Window(p, {x, 900}, 90, 120, Rgb{1, 1, 1}, Hex("#BFE6FA"));
  Grass(p, 1390, W, Hex("#A8DC8A"));
  for (int i = 0; i < 6; ++i) Flower(p, {100 + i * 180.0, 1780}, 110, c.accent);
}

void Blossom(const Painter& p, const Colorway& c) {
  Band(p, 0, H, Hex("#E8F6FF"));
  Grass(p, 1320, W, Hex("#B5E3A0"));
  Tree(p, {180, 1360}, 640, Hex("#FFC1DA"));
  Tree(p, {920, 1340}, 560, Hex("#FFD6E7"));
  // The petals may land on sky, grass or trees; the bench is drawn after them, so none covers it.
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> x(0, W), y(200, 1800);
  for (int i = 0; i < 30; ++i)
    p.Draw(EllipseRotated({x(rng), y(rng)}, 12, 7, i * 0.7), Hex("#FFB3CF"), kFlat);
  Bench(p, {560, 1560}, 280, c.accent);
}

}  // namespace

// Looks the scene up by the item's shape and runs it in a saved context shifted up by kLift. The
// scenes and Sky rely on that shift, so a scene called directly would come out 230 too low.
void PaintBackground(const Painter& p, const ItemSpec& it) {
  using Scene = void (*)(const Painter&, const Colorway&);
  static const std::map<std::string, Scene> scenes{
      {"bedroom", Bedroom}, {"garden", Garden},         {"beach", Beach},       {"park", Park},
      {"city", City},       {"stage", Stage},           {"night", Night},       {"snow", Snow},
      {"candy", Candy},     {"underwater", Underwater}, {"boutique", Boutique}, {"meadow", Meadow},
      {"castle", Castle},   {"blossom", Blossom}};
  // An unknown name throws before cairo_save, so the context is left as it was.
  auto s = scenes.find(it.shape);
  if (s == scenes.end()) throw std::runtime_error("unknown background scene " + it.shape);
  cairo_save(p.Cr());
  cairo_translate(p.Cr(), 0, -kLift);
  s->second(p, it.colors);
  cairo_restore(p.Cr());
}

}  // namespace artgen
