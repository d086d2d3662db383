// Comparison of two drawn frames, channel by channel (alpha ignored: both devices draw
// opaque frames, and a window's back buffer may keep no alpha).
#pragma once

#include <string>

#include "engine/assets/Texture.hpp"

namespace desktop_test {

struct FrameDiff {
  bool sameSize = false;
  int maxDiff = 0;          // largest channel difference
  double meanDiff = 0;      // mean channel difference
  double fractionOver = 0;  // fraction of pixels with some channel differing by more than the threshold
  std::string Describe() const;
};

FrameDiff CompareFrames(const eng::Texture& a, const eng::Texture& b, int threshold);

}  // namespace desktop_test
