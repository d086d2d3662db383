// The town map: a storybook town seen from above at a slant, a road winding from the
// bottom of the screen to the top, four shops along it and the girl's map figures.
// map.json gives positions in canvas pixels with the origin at the bottom left, y up.
#include "tools/artgen/MapArt.hpp"

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "tools/artgen/Canvas.hpp"
#include "tools/artgen/Generator.hpp"
#include "tools/artgen/Scenery.hpp"
#include "tools/artgen/ShopPainter.hpp"

namespace artgen {

namespace fs = std::filesystem;

namespace {

constexpr double kW = 1080, kH = 1920;
constexpr int kShopW = 400, kShopH = 400;

// Road control points, bottom to top (drawing coordinates, y down). Points 1, 3, 5, 7
// are the entrances of buildings 0..3.
const Polygon kRoadControl{{610, 1930}, {430, 1640}, {600, 1500}, {650, 1335}, {500, 1140}, {440, 950},
                           {590, 765},  {650, 585},  {560, 380},  {600, 120},  {560, -20}};
constexpr int kEntranceControl[4] = {1, 3, 5, 7};
// Building centres (drawing coordinates): alternating left and right, rising.
const Pt kShopCentre[4] = {{265, 1425}, {815, 1125}, {260, 735}, {815, 370}};

Polygon RoadLine() {
  return SmoothOpen(kRoadControl, 14);
}

void PaintMapBackground(const Painter& p) {
  p.Fill(RoundRect(0, 0, kW, kH, 0), Hex("#BDE5A0"));
  // Soft meadow patches and a pond give the ground some life.
  for (Pt c : {Pt{180, 300}, Pt{900, 900}, Pt{150, 1300}, Pt{880, 1750}})
    p.Fill(Ellipse(c, 220, 120), Hex("#ABDC8E"), 0.8);
  p.Draw(Ellipse({900, 1600}, 120, 60), Hex("#8FD0F0"), {.highlight = false});
  scenery::Duck(p, {890, 1590}, 50, Hex("#FFE98F"));
  const Polygon road = RoadLine();
  p.Line(road, Hex("#D8B98C"), 150);
  p.Line(road, Hex("#F6E6C4"), 136);
  cairo_save(p.Cr());
  const double dash[] = {30, 34};
  cairo_set_dash(p.Cr(), dash, 2, 0);
  p.Line(road, Rgb{1, 1, 1}, 8, false, 0.9);
  cairo_restore(p.Cr());
  // Trees, bushes and flowers, drawn from the top of the screen down so nearer ones overlap.
  struct Prop {
    Pt at;
    int kind;
  };
  const Prop props[] = {{{90, 200}, 0},   {{330, 150}, 1},   {{1000, 760}, 0}, {{120, 560}, 2},
                        {{430, 560}, 3},  {{980, 820}, 1},   {{80, 1000}, 0},  {{720, 980}, 2},
                        {{300, 1100}, 3}, {{1010, 1450}, 0}, {{560, 1380}, 3}, {{90, 1820}, 1},
                        {{420, 1880}, 2}, {{760, 1880}, 3},  {{1000, 260}, 2}, {{760, 150}, 3},
                        {{990, 1100}, 3}};
  for (const auto& pr : props) {
    if (pr.kind == 0) scenery::Tree(p, pr.at, 200, Hex("#7CCB6A"), true);
    if (pr.kind == 1) scenery::PineTree(p, pr.at, 180, Hex("#5FA77A"));
    if (pr.kind == 2) scenery::Bush(p, pr.at, 120, Hex("#8FD07A"));
    if (pr.kind == 3)
      for (int i = 0; i < 3; ++i)
        scenery::Flower(p, pr.at + Pt{i * 28.0 - 28, (i % 2) * 10.0}, 46,
                        Hex(i == 1 ? "#FF9DC4" : "#FFE27A"));
  }
  scenery::Cloud(p, {200, 70}, 220);
  scenery::Cloud(p, {860, 60}, 180);
}

nlohmann::json MapData() {
  nlohmann::json j;
  j["canvas"] = {{"width", kW}, {"height", kH}, {"origin", "bottom-left, y up"}};
  // Road points: the control points plus points between them, strictly rising.
  const Polygon line = RoadLine();
  std::vector<Pt> pts;
  std::vector<int> entranceIndex(4, -1);
  double lastUp = -1e9;
  for (size_t i = 0; i < line.size(); ++i) {
    const Pt q = line[i];
    if (q.y > kH || q.y < 0) continue;
    const double up = kH - q.y;
    // Control points are exact samples of the curve (every 14th point).
    const bool control = i % 14 == 0;
    int entrance = -1;
    for (int b = 0; b < 4; ++b)
      if (control && static_cast<int>(i / 14) == kEntranceControl[b]) entrance = b;
    if (entrance < 0 && (i % 7 != 0 || up <= lastUp + 20)) continue;
    if (up <= lastUp) continue;
    if (entrance >= 0) entranceIndex[entrance] = static_cast<int>(pts.size());
    pts.push_back({q.x, up});
    lastUp = up;
  }
  j["road"] = nlohmann::json::array();
  for (const auto& q : pts) j["road"].push_back({{"x", std::round(q.x)}, {"y", std::round(q.y)}});
  const char* kinds[4] = {"clothes boutique", "hair and hat salon", "accessories shop",
                          "photo studio with pet corner"};
  j["buildings"] = nlohmann::json::array();
  for (int b = 0; b < 4; ++b) {
    j["buildings"].push_back({{"number", b},
                              {"kind", kinds[b]},
                              {"sprite", "map/building_" + std::to_string(b)},
                              {"lockedSprite", "map/building_" + std::to_string(b) + "_locked"},
                              {"x", kShopCentre[b].x},
                              {"y", kH - kShopCentre[b].y},
                              {"width", kShopW},
                              {"height", kShopH},
                              {"entrance", entranceIndex[b]}});
  }
  j["figures"] = {{"light", "map/figure_light"}, {"dark", "map/figure_dark"}, {"width", 160}, {"height", 240},
                  {"pivot", "bottom centre"},    {"start", entranceIndex[0]}};
  return j;
}

}  // namespace

std::vector<Job> MapJobs(const ArtData& data, const fs::path& out) {
  std::vector<Job> jobs;
  jobs.push_back({"map/background", [out] {
                    Canvas c(kW, kH);
                    PaintMapBackground(Painter(c.Cr()));
                    c.SavePng(SpritePath(out, "map/background"));
                  }});
  for (int b = 0; b < 4; ++b)
    jobs.push_back({"map/building_" + std::to_string(b), [out, b] {
                      for (bool locked : {false, true}) {
                        Canvas c(kShopW, kShopH);
                        PaintShop(Painter(c.Cr()), b, locked);
                        c.SavePng(
                            SpritePath(out, "map/building_" + std::to_string(b) + (locked ? "_locked" : "")));
                      }
                    }});
  jobs.push_back({"map/figures", [&data, out] {
                    for (bool dark : {false, true}) {
                      Canvas c(160, 240);
                      PaintMapFigure(Painter(c.Cr(), 0.5), data.Girls().at(dark ? 1 : 0).skin, dark);
                      c.SavePng(SpritePath(out, dark ? "map/figure_dark" : "map/figure_light"));
                    }
                  }});
  jobs.push_back({"map/data", [out] {
                    fs::create_directories(out);
                    std::ofstream f(out / "map.json");
                    f << MapData().dump(1) << "\n";
                    if (!f) throw std::runtime_error("cannot write map.json");
                  }});
  return jobs;
}

}  // namespace artgen
