/*
 * Measures how far two frames differ, pixel by pixel in red, green and blue, and words the result
 * for a test's failure message.
 */
#include "tests/engine/desktop/FrameCompare.hpp"

#include <cstdlib>

namespace desktop_test {

std::string FrameDiff::Describe() const {
  return "max " + std::to_string(maxDiff) + ", mean " + std::to_string(meanDiff) + ", over threshold " +
         std::to_string(fractionOver * 100.0) + "%";
}

FrameDiff CompareFrames(const eng::Texture& a, const eng::Texture& b, int threshold) {
  FrameDiff d;
  d.sameSize = a.width() == b.width() && a.height() == b.height() && !a.empty();
  // Differing sizes or empty frames leave the figures at zero, as for equal frames, so callers
  // check the sizes themselves.
  if (!d.sameSize) return d;
  long long sum = 0, over = 0;
  auto pa = a.Pixels();
  auto pb = b.Pixels();
  for (size_t i = 0; i < pa.size(); ++i) {
    const int dr = std::abs(pa[i].r - pb[i].r), dg = std::abs(pa[i].g - pb[i].g),
              db = std::abs(pa[i].b - pb[i].b);
    const int m = std::max(dr, std::max(dg, db));
    d.maxDiff = std::max(d.maxDiff, m);
    sum += dr + dg + db;
    if (m > threshold) ++over;
  }
  // Each pixel adds three differences: (3, 0, 6) adds 9 to the sum and 6 to the maximum.
  d.meanDiff = double(sum) / double(pa.size() * 3);
  d.fractionOver = double(over) / double(pa.size());
  return d;
}

}  // namespace desktop_test
