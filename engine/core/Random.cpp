/*
 * Draws numbers from the shared generator, so each draw from a non-empty range advances the seeded
 * sequence.
 */
#include "engine/core/Random.hpp"

#include <cmath>
#include <cstdio>

namespace eng {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // This distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(gen_);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> d(min, std::nextafter(max, max + 1.0f));
  return d(gen_);
}

std::string Random::Id128::ToString() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(hi),
                static_cast<unsigned long long>(lo));
  return buf;
}

}  // namespace eng
