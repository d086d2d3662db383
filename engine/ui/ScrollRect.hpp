// ScrollRect (scroll view): moves its content inside its viewport (by default its own
// rectangle) when dragged, along the enabled axes, kept inside the viewport (Clamped; Elastic
// behaves the same) and gliding on after release when inertia is on.
// normalizedPosition is (0, 0) with the content's lower-left corner in the viewport's and
// (1, 1) with the upper-right corners aligned. onValueChanged reports the normalized position
// whenever the content moved, was resized or the viewport changed; setting the position it
// already has (within 0.01 units) changes nothing and reports nothing, so two views that
// follow each other settle at once.
// The mouse wheel and touchpad swipes scroll it too, scrollSensitivity units per wheel notch:
// a view that moves only sideways takes the wheel's up/down as left/right (wheel down shows
// what lies to the right), and a sideways swipe as it comes.
// The component's enabled switch stops dragging and scrolling (a disabled view is not a
// handler), but positions set from code still apply. Scroll bars named here are linked both
// ways.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "engine/ui/Scrollbar.hpp"

namespace eng {

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<GameObject> content;
  Ref<GameObject> viewport;  // none: this object
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;   // velocity kept after one second
  float scrollSensitivity = 120.0f;  // content units per wheel notch
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  Event<glm::vec2> onValueChanged;

  glm::vec2 normalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }
  glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool dragging() const { return dragging_; }

  // The layout phase: glide, clamp, update the scroll bars and report changes.
  void LateUpdateScroll(float unscaledDeltaTime);

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

  static void Describe(TypeBuilder<ScrollRect>& t);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Bounds {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 size() const { return max - min; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
  };
  Transform* ViewTransform() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;       // in viewport space, grown to the viewport when smaller
  glm::vec2 ContentPosition() const;  // content pivot in viewport space
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void MoveContent(glm::vec2 viewDelta);
  void SetNormalizedAxis(int axis, float v);
  void NotifyIfChanged();
  void LinkScrollbars();
  void UnlinkScrollbars();
  glm::vec2 ViewLocal(glm::vec2 screen) const;

  bool dragging_ = false;
  glm::vec2 pointerStart_{0.0f}, contentStart_{0.0f};
  glm::vec2 velocity_{0.0f};
  glm::vec2 lastFramePosition_{0.0f};  // content position at the last layout phase
  glm::vec2 prevPosition_{0.0f};
  Bounds prevContent_, prevView_;
  bool havePrev_ = false;
  bool notifying_ = false;
  Ref<Scrollbar> linkedH_, linkedV_;
  int linkH_ = 0, linkV_ = 0;
};

}  // namespace eng
