// Find-the-difference pairs: scene "a" built from many props, scene "b" the same with a
// few props removed, added, recoloured, resized or swapped. finddiff.json lists the
// spots (centre in picture pixels, origin bottom-left, y up; radius 40..80).
#include "tools/artgen/FindDiffArt.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "tools/artgen/Canvas.hpp"
#include "tools/artgen/FindDiffScenes.hpp"
#include "tools/artgen/Generator.hpp"

namespace artgen {

namespace fs = std::filesystem;
using namespace finddiff;

namespace {

// Greens for the leafy props, with a pink as the last entry, so a tree or bush can come out pink.
// The index is rng() % size, so adding or removing an entry changes the colours that existing
// seeds give.
const char* kGreens[] = {"#7CCB6A", "#8FD07A", "#5FA77A", "#A3D977", "#FFC1DA"};
const char* kColors[] = {"#FF8FB8", "#8FC8F5", "#FFD35C", "#7FD3B4", "#B69BEA",
                         "#FF9E6A", "#F0566A", "#7CCB6A", "#C69C7F", "#5A6FA8"};

struct Spot {
  Pt centre;
  double r;
  std::string kind;
};

// One generated pair. b starts as a copy of a, so b[i] is the counterpart of a[i]: a removed prop
// keeps its slot with size 0, and added props go on the end of b.
struct PairArt {
  std::string scene;
  std::vector<Prop> a, b;
  std::vector<Spot> spots;
};

bool Leafy(const std::string& type) {
  return type == "tree" || type == "bush" || type == "pine";
}

Rgb PropColor(const std::string& type, std::mt19937& rng) {
  if (Leafy(type)) return Hex(kGreens[rng() % std::size(kGreens)]);
  return Hex(kColors[rng() % std::size(kColors)]);
}

// Only compact props may change: their drawing stays within the spot around them
// (clouds are too pale to recolour; strings, trunks and wide props reach further).
bool Changeable(const Prop& p, double scale) {
  // These types are refused for every kind of change, including as the result of a swap or an
  // addition.
  static const char* wide[] = {"cloud",    "kite",  "balloon", "tree", "pine",
                               "umbrella", "bench", "bush",    "bread"};
  for (const char* w : wide)
    if (p.type == w) return false;
  // 0.62 of the size is the reach of a prop, and 80 is the largest spot radius. A window of 110
  // passes at scale 1 (68.2) but not for a resize by 1.4 (95.5).
  return p.size * scale * 0.62 <= 80;
}

// Radius of the circle a prop is taken to fill, used for spacing and for the picture margin.
double Reach(const Prop& p) {
  return p.size * 0.62;
}

// True if n stays 8 pixels inside the picture and clear of the other props. The factor 0.92 lets
// circles overlap slightly: two props of size 70 reach 43.4 each and may stand 79.9 apart instead
// of 86.8. A prop of size 0 has no reach of its own, so only the reach of n counts.
bool Fits(const std::vector<Prop>& props, const Prop& n, size_t skip = SIZE_MAX) {
  if (n.centre.x - Reach(n) < 8 || n.centre.x + Reach(n) > kPictureW - 8 || n.centre.y - Reach(n) < 8 ||
      n.centre.y + Reach(n) > kPictureH - 8)
    return false;
  for (size_t i = 0; i < props.size(); ++i)
    if (i != skip && Length(props[i].centre - n.centre) < (Reach(props[i]) + Reach(n)) * 0.92) return false;
  return true;
}

// Draws random positions until one fits and gives up after 300, so callers must handle an empty
// result in a crowded scene.
std::optional<Prop> Place(const std::vector<Prop>& props, const std::string& scene, const std::string& type,
                          std::mt19937& rng) {
  const auto [y0, y1] = ZoneRange(scene, ZoneOf(type));
  // The ranges limit centres only; Fits then turns down what would cross the margin. A tree of 170
  // reaches 105.4, so it must be centred at 586.6 or higher up, although the ground zone goes
  // further down.
  std::uniform_real_distribution<double> x(40, kPictureW - 40), y(y0, y1), s(0.85, 1.15);
  for (int attempt = 0; attempt < 300; ++attempt) {
    Prop n{type, {x(rng), y(rng)}, DefaultSize(type) * s(rng), PropColor(type, rng)};
    if (Fits(props, n)) return n;
  }
  return std::nullopt;
}

// Builds both prop lists and the spots from the arguments alone. The picture job and the data job
// each call it with the same seed and must get the same pair, so no other source of randomness or
// state may enter. It can return fewer spots than asked for; the caller has to compare.
PairArt BuildPair(const std::string& scene, unsigned seed, int differences) {
  PairArt art{scene, {}, {}, {}};
  std::mt19937 rng(seed);
  const auto& kinds = Scene(scene).props;
  std::uniform_int_distribution<size_t> pick(0, kinds.size() - 1);
  // Every prop type once, then more until the scene is busy.
  for (size_t i = 0; i < kinds.size() * 4 && art.a.size() < 24; ++i)
    if (auto n = Place(art.a, scene, kinds[i < kinds.size() ? i : pick(rng)], rng)) art.a.push_back(*n);
  // Copied before any change, so the indices in order are valid for both lists.
  art.b = art.a;
  std::vector<size_t> order(art.a.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), rng);
  // The kinds are taken in turn: five differences give one of each kind, and an eighth starts
  // again at "removed".
  const char* plan[] = {"removed", "recoloured", "resized", "swapped", "added", "recoloured", "removed"};
  // Keeps at least 12 pixels between spot circles, so that a tap belongs to one spot. Two spots of
  // radius 43.4 need centres more than 98.8 apart.
  auto clear = [&](Pt c, double r) {
    return std::all_of(art.spots.begin(), art.spots.end(),
                       [&](const Spot& s) { return Length(s.centre - c) > s.r + r + 12; });
  };
  // A size of 60 gives 37.2 and is raised to 40. The upper limit does not cut off a changed prop,
  // because Changeable has already refused a larger reach.
  auto radius = [](double size) { return std::clamp(size * 0.62, 40.0, 80.0); };
  size_t next = 0;
  for (int d = 0; d < differences && static_cast<int>(art.spots.size()) < differences; ++d) {
    const std::string kind = plan[d % std::size(plan)];
    if (kind == "added") {
      for (int tries = 0; tries < 20; ++tries) {
        // Place looks at b, where a removed prop has size 0. The extra Fits against a keeps the
        // new prop off that place, which is still occupied in the first picture.
        auto n = Place(art.b, scene, kinds[pick(rng)], rng);
        if (n && Changeable(*n, 1.0) && clear(n->centre, radius(n->size)) && Fits(art.a, *n)) {
          art.b.push_back(*n);
          art.spots.push_back({n->centre, radius(n->size), kind});
          break;
        }
      }
      continue;
    }
    // next is shared by all differences, so a prop is considered once at most: one passed over
    // here is not tried again for a later kind.
    while (next < order.size()) {
      const size_t i = order[next++];
      Prop& target = art.b[i];
      const double scale = kind == "resized" ? 1.4 : 1.0;
      // Worked out from the enlarged size for a resize, so the spot covers the prop in both
      // pictures.
      const double r = radius(target.size * scale);
      if (!Changeable(target, scale) || !clear(target.centre, r)) continue;
      if (kind == "removed") {
        // Set to zero instead of erased, since erasing would shift the indices held in order.
        // Paint leaves out props of size 0.
        target.size = 0;
      } else if (kind == "recoloured") {
        Rgb c;
        // Draws again until the colour differs visibly; the old colour itself has difference 0 and
        // is refused. Each colour in the palette needs another one at least 0.4 away, or this loop
        // would not end.
        do c = PropColor(target.type, rng);
        while (Length({c.r - target.color.r, c.g - target.color.g}) + std::abs(c.b - target.color.b) < 0.4);
        target.color = c;
      } else if (kind == "resized") {
        // Must be the same factor as scale above, which the reach check and the spot radius were
        // based on.
        target.size *= 1.4;
      } else {  // swapped for a prop of the same zone
        std::vector<std::string> same;
        for (const auto& k : kinds)
          if (k != target.type && ZoneOf(k) == ZoneOf(target.type) &&
              Changeable({k, {}, target.size, {}}, 1.0))
            same.push_back(k);
        // Nothing in this zone can replace the prop, so the next one in the order is tried.
        if (same.empty()) continue;
        target.type = same[rng() % same.size()];
        // Never grows the prop, so the radius computed from the old size still covers it: a teddy
        // of 90 becomes a cup of 56.
        target.size = std::min(target.size, DefaultSize(target.type));
      }
      art.spots.push_back({target.centre, r, kind});
      break;
    }
  }
  return art;
}

void Paint(const PairArt& art, const std::vector<Prop>& props, const fs::path& file) {
  Canvas c(kPictureW, kPictureH);
  const Painter p(c.Cr(), 0.8);
  PaintBackdrop(p, art.scene);
  std::vector<const Prop*> sorted;
  for (const auto& pr : props)
    if (pr.size > 0) sorted.push_back(&pr);
  // Sky and wall first, then ground props from the back (top) to the front.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Prop* x, const Prop* y) {
    const bool gx = ZoneOf(x->type) == Zone::Ground, gy = ZoneOf(y->type) == Zone::Ground;
    if (gx != gy) return !gx;
    // y points down, so the larger bottom edge is nearer and is painted later. A tree of 170 at y
    // 450 ends at 535, behind a duck of 60 at 520, which ends at 550.
    return x->centre.y + x->size / 2 < y->centre.y + y->size / 2;
  });
  for (const Prop* pr : sorted) PaintProp(p, *pr);
  c.SavePng(file);
}

}  // namespace

// Makes one job per pair, which writes both pictures, and a last one for the spot data. The jobs
// hold copies of what they need, so they do not depend on the lifetime of data.
std::vector<Job> FindDiffJobs(const ArtData& data, const fs::path& out) {
  std::vector<Job> jobs;
  const auto& pairs = data.DiffPairs();
  for (size_t i = 0; i < pairs.size(); ++i) {
    const std::string name = "pair_" + std::to_string(i + 1);
    jobs.push_back({"finddiff/" + name, [spec = pairs[i], name, out] {
                      const PairArt art = BuildPair(spec.scene, spec.seed, spec.differences);
                      // Tested before painting, so a seed without enough room stops the job before
                      // it writes a picture.
                      if (static_cast<int>(art.spots.size()) != spec.differences)
                        throw std::runtime_error(name + ": only " + std::to_string(art.spots.size()) +
                                                 " differences fit; try another seed");
                      Paint(art, art.a, SpritePath(out, "finddiff/" + name + "_a"));
                      Paint(art, art.b, SpritePath(out, "finddiff/" + name + "_b"));
                    }});
  }
  jobs.push_back({"finddiff/data", [pairs, out] {
                    nlohmann::json j;
                    j["width"] = kPictureW;
                    j["height"] = kPictureH;
                    j["origin"] = "bottom-left, y up";
                    j["pairs"] = nlohmann::json::array();
                    for (size_t i = 0; i < pairs.size(); ++i) {
                      const std::string name = "pair_" + std::to_string(i + 1);
                      // Built again from the seed instead of taken from the picture job, so the
                      // two can run in any order or at the same time.
                      const PairArt art = BuildPair(pairs[i].scene, pairs[i].seed, pairs[i].differences);
                      nlohmann::json spots = nlohmann::json::array();
                      // Props are drawn with y down while the file counts from the bottom: a
                      // centre at 520 is written as 180.
                      for (const auto& s : art.spots)
                        spots.push_back({{"x", std::round(s.centre.x)},
                                         {"y", std::round(kPictureH - s.centre.y)},
                                         {"r", std::round(s.r)},
                                         {"kind", s.kind}});
                      j["pairs"].push_back({{"name", name},
                                            {"scene", art.scene},
                                            {"a", "finddiff/" + name + "_a"},
                                            {"b", "finddiff/" + name + "_b"},
                                            {"spots", spots}});
                    }
                    fs::create_directories(out);
                    std::ofstream f(out / "finddiff.json");
                    f << j.dump(1) << "\n";
                    if (!f) throw std::runtime_error("cannot write finddiff.json");
                  }});
  return jobs;
}

}  // namespace artgen
