// Building UI in code for tests: a canvas fitted to the screen and rectangles placed by their
// lower-left corner in the parent's space (anchors and pivot at the lower left), so positions
// on a 1080 x 1920 canvas at scale 1 are screen pixels.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/assets/Sprite.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace testing_support {

// A root canvas with a CanvasScaler (reference 1080 x 1920, matching width).
eng::GameObject* MakeCanvas(eng::Engine& e, const std::string& name = "Canvas");
// A rectangle object under `parent` with its lower-left corner at `pos`.
eng::GameObject* MakeRect(eng::Engine& e, eng::GameObject* parent, const std::string& name, glm::vec2 pos,
                          glm::vec2 size);
eng::Image* MakeImage(eng::Engine& e, eng::GameObject* parent, const std::string& name, glm::vec2 pos,
                      glm::vec2 size, eng::Color color = eng::Color::White(),
                      std::shared_ptr<eng::Sprite> sprite = nullptr);
// An image with a button on the same object (sprite swap transition).
eng::Button* MakeButton(eng::Engine& e, eng::GameObject* parent, const std::string& name, glm::vec2 pos,
                        glm::vec2 size, eng::Color color = eng::Color::White());
eng::Text* MakeText(eng::Engine& e, eng::GameObject* parent, const std::string& name, const std::string& text,
                    glm::vec2 pos, glm::vec2 size, int fontSize = 48);
// A w x h sprite of one colour (pivot at the centre, 100 pixels per unit).
std::shared_ptr<eng::Sprite> MakeSolidSprite(int w, int h, eng::Color32 c);

}  // namespace testing_support
