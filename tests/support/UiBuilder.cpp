/*
 * Builds UI objects in layers, each helper resting on a simpler one. MakeRect places a bare
 * rectangle, MakeImage and MakeText put a graphic on such a rectangle, and MakeButton adds a
 * button to an image. A test usually starts with MakeCanvas and passes its result as the parent.
 */
#include "tests/support/UiBuilder.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"

namespace testing_support {

eng::GameObject* MakeCanvas(eng::Engine& e, const std::string& name) {
  eng::GameObject* g = e.CreateObject(name);
  g->transform().MakeRect();
  g->AddComponent<eng::CanvasScaler>();
  g->AddComponent<eng::Canvas>();
  return g;
}

eng::GameObject* MakeRect(eng::Engine& e, eng::GameObject* parent, const std::string& name, glm::vec2 pos,
                          glm::vec2 size) {
  eng::GameObject* g = e.CreateObject(name, parent);
  eng::Transform& t = g->transform();
  t.MakeRect();
  // With anchors and pivot at the lower left, position and size can be read directly: pos {100,
  // 200} and size {300, 50} cover x from 100 to 400 and y from 200 to 250.
  t.SetAnchors({0, 0}, {0, 0});
  t.SetPivot({0, 0});
  t.SetAnchoredPosition(pos);
  t.SetSizeDelta(size);
  return g;
}

eng::Image* MakeImage(eng::Engine& e, eng::GameObject* parent, const std::string& name, glm::vec2 pos,
                      glm::vec2 size, eng::Color color, std::shared_ptr<eng::Sprite> sprite) {
  auto* img = MakeRect(e, parent, name, pos, size)->AddComponent<eng::Image>();
  img->color = color;
  img->sprite = std::move(sprite);
  return img;
}

eng::Button* MakeButton(eng::Engine& e, eng::GameObject* parent, const std::string& name, glm::vec2 pos,
                        glm::vec2 size, eng::Color color) {
  eng::Image* img = MakeImage(e, parent, name, pos, size, color);
  auto* b = img->gameObject().AddComponent<eng::Button>();
  b->transition = eng::Button::Transition::SpriteSwap;
  // The button acts on the image of its own object, so both share one rectangle.
  b->targetGraphic = img;
  return b;
}

eng::Text* MakeText(eng::Engine& e, eng::GameObject* parent, const std::string& name, const std::string& text,
                    glm::vec2 pos, glm::vec2 size, int fontSize) {
  auto* t = MakeRect(e, parent, name, pos, size)->AddComponent<eng::Text>();
  t->text = text;
  t->fontSize = fontSize;
  return t;
}

// Each call makes a new texture, so changing one sprite's pixels leaves the others alone.
std::shared_ptr<eng::Sprite> MakeSolidSprite(int w, int h, eng::Color32 c) {
  auto tex = eng::Texture::Create(w, h);
  tex->Fill(c);
  tex->Apply();
  return eng::Sprite::Create(tex);
}

}  // namespace testing_support
