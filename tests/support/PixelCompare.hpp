// DifferingShare: the share of pixels (0..1) where two pictures differ by more than `tolerance`
// in a colour channel (and in alpha too when `withAlpha`); 1 when their sizes differ. For tests
// that judge a whole picture against another, where a single pixel would say too little.
#pragma once

#include <cstdlib>

#include "engine/assets/Texture.hpp"

namespace testing_support {

inline float DifferingShare(const eng::Texture& a, const eng::Texture& b, int tolerance, bool withAlpha) {
  if (a.width() != b.width() || a.height() != b.height()) return 1;
  long differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const eng::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      differing += std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance ||
                   std::abs(p.b - q.b) > tolerance || (withAlpha && std::abs(p.a - q.a) > tolerance);
    }
  return static_cast<float>(differing) / static_cast<float>(a.width() * a.height());
}

}  // namespace testing_support
