// Colours: a float RGBA tint (0..1 per channel, straight alpha) and an 8-bit pixel.
#pragma once

#include <cstdint>

namespace eng {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Color32&, const Color32&) = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  friend bool operator==(const Color&, const Color&) = default;

  Color32 To32() const {
    auto c = [](float v) -> uint8_t {
      return static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f);
    };
    return {c(r), c(g), c(b), c(a)};
  }
  static Color From32(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
};

}  // namespace eng
