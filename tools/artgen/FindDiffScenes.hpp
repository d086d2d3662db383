// The busy little scenes of the find-the-difference game: backdrops and the props
// that can be placed, removed, recoloured, resized or swapped in them.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/Painter.hpp"

namespace artgen::finddiff {

constexpr int kPictureW = 1000, kPictureH = 700;

enum class Zone { Sky, Wall, Ground };

struct Prop {
  std::string type;
  Pt centre;
  double size = 80;  // about the prop's height
  Rgb color;
};

struct SceneKind {
  std::string name;
  std::vector<std::string> props;  // the prop types that fit the scene
};

// Throws for an unknown scene name.
const SceneKind& Scene(const std::string& name);
Zone ZoneOf(const std::string& propType);
// Where props of a zone may be centred in a scene (y range, drawing coordinates).
std::pair<double, double> ZoneRange(const std::string& scene, Zone z);
double DefaultSize(const std::string& propType);

void PaintBackdrop(const Painter& p, const std::string& scene);
void PaintProp(const Painter& p, const Prop& prop);

}  // namespace artgen::finddiff
