// Scrollbar: a value 0..1 shown by the position of a handle inside its parent (the sliding
// area), with the handle covering `size` of it. Dragging the handle changes the value.
// onValueChanged fires when the value actually changes (not when set to what it is).
// A ScrollRect that names this bar keeps the two linked both ways.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace eng {

class Scrollbar : public Component, public BeginDragHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<GameObject> handleRect;
  Direction direction = Direction::LeftToRight;
  int numberOfSteps = 0;  // 0: continuous
  bool interactable = true;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return size_; }
  void SetSize(float s);

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

  static void Describe(TypeBuilder<Scrollbar>& t);

 protected:
  void OnEnable() override { UpdateVisuals(); }

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  int axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

  float value_ = 0.0f;
  float size_ = 0.2f;
  glm::vec2 dragOffset_{0.0f};
};

}  // namespace eng
