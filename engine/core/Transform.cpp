/*
 * Works out local and world placement on demand by recursing through the owner's parents; no
 * result is stored, so a changed value shows at the next read and a world query costs a walk to
 * the root. A rectangle keeps an offset from an anchor point inside its parent's rectangle.
 * localPosition() turns that offset into a position, which localMatrix() and through it the world
 * matrices build on, while SetLocalPosition() does the reverse.
 */
#include "engine/core/Transform.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/MathUtil.hpp"

namespace eng {

void Transform::CopyLocalFrom(const Transform& o) {
  localPosition_ = o.localPosition_;
  localRotation_ = o.localRotation_;
  localScale_ = o.localScale_;
  isRect_ = o.isRect_;
  anchorMin_ = o.anchorMin_;
  anchorMax_ = o.anchorMax_;
  pivot_ = o.pivot_;
  anchoredPosition_ = o.anchoredPosition_;
  sizeDelta_ = o.sizeDelta_;
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::MakeRect() {
  if (isRect_) return;
  // Read while still plain: SetLocalPosition() below then takes the rectangle branch and solves
  // for the anchored position that leaves the object where it was.
  glm::vec3 lp = localPosition_;
  isRect_ = true;
  SetLocalPosition(lp);
}

glm::vec2 Transform::AnchorReference() const {
  Transform* p = parent();
  if (!p || !p->isRect_) return {0.0f, 0.0f};
  Rect pr = p->localRect();
  // The pivot picks the point between the anchors. A 200 wide parent with pivot 0.5 starts at x =
  // -100; anchors 0 and 1 with an own pivot of 0.25 give a = 0.25, so the reference is -100 + 200
  // * 0.25 = -50.
  glm::vec2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return pr.min() + pr.size() * a;
}

glm::vec3 Transform::localPosition() const {
  if (!isRect_) return localPosition_;
  glm::vec2 xy = AnchorReference() + anchoredPosition_;
  return {xy.x, xy.y, localPosition_.z};
}

void Transform::SetLocalPosition(glm::vec3 p) {
  if (!isRect_) {
    localPosition_ = p;
    return;
  }
  // The offset fits the current anchors, pivot and parent size, so set those first; changing them
  // afterwards can move the object.
  anchoredPosition_ = glm::vec2(p) - AnchorReference();
  localPosition_.z = p.z;
}

glm::vec2 Transform::anchoredPosition() const {
  return anchoredPosition_;
}
void Transform::SetAnchoredPosition(glm::vec2 p) {
  anchoredPosition_ = p;
}

glm::vec3 Transform::localEulerAngles() const {
  return ToEulerDegrees(localRotation_);
}
void Transform::SetLocalEulerAngles(glm::vec3 d) {
  localRotation_ = EulerDegrees(d);
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition());
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
  Transform* p = parent();
  return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
  Transform* p = parent();
  glm::vec3 lp = localPosition();
  return p ? glm::vec3(p->localToWorldMatrix() * glm::vec4(lp, 1.0f)) : lp;
}

void Transform::SetPosition(glm::vec3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? glm::vec3(p->worldToLocalMatrix() * glm::vec4(world, 1.0f)) : world);
}

glm::quat Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat q) {
  Transform* p = parent();
  // World rotation is parent times local, so the parent is undone by its inverse on the left.
  localRotation_ = p ? glm::inverse(p->rotation()) * q : q;
}

// Multiplies per axis and ignores rotations, so under a rotated, unevenly scaled parent it differs
// from the scaling in the matrix.
glm::vec3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 pt) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(pt, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(glm::vec3 pt) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(pt, 1.0f));
}

glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}

void Transform::SetSizeWithCurrentAnchors(int axis, float size) {
  Transform* p = parent();
  float parentSize = (p && p->isRect_) ? p->rectSize()[axis] : 0.0f;
  // Solves rectSize() for the delta: size 300 in a 400 wide parent with anchors 0.25 and 0.75
  // gives 300 - 400 * 0.5 = 100.
  sizeDelta_[axis] = size - parentSize * (anchorMax_[axis] - anchorMin_[axis]);
}

glm::vec2 Transform::rectSize() const {
  if (!isRect_) return {0.0f, 0.0f};
  Transform* p = parent();
  glm::vec2 parentSize = (p && p->isRect_) ? p->rectSize() : glm::vec2(0.0f);
  return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect Transform::localRect() const {
  glm::vec2 s = rectSize();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

std::array<glm::vec3, 4> Transform::GetWorldCorners() const {
  Rect r = localRect();
  glm::mat4 m = localToWorldMatrix();
  auto w = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
  return {w(r.x, r.y), w(r.x, r.y + r.height), w(r.x + r.width, r.y + r.height), w(r.x + r.width, r.y)};
}

Rect Transform::worldRect() const {
  auto c = GetWorldCorners();
  // Starting from a corner, not from zero, keeps the world origin from stretching the bounds.
  glm::vec2 lo(c[0]), hi(c[0]);
  for (auto& v : c) {
    lo = glm::min(lo, glm::vec2(v));
    hi = glm::max(hi, glm::vec2(v));
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace eng
