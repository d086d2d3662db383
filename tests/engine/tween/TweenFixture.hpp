// Shared fixture of the tween tests: a headless engine at 60 frames per second and a few
// helpers to read positions.
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "tests/support/Harness.hpp"

namespace tween_test {

class TweenTest : public ::testing::Test {
 protected:
  testing_support::Harness h;

  eng::GameObject* Make(const char* name, glm::vec3 position = glm::vec3(0.0f),
                        eng::GameObject* parent = nullptr) {
    eng::GameObject* g = h.Create(name, parent);
    g->transform().SetPosition(position);
    return g;
  }
  int Running() { return eng::TweenSystem::Install(h.engine()).Count(); }
};

inline glm::vec3 Pos(eng::GameObject* g) {
  return g->transform().position();
}

// Largest per-axis difference between two vectors.
inline float Distance(glm::vec3 a, glm::vec3 b) {
  glm::vec3 d = glm::abs(a - b);
  return std::max(d.x, std::max(d.y, d.z));
}

}  // namespace tween_test
