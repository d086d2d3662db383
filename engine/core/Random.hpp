// Random: a seedable source of random numbers (Mersenne Twister), one per engine.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = std::random_device{}()) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }
  // Whole number from min (inclusive) to max (exclusive); min when max <= min.
  int Range(int min, int max);
  // Number from min to max, both inclusive.
  float Range(float min, float max);
  // Number from 0 to 1 inclusive.
  float Value() { return Range(0.0f, 1.0f); }
  // A random 128-bit identifier, as two halves.
  struct Id128 {
    uint64_t hi, lo;
    auto operator<=>(const Id128&) const = default;
    std::string ToString() const;
  };
  Id128 NewId() { return {gen_(), gen_()}; }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
