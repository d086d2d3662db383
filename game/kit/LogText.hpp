// Numbers as the game's debug log lines write them: a float in its shortest form that reads
// back as the same value ("1.8", "-0.25", "3"), a position as "(x, y, z)" with two decimals.
#pragma once

#include <glm/glm.hpp>
#include <string>

namespace game {

std::string FloatText(float value);
std::string PositionText(glm::vec3 position);

}  // namespace game
