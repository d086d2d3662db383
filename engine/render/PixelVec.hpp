// PixelVec: the arithmetic of PixelOps on four pixels at once, each channel widened to a
// 16-bit lane of the compiler's vector types (SSE2 on x86-64, NEON on ARM). Every function
// gives exactly the words its one-pixel counterpart in PixelOps gives, so the loops that use
// them draw the same pixels as the one-pixel loops they stand for.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/render/PixelOps.hpp"

namespace eng::pixel {

// Vector types are cast to one another bit for bit (a C-style cast between vector types).

using Px4 = uint32_t __attribute__((vector_size(16)));     // four pixel words
using Bytes16 = uint8_t __attribute__((vector_size(16)));  // the same as bytes
using Wide4 = uint16_t __attribute__((vector_size(32)));   // their 16 channels, 16 bits each
using Quad64 = uint64_t __attribute__((vector_size(32)));  // the same as one lane per pixel

inline Px4 Load4(const uint32_t* p) {
  Px4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void Store4(uint32_t* p, Px4 v) {
  std::memcpy(p, &v, sizeof v);
}

inline Wide4 Widen(Px4 p) {
  return __builtin_convertvector((Bytes16)p, Wide4);
}

inline Px4 Narrow(Wide4 w) {
  return (Px4) __builtin_convertvector(w, Bytes16);
}

// A weight per pixel (one 16-bit value repeated over its four channels) as stored for Lerp4.
constexpr uint64_t Spread(uint32_t w) {
  return uint64_t{w} * 0x0001000100010001ull;
}

inline Wide4 LoadWeights(const uint64_t* w) {
  Wide4 v;
  std::memcpy(&v, w, sizeof v);
  return v;
}

// Every lane v.
inline Wide4 Fill4(uint16_t v) {
  Wide4 w = {};
  return w + v;
}

// Lerp per pixel: a + (b - a) * w / 256, w in 0..256 (never overflows 16 bits: at most 255 * 256).
inline Wide4 Lerp4(Wide4 a, Wide4 b, Wide4 w) {
  const Wide4 iw = uint16_t(256) - w;
  return (a * iw + b * w) >> 8;
}

// MulLanes per channel: x * f / 255, rounded as PixelOps rounds it.
inline Wide4 Mul4(Wide4 x, Wide4 f) {
  const Wide4 t = x * f + uint16_t(0x80);
  return (t + (t >> 8)) >> 8;
}

// Each pixel's alpha over its four lanes.
inline Wide4 AlphaOf(Wide4 p) {
  Quad64 a = (Quad64)p >> 48;
  a |= a << 16;
  a |= a << 32;
  return (Wide4)a;
}

// Over: premultiplied source over destination. Over's shortcuts (opaque or transparent source)
// give what the formula gives.
inline Wide4 Over4(Wide4 src, Wide4 dst) {
  return src + Mul4(dst, uint16_t(255) - AlphaOf(src));
}

// Scale by one factor 0..255 (a grey tint).
inline Wide4 Scale4(Wide4 p, uint32_t f) {
  return Mul4(p, Fill4(uint16_t(f)));
}

// Draws four pixels s over d; a grey tint (Tint::grey) is applied to s first.
inline void OverInto4(uint32_t* d, Wide4 s, const Tint& tint) {
  if (!tint.white()) s = Scale4(s, tint.a);
  Store4(d, Narrow(Over4(s, Widen(Load4(d)))));
}

}  // namespace eng::pixel
