// What the draw system draws, and how parts of the scene change the drawing of their subtree.
//
// A component that draws implements Renderable. Components that implement RenderModifier
// change the context for their object and everything below it (fade groups multiply the
// alpha, masks narrow the clip rectangle). A component implementing ScreenSpaceRoot (a UI
// canvas) takes its subtree out of the world pass: the draw system draws such subtrees after
// the world, in screen pixels, ordered by their sorting order and then by hierarchy order.
#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/render/DrawDevice.hpp"

namespace eng {

class GameObject;
class Transform;

struct RenderContext {
  DrawDevice* device = nullptr;
  glm::mat3 worldToScreen{1.0f};  // identity for screen-space canvases
  float alpha = 1.0f;             // product of the fade groups above
  std::optional<IntRect> clip;    // intersection of the masks above
};

class Renderable {
 public:
  virtual ~Renderable() = default;
  // Draws this component with the context of its place in the tree.
  virtual void Render(const RenderContext& ctx) = 0;
  // Order among world renderables (lower first); equal orders keep hierarchy order.
  virtual int sortingOrder() const { return 0; }
};

class RenderModifier {
 public:
  virtual ~RenderModifier() = default;
  // Adjusts the context for this object's renderables and its descendants.
  virtual void ModifyContext(RenderContext& ctx) const = 0;
};

class ScreenSpaceRoot {
 public:
  virtual ~ScreenSpaceRoot() = default;
  // Called before the subtree is drawn or hit-tested (a canvas fits itself to the screen here).
  virtual void PrepareScreenSpace() {}
  virtual int screenSortingOrder() const { return 0; }
  // False for a root that stands for something outside the game's own frame (such as a simulated
  // ad banner, which on a phone is a view of its own): screen captures leave it out.
  virtual bool inScreenCaptures() const { return true; }
};

// The 2D part (x, y and translation) of a 3D transform matrix.
inline glm::mat3 To2D(const glm::mat4& m) {
  return glm::mat3(glm::vec3(m[0][0], m[0][1], 0.0f), glm::vec3(m[1][0], m[1][1], 0.0f),
                   glm::vec3(m[3][0], m[3][1], 1.0f));
}

// Maps the unit-free source rectangle (0..w, 0..h) onto the local rectangle `r`.
inline glm::mat3 RectMapping(const Rect& r, float w, float h) {
  return glm::mat3(glm::vec3(r.width / w, 0, 0), glm::vec3(0, r.height / h, 0), glm::vec3(r.x, r.y, 1));
}

}  // namespace eng
