/*
 * Formats numbers for log lines in fixed stack buffers and returns them as strings.
 */
#include "game/kit/LogText.hpp"

#include <array>
#include <charconv>
#include <cstdio>

namespace game {

std::string FloatText(float value) {
  std::array<char, 32> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (error != std::errc()) return "NaN";
  // to_chars writes no terminating zero, so the end pointer has to set the length.
  return std::string(buffer.data(), end);
}

std::string PositionText(glm::vec3 p) {
  std::array<char, 96> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return buffer.data();
}

}  // namespace game
