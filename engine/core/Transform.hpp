// Transform: position, rotation and scale of a scene object relative to its parent.
// UI objects carry a rectangle as well (anchors, pivot, anchored position, size delta):
// for them the anchored position is what is stored, and the local position follows
// from the parent's rectangle, so layouts keep their place when a parent is resized.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

class GameObject;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  // Copies the local values (position, rotation, scale, rectangle), not the owner.
  void CopyLocalFrom(const Transform& other);

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  // Local values.
  glm::vec3 localPosition() const;
  void SetLocalPosition(glm::vec3 p);
  glm::quat localRotation() const { return localRotation_; }
  void SetLocalRotation(glm::quat q) { localRotation_ = q; }
  glm::vec3 localEulerAngles() const;  // degrees
  void SetLocalEulerAngles(glm::vec3 degrees);
  glm::vec3 localScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 s) { localScale_ = s; }

  // World values.
  glm::vec3 position() const;
  void SetPosition(glm::vec3 p);
  glm::quat rotation() const;
  void SetRotation(glm::quat q);
  glm::vec3 lossyScale() const;
  glm::mat4 localMatrix() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 TransformPoint(glm::vec3 p) const;
  glm::vec3 InverseTransformPoint(glm::vec3 p) const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  glm::vec3 forward() const;

  // Rectangle (UI). A plain transform becomes a rectangle transform with MakeRect().
  bool isRect() const { return isRect_; }
  void MakeRect();
  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  glm::vec2 pivot() const { return pivot_; }
  glm::vec2 anchoredPosition() const;
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(glm::vec2 a) { anchorMin_ = a; }
  void SetAnchorMax(glm::vec2 a) { anchorMax_ = a; }
  void SetAnchors(glm::vec2 min, glm::vec2 max) { anchorMin_ = min, anchorMax_ = max; }
  void SetPivot(glm::vec2 p) { pivot_ = p; }
  void SetAnchoredPosition(glm::vec2 p);
  void SetSizeDelta(glm::vec2 s) { sizeDelta_ = s; }
  // Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Size of the rectangle, and the rectangle in local space (origin at the pivot).
  glm::vec2 rectSize() const;
  Rect localRect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // Axis-aligned bounds of the world corners.
  Rect worldRect() const;

 private:
  glm::vec2 AnchorReference() const;

  GameObject* owner_;
  glm::vec3 localPosition_{0.0f};  // plain transforms; z for rectangles
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  bool isRect_ = false;
  glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
  glm::vec2 anchoredPosition_{0.0f}, sizeDelta_{100.0f, 100.0f};
};

}  // namespace eng
