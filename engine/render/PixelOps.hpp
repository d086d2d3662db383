// Pixel arithmetic of the software renderer. A pixel is one 32-bit word holding the bytes
// R, G, B, A in memory order (little-endian: R in the low byte), with PREMULTIPLIED alpha.
// Two channels are processed at once in the 0x00ff00ff lanes of a word.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/Color.hpp"

namespace eng::pixel {

static_assert(std::endian::native == std::endian::little, "pixel words assume R in the low byte");

constexpr uint32_t kLanes = 0x00ff00ffu;

// x * f / 255 (rounded) for the two 8-bit lanes of x, f in 0..255.
inline uint32_t MulLanes(uint32_t x, uint32_t f) {
  uint32_t t = x * f + 0x00800080u;
  return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

// Every channel of p times f / 255.
inline uint32_t Scale(uint32_t p, uint32_t f) {
  return MulLanes(p & kLanes, f) | (MulLanes((p >> 8) & kLanes, f) << 8);
}

// Premultiplied source over destination.
inline uint32_t Over(uint32_t src, uint32_t dst) {
  uint32_t sa = src >> 24;
  if (sa == 255) return src;
  if (sa == 0) return dst;
  return src + Scale(dst, 255 - sa);
}

// a + (b - a) * w / 256 per channel, w in 0..256.
inline uint32_t Lerp(uint32_t a, uint32_t b, uint32_t w) {
  uint32_t iw = 256 - w;
  uint32_t rb = (((a & kLanes) * iw + (b & kLanes) * w) >> 8) & kLanes;
  uint32_t ag = ((((a >> 8) & kLanes) * iw + ((b >> 8) & kLanes) * w) >> 8) & kLanes;
  return rb | (ag << 8);
}

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return r | (g << 8) | (b << 16) | (a << 24);
}

// Straight-alpha 8-bit colour -> premultiplied word.
inline uint32_t Premultiply(Color32 c) {
  if (c.a == 255) return Pack(c.r, c.g, c.b, 255);
  if (c.a == 0) return 0;
  return Scale(Pack(c.r, c.g, c.b, 0), c.a) | (uint32_t{c.a} << 24);
}

// Premultiplied word -> straight-alpha colour.
inline Color32 Unpremultiply(uint32_t p) {
  uint32_t a = p >> 24;
  auto ch = [&](int shift) -> uint8_t {
    uint32_t v = (p >> shift) & 0xffu;
    if (a == 255) return static_cast<uint8_t>(v);
    uint32_t s = (v * 255 + a / 2) / a;
    return static_cast<uint8_t>(s > 255 ? 255 : s);
  };
  if (a == 0) return {0, 0, 0, 0};
  return {ch(0), ch(8), ch(16), static_cast<uint8_t>(a)};
}

// A tint as per-channel factors 0..255, premultiplied by its alpha, so that a premultiplied
// texel times the factors is the tinted premultiplied texel.
struct Tint {
  uint32_t r = 255, g = 255, b = 255, a = 255;
  static Tint From(const Color& c) {
    auto f = [](float v) -> uint32_t {
      return static_cast<uint32_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f);
    };
    uint32_t a = f(c.a);
    auto m = [&](float v) { return (f(v) * a + 127) / 255; };
    return {m(c.r), m(c.g), m(c.b), a};
  }
  bool white() const { return r == 255 && g == 255 && b == 255 && a == 255; }
  // Only the alpha differs from white (r = g = b = a).
  bool grey() const { return r == a && g == a && b == a; }
  uint32_t Apply(uint32_t p) const {
    if (grey()) return Scale(p, a);
    auto ch = [&](int shift, uint32_t f) { return ((((p >> shift) & 0xffu) * f + 127) / 255) << shift; };
    return ch(0, r) | ch(8, g) | ch(16, b) | ch(24, a);
  }
  // The tint itself as a premultiplied colour (for solid fills).
  uint32_t Solid() const { return Pack(r, g, b, a); }
};

// The largest difference of one channel between two pictures of words (256 if their sizes
// differ), for comparing two ways of drawing the same frame.
inline int MaxChannelDifference(std::span<const uint32_t> a, std::span<const uint32_t> b) {
  if (a.size() != b.size()) return 256;
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    for (int s = 0; s < 32; s += 8)
      most = std::max(most, std::abs(int((a[i] >> s) & 255) - int((b[i] >> s) & 255)));
  }
  return most;
}

}  // namespace eng::pixel
