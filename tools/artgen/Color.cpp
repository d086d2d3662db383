#include "tools/artgen/Color.hpp"

#include <algorithm>
#include <string>

namespace artgen {

Rgb Hex(std::string_view s) {
  if (!s.empty() && s[0] == '#') s.remove_prefix(1);
  if (s.size() != 6) return {1, 0, 1};
  try {
    const unsigned long v = std::stoul(std::string(s), nullptr, 16);
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
  } catch (...) {
    return {1, 0, 1};
  }
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Darker(Rgb c, double amount) {
  // A warm deep tone instead of black keeps the outlines soft.
  const Rgb deep{0.16, 0.08, 0.16};
  return Mix(c, deep, std::clamp(amount, 0.0, 0.9));
}

Rgb Lighter(Rgb c, double amount) {
  return Mix(c, Rgb{1, 1, 1}, std::clamp(amount, 0.0, 1.0));
}

double Luma(Rgb c) {
  return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

Rgb OutlineOf(Rgb fill) {
  // Dark fills need less darkening to stay visible, light fills more.
  const double l = Luma(fill);
  return Darker(fill, 0.35 + 0.25 * l);
}

Rgb ShadowOf(Rgb fill) {
  return Darker(fill, 0.14);
}
Rgb HighlightOf(Rgb fill) {
  return Lighter(fill, 0.45);
}

}  // namespace artgen
