#include "tools/artgen/SpotMarkArt.hpp"

#include <cmath>
#include <numbers>

#include "tools/artgen/Canvas.hpp"
#include "tools/artgen/Generator.hpp"
#include "tools/artgen/Painter.hpp"

namespace artgen {

namespace fs = std::filesystem;

namespace {

constexpr int kSize = 160;
constexpr Pt kCentre{80, 80};
constexpr double kRadius = 66;  // the found ring's radius

// The dark of the marks: deep plum, as the focus ring's, never pure black.
Rgb Ink() {
  return Hex("#3B1F4A");
}

Pt OnCircle(double angle, double r) {
  return {kCentre.x + r * std::cos(angle), kCentre.y + r * std::sin(angle)};
}

// A badge in the lower-right corner, over the ring, where it reads apart from the picture.
constexpr Pt kBadge{122, 122};
constexpr double kBadgeRadius = 30;

void Badge(const Painter& p, Rgb fill) {
  p.Fill(Circle(kBadge, kBadgeRadius + 6), Rgb{1, 1, 1});
  p.Fill(Circle(kBadge, kBadgeRadius + 2), Ink());
  p.Fill(Circle(kBadge, kBadgeRadius - 2), fill);
}

void FoundTick(const fs::path& out) {
  Canvas c(kSize, kSize);
  const Painter p(c.Cr());
  Badge(p, Hex("#2E9E6E"));
  const Polygon tick{
      {kBadge.x - 15, kBadge.y + 1}, {kBadge.x - 4, kBadge.y + 12}, {kBadge.x + 16, kBadge.y - 12}};
  p.Line(tick, Ink(), 13);
  p.Line(tick, Rgb{1, 1, 1}, 8);
  c.SavePng(SpritePath(out, "ui/spot_found_tick"));
}

// Twelve dashes round the ring: a hint, not a find.
void HintDashes(const fs::path& out) {
  Canvas c(kSize, kSize);
  const Painter p(c.Cr());
  constexpr int kDashes = 12;
  for (int layer = 0; layer < 2; ++layer) {
    for (int i = 0; i < kDashes; ++i) {
      const double a0 = 2 * std::numbers::pi * i / kDashes;
      Polygon arc;
      for (int s = 0; s <= 6; ++s)
        arc.push_back(OnCircle(a0 + (2 * std::numbers::pi / kDashes) * 0.55 * s / 6, kRadius));
      if (layer == 0)
        p.Line(arc, Ink(), 17);
      else
        p.Line(arc, Hex("#FFD23F"), 9);
    }
  }
  c.SavePng(SpritePath(out, "ui/spot_hint"));
}

// Sixteen dots round the ring and an exclamation badge: here was a difference not found.
void MissedDots(const fs::path& out) {
  Canvas c(kSize, kSize);
  const Painter p(c.Cr());
  constexpr int kDots = 16;
  for (int i = 0; i < kDots; ++i) {
    const Pt d = OnCircle(2 * std::numbers::pi * i / kDots, kRadius);
    p.Fill(Circle(d, 9), Ink());
    p.Fill(Circle(d, 5.5), Rgb{1, 1, 1});
  }
  Badge(p, Hex("#FFB000"));
  p.Line({{kBadge.x, kBadge.y - 17}, {kBadge.x, kBadge.y + 4}}, Ink(), 8);
  p.Fill(Circle({kBadge.x, kBadge.y + 15}, 5), Ink());
  c.SavePng(SpritePath(out, "ui/spot_missed"));
}

// A cross: the tap found nothing there.
void MissCross(const fs::path& out) {
  Canvas c(kSize, kSize);
  const Painter p(c.Cr());
  const Polygon a{{38, 38}, {122, 122}}, b{{122, 38}, {38, 122}};
  for (const Polygon* line : {&a, &b}) p.Line(*line, Rgb{1, 1, 1}, 34);
  for (const Polygon* line : {&a, &b}) p.Line(*line, Ink(), 26);
  for (const Polygon* line : {&a, &b}) p.Line(*line, Hex("#FF8FA3"), 12);
  c.SavePng(SpritePath(out, "ui/spot_miss"));
}

}  // namespace

std::vector<Job> SpotMarkJobs(const fs::path& out) {
  return {{"ui/spot_marks", [out] {
             FoundTick(out);
             HintDashes(out);
             MissedDots(out);
             MissCross(out);
           }}};
}

}  // namespace artgen
