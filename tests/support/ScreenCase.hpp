// ScreenCase: the window sizes the layout tests check a screen in (a small and a large portrait
// window, and a landscape one), each with the engine's screen in it: the largest 9:16 rectangle
// the window holds.
//   INSTANTIATE_TEST_SUITE_P(Windows, MyLayoutTest, ::testing::ValuesIn(testing_support::kScreens),
//                            testing_support::ScreenCaseName);
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Transform.hpp"

namespace testing_support {

struct ScreenCase {
  const char* window;
  int width, height;  // the engine's screen
};

inline void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << "window " << c.window;
}

inline constexpr ScreenCase kScreens[] = {
    {"540x960", 540, 960}, {"1080x1920", 1080, 1920}, {"1280x720", 405, 720}};

// A test's name for its window: "w540_960".
inline std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& info) {
  std::string name = info.param.window;
  for (char& c : name)
    if (c == 'x') c = '_';
  return "w" + name;
}

// The ad banner's strip at the bottom centre of the screen: 900 x 140 of the 1080 x 1920 canvas.
inline eng::Rect BannerStrip(const ScreenCase& screen) {
  const float k = float(screen.width) / 1080.0f;
  return {(float(screen.width) - 900 * k) / 2, 0, 900 * k, 140 * k};
}

}  // namespace testing_support
