// DummyVideoFixture: a base for the tests that open real SDL windows on SDL's dummy video driver,
// so they need no display; and the options of the hidden window such a test opens.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/desktop/SdlWindow.hpp"

namespace desktop_test {

class DummyVideoFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }
  // A hidden window of that size, presenting without waiting for the display.
  static eng::WindowOptions HiddenWindow(int width, int height) {
    eng::WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    return options;
  }
};

}  // namespace desktop_test
