// ByteOrder: unsigned integers read from bytes in a file's order, little-endian (RIFF, BMP) or
// big-endian (PNG, JPEG), whatever the machine's own order.
#pragma once

#include <cstdint>

namespace eng {

constexpr uint32_t LoadLe16(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}
constexpr uint32_t LoadLe32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
constexpr uint32_t LoadBe16(const uint8_t* p) {
  return uint32_t(p[0]) << 8 | uint32_t(p[1]);
}
constexpr uint32_t LoadBe32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

}  // namespace eng
